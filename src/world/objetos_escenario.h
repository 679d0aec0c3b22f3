// The live objects of the current scene: pictures or invisible hit boxes at scene scale, their
// animations and exit arrows, the remembered state applied at build, the taps that open an
// action menu or walk the player out, and the hint markers around a tap.
#pragma once

#include <memory>
#include <vector>

#include "core/registro.h"
#include "core/servicios.h"
#include "platform/platform.h"

namespace aventura {

class Verbos;

class ObjetosEscenarioVivos final : public ObjetosEscenario {
  public:
    // Size of the object mark and of the hint marker frames, in their sheets' pixels.
    static constexpr float kTamMarca = 64;
    // Hint markers show around a tap within this many scene pixels.
    static constexpr float kRadioPistas = 180;
    static constexpr double kMsPistaCrece = 1000, kMsPistaMengua = 1000;
    static constexpr double kMsFlechaSalida = 1000;
    static constexpr float kAlfaFlechaSalida = 0.8f;

    // Pictures go into capa, the scene's group; hint markers on top of the whole screen.
    ObjetosEscenarioVivos(plat::Platform& p, Verbos& v, Registro& log, plat::Group& capa, float altoPantalla);
    ~ObjetosEscenarioVivos() override;

    void New(const std::vector<ObjetoEscenarioCat>& objetos, float s, float fondoX, float fondoY) override;
    void Destroy() override;
    void SetAlFrente() override;
    void onScroll(float s, float dx, float dy) override;
    void MuestraObjetosCercanos(float s, float x, float y) override;
    ObjetoPtr GetObjeto(IDs id) override;
    bool IsObjetoBloqueado(IDs id) override;
    ObjetoPtr QueObjetoDebajo(float x, float y) override;
    void BloqueaObjeto(IDs id, std::optional<bool> bloqueado, std::optional<INF_OBJ> accion,
                       std::optional<bool> accionBloqueada) override;
    void BloqueaObjetoEnBBDD(IDs id, bool resuelto, bool bloqueado, std::optional<INF_OBJ> accion,
                             std::optional<bool> accionBloqueada) override;
    void SetObjetoResuelto(IDs id, bool resuelto) override;
    void SetDialogo(IDs idNpc, int idDiag, bool persistir) override;
    void CambiaNombreObjeto(IDs id, int idTexto) override;
    void CambiaDescripcionObj(IDs id, int idTexto) override;
    void MuestraMarcaObj(const ObjetoPtr& objeto, bool mostrar) override;
    const std::vector<ObjetoPtr>& Lista() const override { return lista_; }

  private:
    bool onTapObjeto(const std::weak_ptr<ObjetoEscenario>& debil, const plat::TapEvent& e);
    ObjetoPtr Busca(IDs id) const;
    void QuitaMarcaPista(ObjetoEscenario& o);

    plat::Platform& p_;
    Verbos& v_;
    Registro& log_;
    plat::Group& capa_;
    float alto_;
    std::vector<ObjetoPtr> lista_;
    // The mark image of each object, by list position (shown only in debug builds).
    std::vector<std::shared_ptr<plat::Image>> marcas_;
    std::vector<plat::TweenHandle> flashes_;
};

}  // namespace aventura
