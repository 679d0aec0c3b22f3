// The start-up logo and the main menu: its music, background, title, five buttons that fly in,
// the language flags and the two social links. Every window opened from it comes back to it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/registro.h"
#include "core/servicios.h"
#include "platform/platform.h"

namespace aventura {

class Verbos;

class MenuPrincipal final : public Menu {
  public:
    static constexpr double kLogoApareceMs = 3000, kLogoQuedaMs = 1000, kLogoDesapareceMs = 3000;
    static constexpr double kFondoApareceMs = 1000, kTituloApareceMs = 1000, kBotonVuelaMs = 500;
    static constexpr double kDesmontajeMs = 950;
    // The menu track plays five times in all.
    static constexpr int kBuclesMusica = 4;
    static constexpr int kTextoNuevaPartida = 41, kTextoContinuar = 42, kTextoCreditos = 43,
                         kTextoOpciones = 44;
    static constexpr int kTextoDireccionSocial2 = 596;
    static constexpr float kAlfaInactivo = 0.75f, kAlfaBandera = 0.6f, kEscalaBandera = 1.3f;
    static constexpr float kZoomBoton = 1.25f;

    enum class Cual { NuevaPartida = 0, Continuar, Creditos, Opciones, Salir };
    static constexpr int kNumBotones = 5;

    MenuPrincipal(plat::Platform& p, Verbos& v, Registro& log, float anchoPantalla, float altoPantalla);
    ~MenuPrincipal() override;

    void CargarLogo() override;
    void CargarMenu() override;
    bool ExisteMenuPrincipal() const override { return presente_; }
    bool IsMenuTouchHabilitado() const override { return touch_; }
    void PreDestroy(std::function<void()> despues, bool mantenerFondo, bool mantenerIdiomas) override;
    // A background that a window has faded out and removed is forgotten here.
    std::shared_ptr<plat::Node> fondo() const override;
    void NewGameConfirmado();

    // For tests and the playtester: null while the menu is not up.
    std::shared_ptr<plat::Group> Boton(Cual cual) const { return botones_[static_cast<std::size_t>(cual)].g; }
    const std::shared_ptr<plat::Group>& BotonNuevaPartida() const { return botones_[0].g; }
    const std::shared_ptr<plat::Group>& BotonContinuar() const { return botones_[1].g; }
    // The flag of a language index 1 to 5.
    std::shared_ptr<plat::Node> Bandera(int indice) const;
    const std::shared_ptr<plat::Image>& Titulo() const { return titulo_; }

  private:
    struct BotonMenu {
        std::shared_ptr<plat::Group> g;
        float zoom = kZoomBoton;
        double delay = 0;
        std::optional<float> posFinalX, posFinalY;
        std::optional<float> auxAlpha;
        bool inactivo = false;
        bool llegado = false;
        std::function<void()> accion;
        std::shared_ptr<plat::Image> press, release;
    };

    void Construye(unsigned generacion);
    BotonMenu CreaBoton(const char* imagen, float alto, float proporcion, int idTexto, float escalaTexto,
                        bool desplazaTexto);
    void CreaBanderas();
    void CreaSociales();
    void Pulsa(BotonMenu& b);
    void PulsaBandera(int indice);
    void Termina(unsigned generacion, bool mantenerFondo, bool mantenerIdiomas,
                 const std::function<void()>& despues);

    plat::Platform& p_;
    Verbos& v_;
    Registro& log_;
    float ancho_, alto_;
    bool presente_ = false;
    bool touch_ = false;
    bool primeraVez_ = true;
    // Every build and teardown starts a new generation; a callback of an older one does nothing.
    unsigned generacion_ = 0;
    std::shared_ptr<plat::Image> fondo_;
    std::shared_ptr<plat::Group> grupoIdiomas_;
    std::shared_ptr<plat::Image> titulo_;
    std::shared_ptr<plat::Image> fb_, tw_;
    plat::TweenHandle animFb_, animTw_;
    std::array<BotonMenu, kNumBotones> botones_;
    int llegados_ = 0;
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

}  // namespace aventura
