// The options window: the music and sound-effects switches, the text speed slider, and the
// ways out (back to the game or the menu, and in game the quit button).
#include "core/motor.h"
#include "core/verbos.h"
#include "screens/pulsacion.h"
#include "screens/ventanas.h"

namespace aventura {
namespace {

std::string Menu_(const std::string& archivo) {
    return std::string(Constantes::MENU) + archivo;
}

constexpr const char* kFuente = "Bangers";
constexpr plat::Color kGrisTexto{78, 78, 78, 255};
constexpr plat::Color kGrisValor{108, 108, 108, 255};

}  // namespace

// The tap handler works on the member musica_ or fx_, picked by id, and not on the local t it is
// built beside. The caller must therefore store the result in the member that matches id: MUSIC in
// musica_, anything else in fx_.
VentanasMenu::Interruptor_ VentanasMenu::CreaInterruptor(IDs id, const char* etiqueta, float x, float y) {
    Interruptor_ t;
    t.id = id;
    t.g = plat::newGroup();
    t.g->name = etiqueta;
    // The switch is a tenth of the screen height, and its width keeps the 121:68 ratio: a height
    // of 680 gives 68 by 121.
    const float hT = alto_ / 10, wT = hT * 121.f / 68.f;
    t.on = plat::newImage(Menu_("on.png"), wT, hT);
    t.off = plat::newImage(Menu_("off.png"), wT, hT);
    t.off->visible = false;
    // The group stands on the switch's centre; the label box lies beside it.
    t.g->x = x;
    t.g->y = y;
    const float hC = alto_ / 12, wC = hC * 300.f / 62.f;
    auto caja = plat::newImage(Menu_("campo_texto_full.png"), wC, hC);
    // Half the box width would make it touch the switch; dividing by 1.7 instead of 2 leaves a gap
    // of about 9% of wC.
    caja->x = wT / 2 + wC / 1.7f;
    caja->y = -0.08f * hT;
    auto texto = plat::newText(etiqueta, kFuente, TamanyoBaseTexto(alto_) * 1.3f);
    texto->align = plat::TextAlign::Center;
    texto->color = kGrisTexto;
    texto->x = caja->x;
    texto->y = caja->y - 0.05f * hC;
    t.g->insert(t.on);
    t.g->insert(t.off);
    t.g->insert(caja);
    t.g->insert(texto);
    // Any part of the switch works it.
    auto* self = id == IDs::MUSIC ? &musica_ : &fx_;
    plat::TapHandler toque = [this, self](const plat::TapEvent&) {
        // A tap does nothing until the opening animation has set listo. The visible picture is the
        // switch's only on/off state.
        if (!self->listo) return true;
        if (self->on->visible)
            Off(*self, false);
        else
            On(*self, false);
        return true;
    };
    t.on->onTap = t.off->onTap = caja->onTap = toque;
    return t;
}

// With soloImagen only the picture changes, which lets the window show a state the audio already
// has. Otherwise the flag handed to ActivaAudio is the reverse of the switch: false for on, true
// for off.
void VentanasMenu::On(Interruptor_& t, bool soloImagen) {
    t.on->visible = true;
    t.off->visible = false;
    if (!soloImagen) ActivaAudio(t.id, false);
}

void VentanasMenu::Off(Interruptor_& t, bool soloImagen) {
    t.on->visible = false;
    t.off->visible = true;
    if (!soloImagen) ActivaAudio(t.id, true);
}

// Gives false while the switch has not been built, since t.on is still null then.
bool VentanasMenu::InterruptorEncendido(IDs tipo) const {
    const auto& t = tipo == IDs::MUSIC ? musica_ : fx_;
    return t.on && t.on->visible;
}

// The value is centred on its x, so its position depends on its own width and must be worked out
// again after each change of text. With the label's right edge at 100 and a value 33 wide, x is
// 120 and the value starts at 103.5.
void VentanasMenu::ColocaSalidaSlider() {
    const float derechaEtiqueta = etiquetaVelocidad_->x + etiquetaVelocidad_->localWidth() / 2;
    salidaSlider_->x = derechaEtiqueta + salidaSlider_->localWidth() / 1.65f;
    salidaSlider_->y = etiquetaVelocidad_->y;
}

// Compares with the speed at opening or at the last save, so dragging from 50 to 80 and back to 50
// stores nothing. Updating velocidadInicial_ at the end makes a second call do nothing.
void VentanasMenu::GuardaVelocidad() {
    const int v = v_.GetVelocidadTexto();
    if (v == velocidadInicial_) return;
    v_.SetValorTiempoTexto(v);
    v_.UpdateTiempoPalabra();
    velocidadInicial_ = v;
}

void VentanasMenu::CreaOpciones(bool enJuego) {
    // The callers keep to one window at a time.
    AbreSobreJuego();
    tipo_ = Tipo::Opciones;
    // Read before the controls are built: the value text and the slider start from it, and
    // GuardaVelocidad compares against it.
    velocidadInicial_ = v_.GetVelocidadTexto();
    Panel(true);
    const float wP = panel_->width;
    const float H = alto_;
    const float hT = H / 10, wT = hT * 121.f / 68.f;
    const float izquierda = -wP / 2.6f;
    // The rows are centred around zero: music at -1.25, effects at 0.05 and the speed box at 1.25
    // times hT.
    const float yMusica = -1.25f * hT;
    musica_ = CreaInterruptor(IDs::MUSIC, "Music", izquierda + wT / 2, yMusica);
    fx_ = CreaInterruptor(IDs::FX, "Sound FX", izquierda + wT / 2, yMusica + 1.3f * hT);
    grupo_->insert(musica_.g);
    grupo_->insert(fx_.g);
    // Both switches are built showing on, so just the muted ones need turning. Only the picture is
    // changed because the audio is muted already; an empty answer counts as not muted.
    if (IsAudioMuted(IDs::MUSIC).value_or(false)) Off(musica_, true);
    if (IsAudioMuted(IDs::FX).value_or(false)) Off(fx_, true);

    // The text speed: a label, its value and the slider under them.
    const float hC = H / 12, wC = hC * 489.f / 62.f;
    auto caja = plat::newImage(Menu_("campo_texto_full_G.png"), wC, hC);
    caja->x = izquierda + wC / 2;
    caja->y = yMusica + 1.3f * hT + 1.2f * hT;
    grupo_->insert(caja);
    etiquetaVelocidad_ = plat::newText("TEXT DIALOGS VELOCITY: ", kFuente, TamanyoBaseTexto(H) * 1.3f);
    etiquetaVelocidad_->align = plat::TextAlign::Center;
    etiquetaVelocidad_->color = kGrisTexto;
    etiquetaVelocidad_->x = izquierda + etiquetaVelocidad_->localWidth() / 1.9f;
    etiquetaVelocidad_->y = caja->y - 0.05f * hC;
    grupo_->insert(etiquetaVelocidad_);
    salidaSlider_ =
        plat::newText(std::to_string(velocidadInicial_) + "%", kFuente, TamanyoBaseTexto(H) * 1.3f);
    salidaSlider_->align = plat::TextAlign::Center;
    salidaSlider_->color = kGrisValor;
    salidaSlider_->name = "salidaSlider";
    grupo_->insert(salidaSlider_);
    // Needs the label's final position and the value's text, so it comes after both are set.
    ColocaSalidaSlider();
    plat::SliderStyle estilo{.width = wC,
                             .height = wC * 33.f / 447.f,
                             .handleSize = H / 15,
                             .trackImage = Menu_("slider_bg.png"),
                             .fillImage = Menu_("slider_fill.png"),
                             .handleImage = Menu_("slider_btn.png")};
    slider_ = plat::newSlider(p_.stage, estilo, velocidadInicial_);
    slider_->x = caja->x;
    // Half of each height puts the slider's top edge on the box's bottom edge.
    slider_->y = caja->y + hC / 2 + estilo.height / 2;
    slider_->name = "velocidad";
    // Going from 9% to 10% widens the text, hence the new placement on each change.
    slider_->onChange = [this](int valor) {
        if (!salidaSlider_) return;
        salidaSlider_->setText(std::to_string(valor) + "%");
        ColocaSalidaSlider();
        // Memory only: the bubbles and the save take it when the window is left.
        v_.SetVelocidadTexto(valor);
    };
    grupo_->insert(slider_);

    if (enJuego) {
        const float h = H / 8, w = h * 86.f / 73.f;
        izq_.g = plat::newGroup();
        izq_.g->name = "salirJuego";
        izq_.release = plat::newImage(Menu_("exit.png"), w, h);
        izq_.press = plat::newImage(Menu_("exitpress.png"), w, h);
        izq_.press->visible = false;
        izq_.g->insert(izq_.release);
        izq_.g->insert(izq_.press);
        // With its centre at three quarters of its size, the button keeps a quarter of its width
        // and height as margin from the screen corner.
        izq_.g->x = 0.75f * w;
        izq_.g->y = 0.75f * h;
        izq_.g->alpha = 0;
        izq_.zoom = 1;
        // Leaving this way keeps the speed just set as well: saved and applied like the
        // bottom button does, rather than left in memory only.
        izq_.accion = [this] {
            // The speed is stored before the close begins, and the confirm window is passed to
            // PreDestroy as a callback instead of being opened here, where this window still
            // exists.
            GuardaVelocidad();
            PreDestroy(
                false, nullptr, true, [this] { VentanaConfirmar(true, nullptr, true, false); }, false);
        };
        HazPulsable(izq_);
        p_.stage.root().insert(izq_.g);
        // The callback keeps the window number of this opening. If ventana_ has changed by the
        // time the fade ends, it leaves the button alone, so an old animation cannot enable a
        // newer window's button.
        const unsigned n = ventana_;
        animSalir_ = p_.tweens.to(izq_.g, {.alpha = 1.f}, {.time = kFundidoMs, .onComplete = [this, n] {
                                                               if (n == ventana_) izq_.listo = true;
                                                           }});
    }

    const float hB = H / 6;
    abajo_ = BotonImagen("No_Continue.png", hB, 301.f / 120.f, enJuego ? "Continue game" : "Back to menu",
                         1.2f, 0.05f);
    abajo_.g->x = ancho_ / 2;
    // Starts wholly below the screen: with H at 600 the button is 100 high, its centre goes from
    // 700 to 500, and it comes to rest 50 above the bottom edge.
    abajoInicioY_ = H + hB;
    abajo_.g->y = abajoInicioY_;
    abajo_.accion = [this, enJuego] {
        GuardaVelocidad();
        PreDestroy(false, nullptr, enJuego, nullptr, false);
        DevuelveJuego(true);
    };
    HazPulsable(abajo_);
    p_.stage.root().insert(abajo_.g);

    Desliza(0, nullptr);
    const unsigned n = ventana_;
    // Both switches and the bottom button become tappable together, when this delayed slide ends;
    // until then their listo flags hold taps back.
    p_.tweens.to(abajo_.g, {.y = H - hB},
                 {.time = kDeslizaMs,
                  .delay = kRetrasoAbajoMs,
                  .easing = plat::Easing::OutExpo,
                  .onComplete = [this, n] {
                      if (n != ventana_) return;
                      musica_.listo = fx_.listo = abajo_.listo = true;
                  }});
}

}  // namespace aventura
