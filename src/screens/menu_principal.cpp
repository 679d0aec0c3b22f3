/*
 * Builds the main menu in timed stages and takes it down again before anything else opens.
 * CargarLogo ends in CargarMenu, which brings up music and background and leads to Construye; that
 * places the pieces, and the end of the title's zoom sets the rest moving. Buttons and flags
 * answer once the last button has arrived. A button's action goes through PreDestroy, which
 * animates the pieces out, and Termina, which removes them and runs the function handed in. The
 * callbacks of both halves carry the generation they started in, and touch_ stays false in
 * between.
 */
#include "screens/menu_principal.h"

#include <string>

#include "core/motor.h"
#include "core/verbos.h"
#include "screens/pulsacion.h"

namespace aventura {
namespace {

// Joins the two parts without adding a separator.
std::string Menu_(const std::string& archivo) {
    return std::string(Constantes::MENU) + archivo;
}

constexpr const char* kFuente = "Bangers";
// These delays count from the end of the title's zoom: the flags are fully in after 1000 + 1000 =
// 2000 ms, the first link after 2250 and the second after 2500. Touch opens earlier, so the menu
// can be left while these fades are still pending.
constexpr double kBanderasRetrasoMs = 1000, kBanderasApareceMs = 1000;
constexpr double kSocial1RetrasoMs = 1250, kSocial2RetrasoMs = 1500, kSocialApareceMs = 1000;
constexpr double kBanderaDeseleccionaMs = 200, kBanderaSeleccionaMs = 300;
// The teardown tweens start together. The title needs 350 + 600 = 950 ms and the background 350 +
// 500 = 850, and the slower one present decides when the pieces are removed. kDesmontajeMs equals
// the title's 950, so the two have to change together.
constexpr double kSalidaFundeMs = 500, kBotonesCaenMs = 375;
constexpr double kNuevaRetrasoMs = 250, kNuevaCaeMs = 1250;
constexpr double kTituloRetrasoMs = 350, kTituloSubeMs = 600;
constexpr double kFondoRetrasoMs = 350, kFondoFundeMs = 500;
// Fly-in delays, in button order: new game, continue, credits, options, exit.
constexpr double kRetrasos[MenuPrincipal::kNumBotones] = {0, 250, 375, 500, 875};

}  // namespace

MenuPrincipal::MenuPrincipal(plat::Platform& p, Verbos& v, Registro& log, float anchoPantalla,
                             float altoPantalla)
    : p_(p), v_(v), log_(log), ancho_(anchoPantalla), alto_(altoPantalla) {}

// The stage holds these nodes as well, so dropping the pointers alone would leave them on screen.
// Pieces that were never built, or that Termina has reset, are null and skipped.
MenuPrincipal::~MenuPrincipal() {
    for (auto& b : botones_)
        if (b.g) b.g->removeSelf();
    for (const auto& n :
         std::initializer_list<std::shared_ptr<plat::Node>>{fondo_, titulo_, grupoIdiomas_, fb_, tw_})
        if (n) n->removeSelf();
}

// Being const, this hides a removed background without clearing the member; CargarMenu does the
// clearing.
std::shared_ptr<plat::Node> MenuPrincipal::fondo() const {
    if (fondo_ && fondo_->removed()) return nullptr;
    return fondo_;
}

// Finds a flag by the name CreaBanderas gave it, so the two must build "idioma" plus the number
// alike. Null before the flags exist and for a number without a flag.
std::shared_ptr<plat::Node> MenuPrincipal::Bandera(int indice) const {
    if (!grupoIdiomas_) return nullptr;
    for (const auto& n : grupoIdiomas_->children())
        if (n->name == "idioma" + std::to_string(indice)) return n;
    return nullptr;
}

void MenuPrincipal::CargarLogo() {
    if (Constantes::DEBUG) {
        CargarMenu();
        return;
    }
    // Covers the screen at 800:480.
    float w = alto_ * 800.f / 480.f, h = alto_;
    // On a 1000 x 480 screen the width from the height is 800, too narrow, so the logo becomes
    // 1000 x 600 and 60 are cut off above and below. At 720 x 480 it stays 800 x 480 and loses 40
    // on each side.
    if (w < ancho_) {
        w = ancho_;
        h = ancho_ * 480.f / 800.f;
    }
    auto logo = plat::newImage(Menu_("logo.jpg"), w, h);
    logo->x = ancho_ / 2;
    logo->y = alto_ / 2;
    logo->alpha = 0;
    logo->name = "logo";
    p_.stage.root().insert(logo);
    std::weak_ptr<int> vivo = vida_;
    p_.tweens.to(logo, {.alpha = 1.f}, {.time = kLogoApareceMs, .onComplete = [this, logo, vivo] {
                                            p_.tweens.to(logo, {.alpha = 0.f},
                                                         {.time = kLogoDesapareceMs,
                                                          .delay = kLogoQuedaMs,
                                                          .onComplete = [this, logo, vivo] {
                                                              // The callback owns a pointer to the logo, so the
                                                              // picture goes in either case; vida_ ends with the
                                                              // menu, and the weak pointer to it decides whether
                                                              // CargarMenu may still be called.
                                                              logo->removeSelf();
                                                              if (!vivo.expired()) CargarMenu();
                                                          }});
                                        }});
}

// Entry both for the first showing and for every rebuild. With a background still on the stage the
// pieces are built at once; otherwise a new one fades in first and its callback builds them. The
// menu counts as present from here on, before any button exists.
void MenuPrincipal::CargarMenu() {
    presente_ = true;
    touch_ = false;
    const unsigned gen = ++generacion_;
    // A track still listed is not started again, so a rebuild keeps the music going.
    v_.ReproduceMusica("menu" + GetExtAudio(), kBuclesMusica);
    // Read again at each build, because it decides how the continue button looks and whether a new
    // game needs confirming.
    primeraVez_ = v_.IsPrimeraVezJuego();
    // Whoever was given the background may have removed it from the stage; without this reset the
    // menu would be built over nothing.
    if (fondo_ && fondo_->removed()) fondo_.reset();
    if (fondo_) {
        Construye(gen);
        return;
    }
    fondo_ = plat::newImage(Menu_("title_bg.jpg"), ancho_, alto_);
    fondo_->x = ancho_ / 2;
    fondo_->y = alto_ / 2;
    fondo_->alpha = 0;
    fondo_->name = "fondoMenu";
    p_.stage.root().insert(fondo_);
    p_.tweens.to(fondo_, {.alpha = 1.f},
                 {.time = kFondoApareceMs, .easing = plat::Easing::OutExpo, .onComplete = [this, gen] {
                      // A teardown during the fade has raised generacion_, and then nothing is
                      // built.
                      if (gen == generacion_) Construye(gen);
                  }});
}

// Puts a picture and its label in one group on the stage. The group gets no position here:
// Construye fills in the final place and moves it. The press picture stays null, and release is
// the picture that will carry the tap handler.
MenuPrincipal::BotonMenu MenuPrincipal::CreaBoton(const char* imagen, float alto, float proporcion,
                                                  int idTexto, float escalaTexto, bool desplazaTexto) {
    BotonMenu b;
    b.g = plat::newGroup();
    auto img = plat::newImage(Menu_(imagen), alto * proporcion, alto);
    img->name = imagen;
    b.g->insert(img);
    b.release = img;
    auto t = plat::newText(v_.Texto(idTexto), kFuente, TamanyoBaseTexto(alto_) * escalaTexto);
    t->align = plat::TextAlign::Center;
    // Moves the label left by 15% of its own width: a text 140 wide goes 21 to the left of the
    // centre.
    if (desplazaTexto) t->x = -0.15f * t->contentWidth();
    t->y = -alto * 0.1f;
    b.g->insert(t);
    b.g->name = "boton" + std::to_string(idTexto);
    p_.stage.root().insert(b.g);
    return b;
}

// The order matters: the links are placed from the exit button, the new-game button from the
// title, and the row from the new-game button. On an 800 x 480 screen the title is 213 high with
// its centre at 149, new game lands at y = 309 and the row at 417.
void MenuPrincipal::Construye(unsigned gen) {
    const float W = ancho_, H = alto_;
    // Title.
    const float hTitulo = H / 2.25f, wTitulo = hTitulo * 741.f / 329.f;
    titulo_ = plat::newImage(Menu_("titulo.png"), wTitulo, hTitulo);
    titulo_->x = W / 2;
    titulo_->y = hTitulo * 0.7f;
    titulo_->alpha = 0;
    titulo_->xScale = titulo_->yScale = 0;
    titulo_->name = "titulo";
    p_.stage.root().insert(titulo_);

    // Exit: a normal and a pressed image.
    {
        BotonMenu b;
        const float h = H / 8, w = h * 86.f / 73.f;
        b.g = plat::newGroup();
        b.release = plat::newImage(Menu_("exit.png"), w, h);
        b.press = plat::newImage(Menu_("exitpress.png"), w, h);
        b.press->visible = false;
        b.g->insert(b.release);
        b.g->insert(b.press);
        // The exit gets no posFinalX or posFinalY, so it is neither parked below the screen nor
        // flown in; this is its final place and only its alpha changes.
        b.g->x = w * 0.75f;
        b.g->y = h * 0.75f;
        b.g->alpha = 0;
        b.g->name = "botonSalir";
        // No enlargement on a press, against 1.25 for the others; this is the one button with a
        // pressed picture.
        b.zoom = 1;
        p_.stage.root().insert(b.g);
        botones_[static_cast<std::size_t>(Cual::Salir)] = std::move(b);
    }
    // A language change keeps the flag group through the teardown, and a second group must not be
    // laid over it.
    if (!grupoIdiomas_) CreaBanderas();
    if (!Constantes::OCULTA_SOCIAL) CreaSociales();

    // New game.
    const float hNueva = H / 5;
    auto nueva = CreaBoton("newgame.png", hNueva, 420.f / 168.f, kTextoNuevaPartida, 1.5f, false);
    nueva.posFinalX = W / 2;
    nueva.posFinalY = titulo_->y + hTitulo / 2 + hNueva / 1.8f;
    // Continue, credits and options in one row.
    const float hFila = H / 8;
    // On a first game the button is shown but dead: another picture, a centred label, an arrival
    // at alpha 0.75, and inactivo, which makes the tap handler swallow the press.
    auto cont = CreaBoton(primeraVez_ ? "disabled.png" : "boton.png", hFila, 233.f / 90.f, kTextoContinuar, 1,
                          !primeraVez_);
    if (primeraVez_) {
        cont.auxAlpha = kAlfaInactivo;
        cont.inactivo = true;
    }
    const float wFila = hFila * 233.f / 90.f;
    const float yFila = *nueva.posFinalY + hNueva / 2 + hFila;
    cont.posFinalX = (W / 2 - wTitulo / 2) + wFila / 4;
    cont.posFinalY = yFila;
    auto cred = CreaBoton("boton.png", hFila, 233.f / 90.f, kTextoCreditos, 1, true);
    cred.posFinalX = W / 2 - 0.12f * wFila;
    cred.posFinalY = yFila;
    auto opc = CreaBoton("boton.png", hFila, 233.f / 90.f, kTextoOpciones, 1, true);
    // Repeats the step from continue to credits, so the three are evenly spaced: at 800 x 480
    // their centres are about 199, 381 and 564.
    opc.posFinalX = *cred.posFinalX + (*cred.posFinalX - *cont.posFinalX);
    opc.posFinalY = yFila;
    // These indices must agree with Cual and with the order of kRetrasos; PreDestroy also relies
    // on 1 to 3 being the row and 0 the new-game button.
    botones_[0] = std::move(nueva);
    botones_[1] = std::move(cont);
    botones_[2] = std::move(cred);
    botones_[3] = std::move(opc);

    // Everything but the exit starts just below the screen.
    for (int i = 0; i < kNumBotones; ++i) {
        auto& b = botones_[static_cast<std::size_t>(i)];
        b.delay = kRetrasos[i];
        b.llegado = false;
        if (b.posFinalX) {
            b.g->x = *b.posFinalX;
            b.g->y = H + b.g->contentHeight() / 2;
        }
        // The tap handler sits on the button's picture; a press is always taken, so it never
        // reaches the scene, whether or not the button can act yet.
        b.release->onTap = [this, i](const plat::TapEvent&) {
            auto& bb = botones_[static_cast<std::size_t>(i)];
            if (bb.llegado && !bb.inactivo && touch_) Pulsa(bb);
            return true;
        };
    }
    botones_[0].accion = [this] {
        if (!primeraVez_) {
            // The copy keeps the background node alive for the confirmation, which receives it
            // once the rest of the menu has gone.
            auto f = fondo_;
            PreDestroy([this, f] { v_.ConfirmaNewGame(f); }, true, false);
        } else {
            NewGameConfirmado();
        }
    };
    botones_[1].accion = [this] {
        // The saved game is loaded after the teardown, not at the tap. Here the background goes
        // too, and the music with it.
        PreDestroy([this] { v_.PreInicioCapitulo(v_.LoadGame()); }, false, false);
    };
    // This window and the next two open over the menu's background, so it is kept and the music
    // plays on; the flags are removed.
    botones_[2].accion = [this] { PreDestroy([this] { v_.MuestraCreditos(); }, true, false); };
    botones_[3].accion = [this] { PreDestroy([this] { v_.CreaMenuSecundario(true); }, true, false); };
    botones_[4].accion = [this] { PreDestroy([this] { v_.ConfirmaSalirJuego(); }, true, false); };

    llegados_ = 0;
    p_.tweens.to(titulo_, {.xScale = 1.f, .yScale = 1.f, .alpha = 1.f},
                 {.time = kTituloApareceMs, .easing = plat::Easing::InOutExpo, .onComplete = [this, gen] {
                      if (gen != generacion_) return;
                      // Marks the language in use. On a first build the group is still
                      // transparent, so the jump in size is not seen; after a language change
                      // PulsaBandera has already brought the flag to this state.
                      if (auto sel = Bandera(static_cast<int>(v_.GetIdiomaSeleccionado()))) {
                          sel->xScale = sel->yScale = kEscalaBandera;
                          sel->alpha = 1;
                      }
                      p_.tweens.to(grupoIdiomas_, {.alpha = 1.f},
                                   {.time = kBanderasApareceMs, .delay = kBanderasRetrasoMs});
                      // The handles are kept because PreDestroy cancels these fades by handle; one
                      // still waiting out its delay would otherwise work against the fade-out.
                      if (fb_)
                          animFb_ = p_.tweens.to(fb_, {.alpha = 1.f},
                                                 {.time = kSocialApareceMs, .delay = kSocial1RetrasoMs});
                      if (tw_)
                          animTw_ = p_.tweens.to(tw_, {.alpha = 1.f},
                                                 {.time = kSocialApareceMs, .delay = kSocial2RetrasoMs});
                      for (int i = 0; i < kNumBotones; ++i) {
                          auto& b = botones_[static_cast<std::size_t>(i)];
                          plat::TweenTo destino{.alpha = b.auxAlpha.value_or(1.f)};
                          if (b.posFinalX) {
                              destino.x = *b.posFinalX;
                              destino.y = *b.posFinalY;
                          }
                          p_.tweens.to(b.g, destino,
                                       {.time = kBotonVuelaMs,
                                        .delay = b.delay,
                                        .easing = plat::Easing::OutExpo,
                                        .onComplete = [this, i, gen] {
                                            if (gen != generacion_) return;
                                            botones_[static_cast<std::size_t>(i)].llegado = true;
                                            // Counting arrivals makes the order of landing
                                            // irrelevant. With the present delays the exit is
                                            // last, 875 + 500 = 1375 ms after the title's zoom,
                                            // and that is when touch opens.
                                            if (++llegados_ == kNumBotones) touch_ = true;
                                        }});
                      }
                  }});
}

void MenuPrincipal::CreaBanderas() {
    grupoIdiomas_ = plat::newGroup();
    grupoIdiomas_->alpha = 0;
    grupoIdiomas_->name = "idiomas";
    // At a height of 480 a flag is 40 wide and the centres are 48 apart, the third at y = 144. The
    // selected flag grows to 52, so it overlaps its neighbours' edges slightly.
    const float lado = alto_ / 12;
    for (int i = 1; i <= NUM_IDIOMAS; ++i) {
        auto f = plat::newImage(Menu_(std::to_string(i) + ".png"), lado, lado);
        f->name = "idioma" + std::to_string(i);
        f->alpha = kAlfaBandera;
        f->x = ancho_ - lado / 1.35f;
        f->y = lado * 1.2f * static_cast<float>(i);
        f->onTap = [this, i](const plat::TapEvent&) {
            PulsaBandera(i);
            return true;
        };
        grupoIdiomas_->insert(f);
    }
    p_.stage.root().insert(grupoIdiomas_);
}

// Needs the exit button in place, as it hangs the links under it. At a height of 480 the exit's
// centre is at 45 and it is 60 high, so the first link goes to 45 + 60 + 24 = 129 and the second
// to about 194.
void MenuPrincipal::CreaSociales() {
    const auto& salir = botones_[static_cast<std::size_t>(Cual::Salir)];
    const float hSalir = salir.release->contentHeight();
    const float lado = alto_ / 10;
    fb_ = plat::newImage(Menu_("facebook.png"), lado, lado);
    fb_->name = "FB";
    fb_->x = salir.g->x;
    fb_->y = salir.g->y + hSalir + lado / 2;
    fb_->alpha = 0;
    tw_ = plat::newImage(Menu_("tw.png"), lado, lado);
    tw_->name = "TW";
    tw_->x = fb_->x;
    tw_->y = fb_->y + 1.35f * lado;
    tw_->alpha = 0;
    // The links answer whatever the menu is doing.
    fb_->onTap = [this](const plat::TapEvent&) {
        v_.AbreEnlace(Enlace::Social);
        return true;
    };
    tw_->onTap = [this](const plat::TapEvent&) {
        v_.AbreDireccion(v_.Texto(kTextoDireccionSocial2));
        return true;
    };
    p_.stage.root().insert(fb_);
    p_.stage.root().insert(tw_);
}

void MenuPrincipal::Pulsa(BotonMenu& b) {
    // Closed before the animation starts, so a second tap during it cannot start another action.
    touch_ = false;
    const unsigned gen = generacion_;
    // The action is copied into the callback because b refers to a slot of botones_ that Termina
    // empties.
    AnimaPulsacion(p_, b.g, b.zoom, b.press, b.release, [this, gen, accion = b.accion] {
        if (gen == generacion_ && accion) accion();
    });
}

void MenuPrincipal::PulsaBandera(int indice) {
    const int actual = static_cast<int>(v_.GetIdiomaSeleccionado());
    if (!touch_ || indice == actual) return;
    touch_ = false;
    auto viejo = Bandera(actual), nuevo = Bandera(indice);
    // Both tweens get their own copy of fin, so the count has to be shared. Without an old flag
    // only one tween runs, and the count starts at 1.
    auto pendientes = std::make_shared<int>(viejo ? 2 : 1);
    const unsigned gen = generacion_;
    auto fin = [this, pendientes, indice, gen] {
        if (--*pendientes > 0 || gen != generacion_) return;
        // The language changes only after both flags have finished, 300 ms after the tap, and
        // before the rebuild, which reads the labels again. Background and flags are kept, so
        // CargarMenu goes straight to Construye.
        v_.SetIdioma(static_cast<Idioma>(indice));
        PreDestroy([this] { CargarMenu(); }, true, true);
    };
    if (viejo)
        p_.tweens.to(viejo, {.xScale = 1.f, .yScale = 1.f, .alpha = kAlfaBandera},
                     {.time = kBanderaDeseleccionaMs, .easing = plat::Easing::OutExpo, .onComplete = fin});
    p_.tweens.to(nuevo, {.xScale = kEscalaBandera, .yScale = kEscalaBandera, .alpha = 1.f},
                 {.time = kBanderaSeleccionaMs, .easing = plat::Easing::OutExpo, .onComplete = fin});
}

// The stored data is erased at once, before the teardown animation; the new chapter begins when
// that has ended. It also works with the buttons already gone, since PreDestroy tests each piece
// for null.
void MenuPrincipal::NewGameConfirmado() {
    v_.BorraBBDD();
    PreDestroy([this] { v_.IniciarCapituloNuevo(); }, false, false);
}

// Raising the generation silences the callbacks of the build in progress, and gen is taken after
// it so that this teardown's own callbacks pass. A second call, or a CargarMenu, before the end
// replaces this one: its despues is then never run.
void MenuPrincipal::PreDestroy(std::function<void()> despues, bool mantenerFondo, bool mantenerIdiomas) {
    touch_ = false;
    const unsigned gen = ++generacion_;
    const float H = alto_;
    auto& tw = p_.tweens;
    auto& salir = botones_[static_cast<std::size_t>(Cual::Salir)];
    if (salir.g) {
        // A fly-in that is still running or waiting would pull the button back, so its tweens go
        // before the new one starts; the same holds for the pieces below.
        tw.cancelAll(salir.g.get());
        tw.to(salir.g, {.alpha = 0.f}, {.time = kSalidaFundeMs});
    }
    if (!mantenerIdiomas && grupoIdiomas_) {
        tw.cancelAll(grupoIdiomas_.get());
        tw.to(grupoIdiomas_, {.alpha = 0.f}, {.time = kSalidaFundeMs});
    }
    tw.cancel(animFb_);
    tw.cancel(animTw_);
    for (auto& s : {fb_, tw_})
        if (s) tw.to(s, {.alpha = 0.f}, {.time = kSalidaFundeMs});
    for (int i = 1; i <= 3; ++i) {
        auto& b = botones_[static_cast<std::size_t>(i)];
        if (!b.g) continue;
        tw.cancelAll(b.g.get());
        tw.to(b.g, {.y = H + b.g->contentHeight() / 2},
              {.time = kBotonesCaenMs, .easing = plat::Easing::OutExpo});
    }
    if (auto& n = botones_[0].g) {
        tw.cancelAll(n.get());
        // This fall would last 250 + 1250 = 1500 ms, longer than the teardown. Termina removes the
        // button on its way, when the easing has covered nearly all the distance.
        tw.to(n, {.y = H + n->contentHeight()},
              {.time = kNuevaCaeMs, .delay = kNuevaRetrasoMs, .easing = plat::Easing::OutExpo});
    }
    // Everything goes at once when the title and, unless kept, the background have gone.
    auto pendientes = std::make_shared<int>(0);
    auto fin = [this, gen, pendientes, mantenerFondo, mantenerIdiomas, despues] {
        if (--*pendientes > 0 || gen != generacion_) return;
        Termina(gen, mantenerFondo, mantenerIdiomas, despues);
    };
    if (titulo_) {
        ++*pendientes;
        tw.cancelAll(titulo_.get());
        tw.to(titulo_, {.y = -titulo_->contentHeight() / 2, .alpha = 0.f},
              {.time = kTituloSubeMs,
               .delay = kTituloRetrasoMs,
               .easing = plat::Easing::InOutExpo,
               .onComplete = fin});
    }
    // With both pieces leaving, the title's 950 ms decide; with the background alone the wait is
    // 850.
    if (!mantenerFondo && fondo_ && !fondo_->removed()) {
        ++*pendientes;
        tw.cancelAll(fondo_.get());
        tw.to(fondo_, {.alpha = 0.f}, {.time = kFondoFundeMs, .delay = kFondoRetrasoMs, .onComplete = fin});
    }
    if (*pendientes == 0) {
        // Torn down before the title came up: the same wait, so that callers see one timing.
        ++*pendientes;
        p_.timers.after(kDesmontajeMs, fin);
    }
}

void MenuPrincipal::Termina(unsigned, bool mantenerFondo, bool mantenerIdiomas,
                            const std::function<void()>& despues) {
    for (auto& b : botones_) {
        if (b.g) b.g->removeSelf();
        // An empty slot also drops the action and the arrival flag, so nothing of this build
        // carries over to the next.
        b = BotonMenu{};
    }
    if (!mantenerIdiomas) {
        if (grupoIdiomas_) grupoIdiomas_->removeSelf();
        grupoIdiomas_.reset();
    }
    // Goes through the addresses of the members, because reset has to clear the members and not
    // copies of them.
    for (auto* s : {&fb_, &tw_}) {
        if (*s) (*s)->removeSelf();
        s->reset();
    }
    if (titulo_) titulo_->removeSelf();
    titulo_.reset();
    if (!mantenerFondo) {
        if (fondo_) fondo_->removeSelf();
        fondo_.reset();
        // Music and background go together: a caller that keeps the background keeps the track
        // playing.
        v_.StopMusica("menu" + GetExtAudio());
    }
    presente_ = false;
    touch_ = false;
    log_.Linea("\nINFO: MENU BORRADO\n");
    // Comes last, after the state is cleared: despues may be CargarMenu, which sets presente_ to
    // true, and clearing it afterwards would undo that.
    if (despues) despues();
}

}  // namespace aventura
