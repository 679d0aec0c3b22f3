// The pause button and the windows that open over the game or the main menu, one at a time:
// the quit, new-game and rating questions, the tutorial pages, the options window and the
// credits screen. They share a panel that slides down from the top, a framed text box, buttons
// with the common press animation, pausing the game and giving it back.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registro.h"
#include "core/servicios.h"
#include "platform/platform.h"
#include "platform/widgets.h"

namespace aventura {

class Verbos;

class VentanasMenu final : public MenuSecundario {
  public:
    // Which window is open; the rating question and the new-game question look alike otherwise.
    enum class Tipo { Ninguna, Salir, Votar, NuevaPartida, Tutorial, Opciones, Creditos };

    static constexpr double kDeslizaMs = 500;
    static constexpr double kRetrasoPregunta = 1, kRetrasoVotar = 1000, kRetrasoTutorial = 1250;
    static constexpr double kSalidaRetrasoMs = 100, kSalidaMs = 550, kSalidaAbajoMs = 600;
    static constexpr double kFundidoMs = 500;
    static constexpr double kRetrasoAbajoMs = 250;
    static constexpr float kZoomBoton = 1.25f;
    static constexpr int kTextoSalir = 571, kTextoNuevaPartida = 572, kTextoVotar = 597;
    static constexpr int kTextoVotarSi = 612, kTextoVotarNo = 611, kTextoVolverCreditos = 563;

    VentanasMenu(plat::Platform& p, Verbos& v, Registro& log, float anchoPantalla, float altoPantalla);
    ~VentanasMenu() override;

    // Pause button: built once, shown and raised at every scene build.
    void NewBotonPausa() override;
    void OcultaBotonPausa() override;
    bool IsVisibleBotonPausa() const { return pausa_ && pausa_->alpha == 1; }
    bool ExisteBotonPausa() const { return pausa_ != nullptr; }
    const std::shared_ptr<plat::Image>& BotonPausa() const { return pausa_; }

    void VentanaConfirmar(bool modoSalir, std::shared_ptr<plat::Node> fondoMenu, bool quedarse,
                          bool votar) override;
    void CreaOpciones(bool enJuego) override;
    void MuestraCreditos() override;
    void MuestraTutorial(std::vector<int> idsTexto) override;
    void TutorialConObjetos(bool telefono, bool segundo) override;
    bool IsAbierto() const override { return abierto_; }
    void SetAlFrente() override;
    bool IsBotonBackBloqueado() const override { return backBloqueado_; }
    bool ExisteBotonContinuar() const override { return der_.g != nullptr; }
    void PulsaBotonContinuar() override { Pulsa(der_); }
    void PulsaBotonVolver() override { Pulsa(abajo_); }

    // Animated removal, then Destroy; `fundir` fades the window (the credits screen).
    void PreDestroy(bool modoSalir, const std::shared_ptr<plat::Node>& fondoMenu, bool quedarse,
                    const std::function<void()>& despues, bool fundir);
    void Destroy(bool modoSalir, const std::shared_ptr<plat::Node>& fondoMenu, bool quedarse,
                 const std::function<void()>& despues);

    // Only MUSIC and FX are audio settings; anything else is logged and ignored.
    void ActivaAudio(IDs tipo, bool silenciar);
    std::optional<bool> IsAudioMuted(IDs tipo) const;

    // What is on screen, for tests and the playtester (null when absent).
    const std::shared_ptr<plat::Group>& Grupo() const { return grupo_; }
    const std::shared_ptr<plat::Group>& BotonIzquierdo() const { return izq_.g; }
    const std::shared_ptr<plat::Group>& BotonDerecho() const { return der_.g; }
    const std::shared_ptr<plat::Group>& BotonAbajo() const { return abajo_.g; }
    const std::shared_ptr<plat::Group>& Interruptor(IDs tipo) const {
        return tipo == IDs::MUSIC ? musica_.g : fx_.g;
    }
    bool InterruptorEncendido(IDs tipo) const;
    const std::shared_ptr<plat::Slider>& Deslizador() const { return slider_; }
    const std::shared_ptr<plat::Text>& SalidaSlider() const { return salidaSlider_; }
    const std::shared_ptr<plat::ScrollView>& VistaCreditos() const { return vista_; }
    // The text shown in the text box, empty when there is none.
    std::string TextoCaja() const;
    int PaginaTutorial() const { return pagina_; }
    Tipo TipoAbierta() const { return abierto_ ? tipo_ : Tipo::Ninguna; }

  private:
    struct BotonVentana {
        std::shared_ptr<plat::Group> g;
        float zoom = kZoomBoton;
        std::function<void()> accion;
        std::shared_ptr<plat::Image> press, release;
        bool listo = false;  // takes taps
    };
    struct Interruptor_ {
        std::shared_ptr<plat::Group> g;
        std::shared_ptr<plat::Image> on, off;
        IDs id = IDs::MUSIC;
        bool listo = false;
    };

    void AbreSobreJuego();
    void DevuelveJuego(bool soloSinConversacion);
    std::shared_ptr<plat::Image> Panel(bool grande);
    BotonVentana BotonImagen(const std::string& imagen, float alto, float proporcion,
                             const std::string& texto, float escalaTexto, float subeTexto);
    void CajaTexto(const std::string& texto, bool unaLinea, bool fuenteAlt);
    void ColocaBotonesPregunta(bool conIzquierdo);
    void Desliza(double retraso, std::function<void()> alLlegar);
    void HazPulsable(BotonVentana& b);
    void Pulsa(BotonVentana& b);
    Interruptor_ CreaInterruptor(IDs id, const char* etiqueta, float x, float y);
    void On(Interruptor_& t, bool soloImagen);
    void Off(Interruptor_& t, bool soloImagen);
    void GuardaVelocidad();
    void ColocaSalidaSlider();

    plat::Platform& p_;
    Verbos& v_;
    Registro& log_;
    float ancho_, alto_;

    bool abierto_ = false;
    Tipo tipo_ = Tipo::Ninguna;
    bool backBloqueado_ = false;
    bool pulsando_ = false;
    // Every window gets a number; callbacks of a window already removed do nothing.
    unsigned ventana_ = 0;

    std::shared_ptr<plat::Image> panel_;
    std::shared_ptr<plat::Group> grupo_;
    float grupoInicioY_ = 0, grupoDescansoY_ = 0;
    BotonVentana izq_, der_, abajo_;
    float abajoInicioY_ = 0;
    std::shared_ptr<plat::Group> caja_;
    plat::TweenHandle animSalir_;

    // Options window.
    Interruptor_ musica_, fx_;
    std::shared_ptr<plat::Text> etiquetaVelocidad_, salidaSlider_;
    std::shared_ptr<plat::Slider> slider_;
    int velocidadInicial_ = 0;

    // Credits screen.
    std::shared_ptr<plat::ScrollView> vista_;

    // Tutorial.
    std::vector<int> paginas_;
    int pagina_ = 0;

    std::shared_ptr<plat::Image> pausa_;
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

}  // namespace aventura
