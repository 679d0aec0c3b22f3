/*
 * Builds the modal windows that cover the game or the main menu, and takes them down again.
 * Opening one freezes the game, advances the number in ventana_, builds a panel with text and
 * buttons and slides it in; taps count once the slide has ended. A press goes through Pulsa to the
 * button's action, which starts PreDestroy unless it only turns a page. When the exit animations
 * are over, Destroy clears the shared state and goes on to the game, the menu or the exit. Slide
 * and press callbacks compare ventana_ with the number they captured.
 */
#include "screens/ventanas.h"

#include "core/motor.h"
#include "core/verbos.h"
#include "screens/pulsacion.h"

namespace aventura {
namespace {

std::string Menu_(const std::string& archivo) {
    return std::string(Constantes::MENU) + archivo;
}

constexpr const char* kFuente = "Bangers";
constexpr const char* kFuenteAlt = "Minya Nouvelle";
constexpr plat::Color kGrisTexto{78, 78, 78, 255};

}  // namespace

VentanasMenu::VentanasMenu(plat::Platform& p, Verbos& v, Registro& log, float anchoPantalla,
                           float altoPantalla)
    : p_(p), v_(v), log_(log), ancho_(anchoPantalla), alto_(altoPantalla) {}

// The nodes hang from the stage, so dropping the pointers alone would leave them on display with
// tap handlers that hold `this`.
VentanasMenu::~VentanasMenu() {
    for (const auto& n :
         std::initializer_list<std::shared_ptr<plat::Node>>{grupo_, izq_.g, der_.g, abajo_.g, pausa_})
        if (n) n->removeSelf();
}

// --- Pause button -------------------------------------------------------------------------

void VentanasMenu::NewBotonPausa() {
    if (!pausa_) {
        // A square of a tenth of the screen height, 72 px on a 720 px screen, with its top right
        // corner in the corner of the screen.
        const float lado = alto_ / 10;
        pausa_ = plat::newImage(Menu_("pause.png"), lado, lado);
        pausa_->anchor = plat::Anchor::TopRight;
        pausa_->x = ancho_;
        pausa_->y = 0;
        pausa_->name = "pausa";
        pausa_->onTap = [this](const plat::TapEvent&) {
            // Both tests are needed: touch is given back as soon as a window starts to leave,
            // while abierto_ stays true until Destroy, so a tap during the exit animation opens
            // nothing.
            if (!IsAbierto() && v_.IsTouchJuegoHabilitado()) CreaOpciones(true);
            return true;
        };
        p_.stage.root().insert(pausa_);
        return;
    }
    pausa_->alpha = 1;
    pausa_->toFront();
}

void VentanasMenu::OcultaBotonPausa() {
    // A transparent button takes no taps.
    if (pausa_) pausa_->alpha = 0;
}

// --- Shared frame ---------------------------------------------------------------------------

void VentanasMenu::AbreSobreJuego() {
    // Must run before Desliza and Pulsa, which capture ventana_ to recognise their own window. It
    // also blocks both scene and inventory, because either could otherwise react behind the panel.
    v_.PausaAnimPJ(true);
    v_.HabilitaTouchJuego(false);
    v_.HabilitaTouchInventario(false);
    abierto_ = true;
    ++ventana_;
}

// Animations resume in every case; touch depends on the flag. With `soloSinConversacion` true and
// a dialogue present, the two touch switches stay as they are. With it false, or with no dialogue
// service, touch comes back at once.
void VentanasMenu::DevuelveJuego(bool soloSinConversacion) {
    v_.PausaAnimPJ(false);
    // A window opened during a conversation leaves that conversation in charge of touch.
    const auto* d = v_.enlaces().servicios.dialogos;
    if (soloSinConversacion && d && d->ExisteDialogo()) return;
    v_.HabilitaTouchJuego(true);
    v_.HabilitaTouchInventario(true);
}

std::shared_ptr<plat::Image> VentanasMenu::Panel(bool grande) {
    // The width follows from the height, so the picture keeps its proportions. On a 720 px screen
    // the small panel is about 514 high and 514 * 669 / 516 = 667 wide; the large one is about 554
    // by 680.
    const float h = grande ? alto_ / 1.3f : alto_ / 1.4f;
    const float w = h * 669.f / (grande ? 545.f : 516.f);
    // Replaces grupo_ and panel_, which the text box, the button layout and the slide all read, so
    // it comes before them.
    grupo_ = plat::newGroup();
    grupo_->name = "ventana";
    panel_ = plat::newImage(Menu_(grande ? "MenuModal_G.png" : "MenuModal.png"), w, h);
    grupo_->insert(panel_);
    p_.stage.root().insert(grupo_);
    return panel_;
}

// Only the normal image is set, so `press` stays null and the press animation swaps nothing.
// `alto` also places the label: a 120 px button with `subeTexto` 1/15 has its text 8 px above the
// centre.
VentanasMenu::BotonVentana VentanasMenu::BotonImagen(const std::string& imagen, float alto, float proporcion,
                                                     const std::string& texto, float escalaTexto,
                                                     float subeTexto) {
    BotonVentana b;
    b.g = plat::newGroup();
    b.g->name = texto;
    b.release = plat::newImage(Menu_(imagen), alto * proporcion, alto);
    b.g->insert(b.release);
    auto t = plat::newText(texto, kFuente, TamanyoBaseTexto(alto_) * escalaTexto);
    t->align = plat::TextAlign::Center;
    t->y = -alto * subeTexto;
    b.g->insert(t);
    return b;
}

// Builds the frame around the measured text, from a top, a stretched middle and a bottom piece.
// With `unaLinea` the wrap width is 0; otherwise it is 80% of the panel. A previous box is removed
// first, which lets the tutorial call this for each new page.
void VentanasMenu::CajaTexto(const std::string& texto, bool unaLinea, bool fuenteAlt) {
    if (caja_) caja_->removeSelf();
    const float wP = panel_->width, hP = panel_->height;
    auto t = plat::newText(texto, fuenteAlt ? kFuenteAlt : kFuente, TamanyoBaseTexto(alto_),
                           unaLinea ? 0.f : 0.8f * wP);
    t->align = plat::TextAlign::Center;
    t->color = kGrisTexto;
    t->name = "textoCaja";
    const float ancho = t->localWidth() + 0.075f * wP;
    // The borders scale with the width and the middle with the text. A box 300 wide around text 90
    // high gets borders of 17 and a middle of 60, 94 in total; the pieces are then centred at
    // -38.5, 0 and 38.5, so they meet without a gap.
    const float hBorde = ancho * 17.f / 300.f, hCentro = t->localHeight() / 1.5f;
    const float total = 2 * hBorde + hCentro;
    caja_ = plat::newGroup();
    caja_->name = "cajaTexto";
    auto arriba = plat::newImage(Menu_("campotexto_top.png"), ancho, hBorde);
    arriba->y = -total / 2 + hBorde / 2;
    auto centro = plat::newImage(Menu_("campotexto_center.png"), ancho, hCentro);
    centro->y = -total / 2 + hBorde + hCentro / 2;
    auto abajo = plat::newImage(Menu_("campotexto_bottom.png"), ancho, hBorde);
    abajo->y = total / 2 - hBorde / 2;
    caja_->insert(arriba);
    caja_->insert(centro);
    caja_->insert(abajo);
    caja_->insert(t);
    caja_->y = 0.075f * hP;
    grupo_->insert(caja_);
}

// The box holds three images and one text, so the first child that casts to Text is the one
// wanted.
std::string VentanasMenu::TextoCaja() const {
    if (!caja_) return {};
    for (const auto& n : caja_->children())
        if (auto* t = dynamic_cast<plat::Text*>(n.get())) return t->text();
    return {};
}

// Needs the panel and der_ built beforehand, and izq_ too when `conIzquierdo` is true. Coordinates
// are relative to the panel's centre: in a panel 514 high, a 120 px button sits at y = 257 - 60 =
// 197.
void VentanasMenu::ColocaBotonesPregunta(bool conIzquierdo) {
    const float wP = panel_->width, hP = panel_->height;
    // Bottom edges on the panel's bottom edge; a lone button is centred.
    if (conIzquierdo) {
        izq_.g->x = -wP / 2 + izq_.release->width / 2.1f;
        izq_.g->y = hP / 2 - izq_.release->height / 2;
        grupo_->insert(izq_.g);
        HazPulsable(izq_);
        der_.g->x = wP / 2 - der_.release->width / 1.7f;
    } else {
        der_.g->x = 0;
    }
    der_.g->y = hP / 2 - der_.release->height / 2;
    grupo_->insert(der_.g);
    HazPulsable(der_);
}

// Starts the group half a panel above the screen's top edge and stops it half a panel below, so a
// 514 px panel moves from y = -257 to 257. The start is kept in a member because PreDestroy slides
// the window back there.
void VentanasMenu::Desliza(double retraso, std::function<void()> alLlegar) {
    const float h = panel_->height;
    grupo_->x = ancho_ / 2;
    grupoInicioY_ = -h / 2;
    grupoDescansoY_ = h / 2;
    grupo_->y = grupoInicioY_;
    const unsigned n = ventana_;
    p_.tweens.to(grupo_, {.y = grupoDescansoY_},
                 {.time = kDeslizaMs,
                  .delay = retraso,
                  .easing = plat::Easing::OutExpo,
                  .onComplete = [this, n, alLlegar = std::move(alLlegar)] {
                      // A slide that ends after its window was destroyed must not enable the
                      // buttons of the next one.
                      if (n == ventana_ && abierto_ && alLlegar) alLlegar();
                  }});
}

// The handler keeps a reference to `b`, so `b` has to be one of the member buttons and not a local
// copy. `listo` is read at the time of the tap, which lets the handler be attached before the
// window arrives.
void VentanasMenu::HazPulsable(BotonVentana& b) {
    b.release->onTap = [this, &b](const plat::TapEvent&) {
        if (b.listo) Pulsa(b);
        return true;
    };
}

void VentanasMenu::Pulsa(BotonVentana& b) {
    // One press at a time across all the buttons. The flag stays set while the action closes the
    // window, so a second tap cannot start another exit; Destroy clears it, or the action itself
    // if the window stays open.
    if (pulsando_ || !b.g) return;
    pulsando_ = true;
    const unsigned n = ventana_;
    // The action is copied, so it does not depend on the button's slot, which Destroy overwrites.
    AnimaPulsacion(p_, b.g, b.zoom, b.press, b.release, [this, n, accion = b.accion] {
        if (n == ventana_ && accion) accion();
    });
}

void VentanasMenu::SetAlFrente() {
    if (grupo_) grupo_->toFront();
}

void VentanasMenu::PreDestroy(bool modoSalir, const std::shared_ptr<plat::Node>& fondoMenu, bool quedarse,
                              const std::function<void()>& despues, bool fundir) {
    // With no window there is nothing to animate, and `despues` is not called either.
    if (!grupo_) return;
    const unsigned n = ventana_;
    // Counts the animations that must end before Destroy. It is shared because `fin` is copied
    // into several tweens: with a bottom button it goes from 1 to 2, the first tween to finish
    // leaves 1 and returns, and the second reaches 0 and destroys.
    auto pendientes = std::make_shared<int>(1);
    auto fin = [this, n, pendientes, modoSalir, fondoMenu, quedarse, despues] {
        if (--*pendientes > 0 || n != ventana_) return;
        Destroy(modoSalir, fondoMenu, quedarse, despues);
    };
    auto& tw = p_.tweens;
    // Stops a slide that may still be under way, which would otherwise pull the group against the
    // exit.
    tw.cancelAll(grupo_.get());
    if (!fundir) {
        tw.to(grupo_, {.y = grupoInicioY_},
              {.time = kSalidaMs,
               .delay = kSalidaRetrasoMs,
               .easing = plat::Easing::InOutExpo,
               .onComplete = fin});
    } else {
        auto vista = vista_;
        tw.to(grupo_, {.alpha = 0.f}, {.time = kFundidoMs, .onComplete = [vista, fin] {
                                           // The view stops its own drag handling before it goes.
                                           if (vista) vista->cleanup();
                                           fin();
                                       }});
    }
    if (abajo_.g) {
        ++*pendientes;
        tw.cancelAll(abajo_.g.get());
        tw.to(abajo_.g, {.y = abajoInicioY_},
              {.time = kSalidaAbajoMs, .easing = plat::Easing::OutExpo, .onComplete = fin});
    }
    // A pressed image marks the options window's button; those of the questions have none and
    // leave with the group. This fade is not counted in `pendientes`.
    if (izq_.g && izq_.press) {
        // The options window's quit button lies outside the window group.
        tw.cancel(animSalir_);
        izq_.listo = false;
        tw.to(izq_.g, {.alpha = 0.f}, {.time = kFundidoMs});
    }
}

void VentanasMenu::Destroy(bool modoSalir, const std::shared_ptr<plat::Node>& fondoMenu, bool quedarse,
                           const std::function<void()>& despues) {
    // Advanced before anything is removed, so that callbacks of this window still waiting no
    // longer match.
    ++ventana_;
    p_.tweens.cancel(animSalir_);
    // The slots are reset in place rather than replaced, which keeps the references held by tap
    // handlers valid and drops whatever the old actions had captured.
    for (auto* b : {&izq_, &der_, &abajo_}) {
        if (b->g) {
            p_.tweens.cancelAll(b->g.get());
            b->g->removeSelf();
        }
        *b = BotonVentana{};
    }
    for (auto* t : {&musica_, &fx_}) {
        if (t->g) t->g->removeSelf();
        *t = Interruptor_{};
    }
    if (caja_) caja_->removeSelf();
    caja_.reset();
    if (vista_) vista_->cleanup();
    vista_.reset();
    slider_.reset();
    salidaSlider_.reset();
    etiquetaVelocidad_.reset();
    if (grupo_) grupo_->removeSelf();
    grupo_.reset();
    panel_.reset();
    paginas_.clear();
    pagina_ = 0;
    backBloqueado_ = false;
    // Chooses what follows the window. A background means a new game, whatever `modoSalir` says;
    // without one, false loads the main menu and true quits. Answering no to the new-game question
    // passes null and false, and so ends in the main menu.
    if (!quedarse) {
        if (fondoMenu) {
            // A new game: the menu's background goes, and with it the menu's music.
            p_.tweens.cancelAll(fondoMenu.get());
            p_.tweens.to(fondoMenu, {.alpha = 0.f},
                         {.time = kFundidoMs, .onComplete = [fondoMenu] { fondoMenu->removeSelf(); }});
            v_.BorraBBDD();
            v_.StopMusica("menu" + GetExtAudio());
            v_.IniciarCapituloNuevo();
        } else if (!modoSalir) {
            v_.CargarMenuPrincipal();
        } else {
            v_.StopAllMusica();
            v_.SalirJuego();
        }
    }
    // Cleared before `despues`, so that the callback can open another window without being turned
    // away by the abierto_ test.
    abierto_ = false;
    if (despues) despues();
    pulsando_ = false;
}

// --- Audio settings -------------------------------------------------------------------------

void VentanasMenu::ActivaAudio(IDs tipo, bool silenciar) {
    if (tipo != IDs::MUSIC && tipo != IDs::FX) {
        log_.Linea("ERROR EN AUDIO: NO SE HA PASADO CORRECTAMENTE EL ID A ActivaAudio()" +
                   std::to_string(static_cast<int>(tipo)));
        return;
    }
    v_.MuteAudio(silenciar, tipo);
}

std::optional<bool> VentanasMenu::IsAudioMuted(IDs tipo) const {
    if (tipo != IDs::MUSIC && tipo != IDs::FX) {
        log_.Linea("ERROR EN AUDIO: NO SE HA PASADO CORRECTAMENTE EL ID A IsAudioMuted()" +
                   std::to_string(static_cast<int>(tipo)));
        // An empty result keeps a wrong id distinct from "not muted".
        return std::nullopt;
    }
    return v_.G_IsAudioMuted(tipo);
}

// --- Questions ------------------------------------------------------------------------------

void VentanasMenu::VentanaConfirmar(bool modoSalir, std::shared_ptr<plat::Node> fondoMenu, bool quedarse,
                                    bool votar) {
    if (abierto_) {
        log_.Linea("Ya existe una ventana abierta, ignorando...");
        return;
    }
    AbreSobreJuego();
    // `modoSalir` wins over `votar`; with neither, it is the new-game question. The same order is
    // used for the texts and the actions below.
    tipo_ = modoSalir ? Tipo::Salir : votar ? Tipo::Votar : Tipo::NuevaPartida;
    Panel(false);
    const float hB = alto_ / 6, prop = 301.f / 120.f, subida = 1.f / 15.f;
    std::string si = "Yes", no = "No";
    double retraso = kRetrasoPregunta;
    if (modoSalir) {
        CajaTexto(v_.Texto(kTextoSalir), true, false);
    } else if (votar) {
        CajaTexto(v_.Texto(kTextoVotar), false, true);
        si = v_.Texto(kTextoVotarSi);
        no = v_.Texto(kTextoVotarNo);
        retraso = kRetrasoVotar;
    } else {
        CajaTexto(v_.Texto(kTextoNuevaPartida), false, false);
    }
    izq_ = BotonImagen("Yes_Exit.png", hB, prop, si, 1.65f, subida);
    der_ = BotonImagen("No_Continue.png", hB, prop, no, 1.65f, subida);
    if (modoSalir) {
        izq_.accion = [this] { PreDestroy(true, nullptr, false, nullptr, false); };
        // Touch returns when the exit starts, not when it ends, and a conversation in progress
        // keeps its hold on it.
        der_.accion = [this, quedarse] {
            PreDestroy(false, nullptr, quedarse, nullptr, false);
            DevuelveJuego(true);
        };
    } else if (votar) {
        izq_.accion = [this] {
            PreDestroy(false, nullptr, true, nullptr, false);
            DevuelveJuego(false);
            v_.AbreEnlace(Enlace::Tienda);
        };
        der_.accion = [this] {
            PreDestroy(false, nullptr, true, nullptr, false);
            DevuelveJuego(false);
        };
    } else {
        // Neither answer hands the game back here, because Destroy moves on to a new chapter or to
        // the main menu.
        izq_.accion = [this, fondoMenu] { PreDestroy(false, fondoMenu, false, nullptr, false); };
        der_.accion = [this] { PreDestroy(false, nullptr, false, nullptr, false); };
    }
    ColocaBotonesPregunta(true);
    // Both buttons wake together, once the panel is in place.
    Desliza(retraso, [this] { izq_.listo = der_.listo = true; });
}

// --- Tutorial -------------------------------------------------------------------------------

void VentanasMenu::MuestraTutorial(std::vector<int> idsTexto) {
    if (abierto_) {
        log_.Linea("Ya existe una ventana abierta, ignorando...");
        return;
    }
    if (idsTexto.empty()) return;
    // The back button stays locked until the slide ends and the page can be dismissed.
    backBloqueado_ = true;
    AbreSobreJuego();
    tipo_ = Tipo::Tutorial;
    Panel(false);
    paginas_ = std::move(idsTexto);
    pagina_ = 1;
    der_ = BotonImagen("No_Continue.png", alto_ / 6, 301.f / 120.f, "Ok", 1.65f, 1.f / 15.f);
    der_.accion = [this] {
        // pagina_ counts from 1. With {602, 603, 604} the first press shows 603, the second 604,
        // and the third finds 3 < 3 false and closes the window.
        if (pagina_ < static_cast<int>(paginas_.size())) {
            ++pagina_;
            CajaTexto(v_.Texto(paginas_[static_cast<std::size_t>(pagina_ - 1)]), false, true);
            // The text box went in on top; the button stays over it.
            der_.g->toFront();
            // This press does not lead to Destroy, so the flag is cleared here; otherwise the
            // button would ignore further taps.
            pulsando_ = false;
            return;
        }
        PreDestroy(false, nullptr, true, nullptr, false);
        DevuelveJuego(false);
    };
    CajaTexto(v_.Texto(paginas_.front()), false, true);
    ColocaBotonesPregunta(false);
    Desliza(kRetrasoTutorial, [this] {
        der_.listo = true;
        backBloqueado_ = false;
    });
}

void VentanasMenu::TutorialConObjetos(bool telefono, bool segundo) {
    // These hints belong to the intro; once its end event is set, nothing is shown.
    if (v_.GetEstadoEvento(IDs::EVENTO_TERMINAR_INTRO, false)) return;
    std::vector<int> paginas;
    if (telefono) {
        paginas = {602, 603, 604};
    } else {
        // The event is set along with the page, so 600 is not queued again. If `segundo` is also
        // true, both pages go into one window as {600, 601}.
        if (!v_.GetEstadoEvento(IDs::EVENTO_PRIMER_OBJ_COGIDO, false) && v_.GetNumeroDeObjetosInv() <= 1) {
            paginas.push_back(600);
            v_.SetEvento(IDs::EVENTO_PRIMER_OBJ_COGIDO, true);
        }
        if (segundo) paginas.push_back(601);
    }
    if (!paginas.empty()) MuestraTutorial(std::move(paginas));
}

}  // namespace aventura
