// The credits: one block of ten titled sections of names, scrolled by hand on the credits
// screen and rolled up the screen at the end of the story before the main menu returns.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/registro.h"
#include "core/servicios.h"
#include "platform/platform.h"

namespace aventura {

class Verbos;

struct SeccionCreditos {
    int titulo;  // general text id
    std::vector<const char*> persona;
};

class CreditosJuego final : public TextoCreditos {
  public:
    static constexpr double kApareceMs = 500, kPausaMs = 1000;
    // The roll takes this long on a 480 px high screen, whatever the block's height.
    static constexpr double kSubidaMsA480 = 12000;

    CreditosJuego(plat::Platform& p, Verbos& v, Registro& log, float anchoPantalla, float altoPantalla);
    ~CreditosJuego() override;

    // The block in black.
    std::shared_ptr<plat::Group> GetTextoCreditos() override { return GetTextoCreditos({0, 0, 0, 255}); }
    std::shared_ptr<plat::Group> GetTextoCreditos(plat::Color color);
    void IniciaCreditosAutomaticos() override;

    static const std::array<SeccionCreditos, 10>& Secciones();
    // The rolling block, while it rolls.
    const std::shared_ptr<plat::Group>& Rodillo() const { return rodillo_; }

  private:
    plat::Platform& p_;
    Verbos& v_;
    Registro& log_;
    float ancho_, alto_;
    std::shared_ptr<plat::Group> rodillo_;
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

}  // namespace aventura
