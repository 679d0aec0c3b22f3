#include "screens/menu_principal.h"

#include <algorithm>

#include "core/motor.h"
#include "core/verbos.h"

namespace aventura {
namespace {

std::string Menu_(const char* archivo) {
    return std::string(Constantes::MENU) + archivo;
}

// Labels are sized from a base of 35 px on a 720 px high screen.
constexpr float kBaseTexto = 35.0f / 720.0f;
constexpr const char* kFuente = "Bangers";

}  // namespace

MenuPrincipal::MenuPrincipal(plat::Platform& p, Verbos& v, Registro& log, float anchoPantalla,
                             float altoPantalla)
    : p_(p), v_(v), log_(log), ancho_(anchoPantalla), alto_(altoPantalla) {}

MenuPrincipal::~MenuPrincipal() {
    for (auto n :
         std::initializer_list<std::shared_ptr<plat::Node>>{fondo_, titulo_, nuevaPartida_, continuar_})
        if (n) n->removeSelf();
}

void MenuPrincipal::CargarLogo() {
    if (Constantes::DEBUG) {
        CargarMenu();
        return;
    }
    // Covers the screen at 800:480.
    float w = alto_ * 800.f / 480.f, h = alto_;
    if (w < ancho_) {
        w = ancho_;
        h = ancho_ * 480.f / 800.f;
    }
    auto logo = plat::newImage(Menu_("logo.jpg"), w, h);
    logo->x = ancho_ / 2;
    logo->y = alto_ / 2;
    logo->alpha = 0;
    p_.stage.root().insert(logo);
    std::weak_ptr<int> vivo = vida_;
    p_.tweens.to(logo, {.alpha = 1.f}, {.time = kLogoApareceMs, .onComplete = [this, logo, vivo] {
                                            p_.tweens.to(logo, {.alpha = 0.f},
                                                         {.time = kLogoDesapareceMs,
                                                          .delay = kLogoQuedaMs,
                                                          .onComplete = [this, logo, vivo] {
                                                              logo->removeSelf();
                                                              if (!vivo.expired()) CargarMenu();
                                                          }});
                                        }});
}

std::shared_ptr<plat::Group> MenuPrincipal::Boton(const std::string& imagen, float alto, float proporcion,
                                                  int idTexto, float escalaTexto) {
    auto g = plat::newGroup();
    auto img = plat::newImage(Menu_(imagen.c_str()), alto * proporcion, alto);
    g->insert(img);
    auto t = plat::newText(v_.Texto(idTexto), kFuente, kBaseTexto * alto_ * escalaTexto);
    t->align = plat::TextAlign::Center;
    t->y = -alto * 0.1f;
    g->insert(t);
    g->name = v_.Texto(idTexto);
    p_.stage.root().insert(g);
    return g;
}

void MenuPrincipal::CargarMenu() {
    presente_ = true;
    v_.ReproduceMusica("menu" + GetExtAudio(), kBuclesMusica);
    primeraVez_ = v_.IsPrimeraVezJuego();
    if (!fondo_) {
        fondo_ = plat::newImage(Menu_("title_bg.jpg"), ancho_, alto_);
        fondo_->x = ancho_ / 2;
        fondo_->y = alto_ / 2;
        p_.stage.root().insert(fondo_);
    }
    const float hTitulo = alto_ / 2.25f;
    titulo_ = plat::newImage(Menu_("titulo.png"), hTitulo * 741.f / 329.f, hTitulo);
    titulo_->x = ancho_ / 2;
    titulo_->y = hTitulo * 0.7f;
    p_.stage.root().insert(titulo_);

    const float hNueva = alto_ / 5;
    nuevaPartida_ = Boton("newgame.png", hNueva, 420.f / 168.f, kTextoNuevaPartida, 1.5f);
    nuevaPartida_->x = ancho_ / 2;
    nuevaPartida_->y = titulo_->y + hTitulo / 2 + hNueva / 1.8f;
    nuevaPartida_->children().front()->onTap = [this](const plat::TapEvent&) {
        if (touch_) NuevaPartida();
        return true;
    };

    const float hCont = alto_ / 8;
    continuar_ = Boton(primeraVez_ ? "disabled.png" : "boton.png", hCont, 233.f / 90.f, kTextoContinuar, 1);
    continuar_->x = ancho_ / 2;
    continuar_->y = nuevaPartida_->y + hNueva / 2 + hCont;
    if (primeraVez_) continuar_->alpha = kAlfaInactivo;
    continuar_->children().front()->onTap = [this](const plat::TapEvent&) {
        if (touch_ && !primeraVez_) Continuar();
        return true;
    };
    touch_ = true;
}

void MenuPrincipal::NuevaPartida() {
    touch_ = false;
    if (!primeraVez_) {
        auto fondo = fondo_;
        PreDestroy([this, fondo] { v_.ConfirmaNewGame(fondo); }, true, false);
        return;
    }
    v_.BorraBBDD();
    PreDestroy([this] { v_.IniciarCapituloNuevo(); }, false, false);
}

void MenuPrincipal::Continuar() {
    touch_ = false;
    PreDestroy([this] { v_.PreInicioCapitulo(v_.LoadGame()); }, false, false);
}

void MenuPrincipal::PreDestroy(std::function<void()> despues, bool mantenerFondo, bool) {
    touch_ = false;
    for (auto* n : {&nuevaPartida_, &continuar_}) {
        if (*n) (*n)->removeSelf();
        n->reset();
    }
    if (titulo_) titulo_->removeSelf();
    titulo_.reset();
    if (!mantenerFondo) {
        if (fondo_) fondo_->removeSelf();
        fondo_.reset();
        v_.StopMusica("menu" + GetExtAudio());
    }
    presente_ = false;
    log_.Linea("\nINFO: MENU BORRADO\n");
    // What follows runs outside the tap that asked for it.
    std::weak_ptr<int> vivo = vida_;
    p_.timers.after(1, [vivo, despues = std::move(despues)] {
        if (!vivo.expired() && despues) despues();
    });
}

}  // namespace aventura
