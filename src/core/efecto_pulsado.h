// The tap ripple: a short ring wherever a tap lands that no display object takes, in every
// screen of the game, menus and comics included.
#pragma once

#include <memory>
#include <vector>

#include "platform/platform.h"

namespace aventura {

class EfectoPulsado {
  public:
    // Registers its own screen-wide tap handler for as long as it lives; the platform must
    // outlive it. The ripple's size follows the screen height.
    EfectoPulsado(plat::Platform& p, float altoPantalla);
    ~EfectoPulsado();
    EfectoPulsado(const EfectoPulsado&) = delete;
    EfectoPulsado& operator=(const EfectoPulsado&) = delete;

    // Shows one ripple centred on the tap. Answers true; the other screen-wide handlers still
    // get the tap.
    bool MuestraCursorTocar(const plat::TapEvent& e);
    // Follows the camera; only the horizontal movement is used.
    void Scroll(float dx, float dy, float escala);

    const std::vector<std::shared_ptr<plat::Image>>& Ondas() const { return ondas_; }
    float Tamanyo() const { return tam_; }

  private:
    plat::Platform& p_;
    float tam_;
    std::vector<std::shared_ptr<plat::Image>> ondas_;  // oldest first
    plat::ListenerHandle oyente_;
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

}  // namespace aventura
