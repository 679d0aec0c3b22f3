// The logo and a plain main menu: the background, the title and the two buttons that start a
// new game or continue the saved one. The other buttons, the flags and the fly-in come later.
#pragma once

#include <memory>

#include "core/registro.h"
#include "core/servicios.h"
#include "platform/platform.h"

namespace aventura {

class Verbos;

class MenuPrincipal final : public Menu {
  public:
    static constexpr double kLogoApareceMs = 3000, kLogoQuedaMs = 1000, kLogoDesapareceMs = 3000;
    // The menu track plays five times in all.
    static constexpr int kBuclesMusica = 4;
    static constexpr int kTextoNuevaPartida = 41, kTextoContinuar = 42;
    static constexpr float kAlfaInactivo = 0.75f;

    MenuPrincipal(plat::Platform& p, Verbos& v, Registro& log, float anchoPantalla, float altoPantalla);
    ~MenuPrincipal() override;

    void CargarLogo() override;
    void CargarMenu() override;
    bool ExisteMenuPrincipal() const override { return presente_; }
    bool IsMenuTouchHabilitado() const override { return touch_; }
    void PreDestroy(std::function<void()> despues, bool mantenerFondo, bool mantenerIdiomas) override;
    std::shared_ptr<plat::Node> fondo() const override { return fondo_; }

    // The two buttons, for tests and the playtester: null while the menu is not up.
    const std::shared_ptr<plat::Group>& BotonNuevaPartida() const { return nuevaPartida_; }
    const std::shared_ptr<plat::Group>& BotonContinuar() const { return continuar_; }

  private:
    std::shared_ptr<plat::Group> Boton(const std::string& imagen, float alto, float proporcion, int idTexto,
                                       float escalaTexto);
    void NuevaPartida();
    void Continuar();

    plat::Platform& p_;
    Verbos& v_;
    Registro& log_;
    float ancho_, alto_;
    bool presente_ = false;
    bool touch_ = false;
    bool primeraVez_ = true;
    std::shared_ptr<plat::Image> fondo_;
    std::shared_ptr<plat::Image> titulo_;
    std::shared_ptr<plat::Group> nuevaPartida_, continuar_;
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

}  // namespace aventura
