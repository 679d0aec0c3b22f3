// The small menu over a tapped scene object or inventory item: a framed label with its name and
// one icon per action, and the label-only variant that names a drag target.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registro.h"
#include "core/servicios.h"
#include "platform/platform.h"

namespace aventura {

class Verbos;

class MenuContextual final : public Contextual {
  public:
    static constexpr double kMsPopIn = 400;
    static constexpr double kMsCierre = 500;
    static constexpr double kMsPulsaCrece = 200, kMsPulsaPausa = 1, kMsPulsaVuelve = 300;
    static constexpr float kEscalaPulsada = 1.2f;
    static constexpr float kEscalaMinima = 0.1f;
    // Labels longer than this many bytes wrap.
    static constexpr std::size_t kBytesSinCorte = 19;

    // The menu goes on top of the whole screen; sizes come from the screen size.
    MenuContextual(plat::Platform& p, Verbos& v, Registro& log, float anchoPantalla, float altoPantalla);
    ~MenuContextual() override;

    bool Mostrar(const ObjetoPtr& objeto, std::optional<float> x, std::optional<float> y,
                 bool esInventario) override;
    void Ocultar(bool mantenerMarca, bool animado) override;
    void CheckOcultaMenu(const ObjetoPtr& objeto) override;
    void CreaInfoComb(float x, float y, const std::string& texto, const ObjetoPtr& objeto) override;
    bool IsPulsado() const override { return pulsado_; }
    void SetPulsado(bool valor) override { pulsado_ = valor; }
    bool IsPulsandoAccionObjInventario() const override;
    void PosicionaMenuEnPantalla(float dx) override;

    // For tests and the playtester: what is open now.
    bool HayMenu() const { return menu_ != nullptr; }
    bool EsEtiquetaArrastre() const { return menu_ && iconos_.empty() && textoEtiqueta_; }
    const ObjetoPtr& ObjetoMenu() const { return objeto_; }
    const std::shared_ptr<plat::Group>& Grupo() const { return menu_; }
    // The icons in action order, each with its action kind.
    struct Icono {
        std::shared_ptr<plat::Image> imagen;
        InfoAccion accion;
    };
    const std::vector<Icono>& Iconos() const { return iconos_; }
    const std::string& TextoEtiqueta() const;
    // The pointer under (or beside) the label and its turn in degrees.
    const std::shared_ptr<plat::Image>& Puntero() const { return puntero_; }

  private:
    struct Medidas {
        float anchoIcono, altoIcono, hueco, fuente, corte, anchoPuntero, altoPuntero, lado, filaSup, filaInf;
    };
    std::shared_ptr<plat::Group> CreaEtiqueta(const std::string& texto);
    void Coloca(float dx, std::optional<float> x, std::optional<float> y, const ObjetoPtr& objeto);
    void CentraMenu(float cx, float cy);
    void CambiaPuntero(float rotacion, bool izquierda);
    void Pulsa(std::size_t indice, bool esInventario, float x, float y);
    void EjecutaIcono(std::size_t indice, bool esInventario, float x, float y);
    void Cierra(bool mantenerMarca);
    std::string TextoDe(const Txt& t) const;

    plat::Platform& p_;
    Verbos& v_;
    Registro& log_;
    float W_, H_;
    Medidas m_;

    std::shared_ptr<plat::Group> menu_;
    std::shared_ptr<plat::Group> etiqueta_;
    std::shared_ptr<plat::Image> puntero_;
    std::optional<std::string> textoEtiqueta_;
    ObjetoPtr objeto_;
    bool esInventario_ = false;
    bool esArrastre_ = false;
    std::vector<Icono> iconos_;
    plat::TweenHandle animMenu_;
    plat::TweenHandle animPulsacion_;
    bool pulsacionInventario_ = false;
    bool iconoUsado_ = false;
    bool pulsado_ = false;
    // Timers and tweens hold a weak copy: they do nothing once the module is gone.
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

}  // namespace aventura
