// Verbs of the current scene: its live objects, their action menu, the NPCs, the light effects
// and the walk grid.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/objeto_escenario.h"
#include "core/verbos_enlaces.h"

namespace aventura {

class VerbosObjetos {
  public:
    ObjetoPtr GetObjetoEscenario(IDs id);
    bool IsObjetoEscenarioBloqueado(IDs id);
    ObjetoPtr onCheckObjetoDebajo(float x, float y);
    // An absent blocked flag counts as false; the object's state is then saved.
    void BloqueaObjeto(IDs id, std::optional<bool> bloqueado = std::nullopt,
                       std::optional<INF_OBJ> accion = std::nullopt,
                       std::optional<bool> accionBloqueada = std::nullopt);
    // Replaces the remembered state of an object of any scene; its scene takes it when built.
    void BloqueaObjetoEnBBDD(IDs id, bool resuelto, bool bloqueado,
                             std::optional<INF_OBJ> accion = std::nullopt,
                             std::optional<bool> accionBloqueada = std::nullopt);
    void SetObjetoResuelto(IDs id, bool resuelto);
    void SetDialogo(IDs idNpc, int idDiag, bool persistir = true);
    void CambiaNombreObjeto(IDs id, int idTexto);
    void CambiaDescripcionObj(IDs id, int idTexto);
    void MuestraMarcaObj(const ObjetoPtr& objeto, bool mostrar);
    const std::string& GetNombreEscenarioActual() const;

    bool MuestraAcciones(const ObjetoPtr& objeto, std::optional<float> x = std::nullopt,
                         std::optional<float> y = std::nullopt, bool esInventario = false);
    void OcultaInfo(bool mantenerMarca = false, bool animado = false);
    void CreaInfo(float x, float y, const std::string& texto, const ObjetoPtr& objeto);

    void GiraNPC(IDs id);
    void PausaAnim(IDs id);
    void ResumeAnimacion(IDs id, bool sinAlternar = false);
    void ResumeAllAnim(bool sinAlternar = false);
    void BloqueaNPC(IDs id, std::optional<bool> bloqueado);
    bool IsNpcEnEscenario(IDs id);
    void LanzaAnimacion(IDs id, const std::string& nombreAnim);
    std::shared_ptr<plat::Sprite> GetInstanciaNPC(IDs id);

    // An absent blocked flag counts as true.
    void BloqueaEfecto(IDs id, std::optional<bool> bloqueado = std::nullopt);
    void ActivaEfectoFade(IDs id, IDs tipoFade);

    void BloqueaNodosNivel(const std::vector<ParNodo>& lista, bool bloqueado);
    void DesbloqueaNodosNivel();
    void ordenarParalax();

  protected:
    explicit VerbosObjetos(EnlacesVerbos& e) : e_(e) {}
    EnlacesVerbos& e_;
};

}  // namespace aventura
