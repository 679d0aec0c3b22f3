/*
 * Answers each tap with a ring that grows and fades: the tap listener inserts an image, a tween
 * animates it, and the end of the tween removes it. ondas_ holds the rings still showing, so that
 * Scroll can move them with the camera.
 */
#include "core/efecto_pulsado.h"

namespace aventura {
namespace {
constexpr const char* kImagenOnda = "CursorTocar/tocar.png";
// On a 640-pixel-high screen the ring's full size is 64 * 2 = 128.
constexpr float kTamanyoReferencia = 64;  // on a 320-pixel-high screen
constexpr float kAltoReferencia = 320;
constexpr float kEscalaInicial = 0.4f;
constexpr float kAlphaInicial = 0.45f;
constexpr double kDuracionMs = 1000;
}  // namespace

EfectoPulsado::EfectoPulsado(plat::Platform& p, float altoPantalla)
    : p_(p), tam_(kTamanyoReferencia * (altoPantalla / kAltoReferencia)) {
    oyente_ = p_.stage.addTapListener([this](const plat::TapEvent& e) { return MuestraCursorTocar(e); });
}

EfectoPulsado::~EfectoPulsado() {
    p_.stage.removeListener(oyente_);
}

bool EfectoPulsado::MuestraCursorTocar(const plat::TapEvent& e) {
    auto onda = plat::newImage(kImagenOnda, tam_, tam_);
    onda->name = "onda";
    onda->x = e.x;
    onda->y = e.y;
    onda->xScale = onda->yScale = kEscalaInicial;
    onda->alpha = kAlphaInicial;
    p_.stage.root().insert(onda);
    ondas_.push_back(onda);
    plat::TweenParams tp;
    tp.time = kDuracionMs;
    // The callback holds this only weakly through vida_, so a tween that ends after the object is
    // gone returns without touching it.
    std::weak_ptr<int> vida = vida_;
    // Each ripple lives the same time, so the one whose tween ends is always the oldest.
    tp.onComplete = [this, vida] {
        if (vida.expired() || ondas_.empty()) return;
        ondas_.front()->removeSelf();
        ondas_.erase(ondas_.begin());
    };
    p_.tweens.to(onda, {.xScale = 1.0f, .yScale = 1.0f, .alpha = 0.0f}, tp);
    return true;
}

void EfectoPulsado::Scroll(float dx, float, float) {
    for (auto& o : ondas_) o->x += dx;
}

}  // namespace aventura
