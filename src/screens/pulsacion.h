// The one press animation shared by the buttons of the main menu, the windows and the metro
// map: the button swells, settles back, and only then does its action run.
#pragma once

#include <functional>
#include <memory>

#include "platform/platform.h"

namespace aventura {

struct Pulsacion {
    static constexpr double kCreceMs = 200;
    // The shrink waits one tick after the swell, so that the action never runs inside it.
    static constexpr double kPausaMs = 1;
    static constexpr double kEncogeMs = 300;
};

// Swells `boton` to `zoom`, calls `alSoltar` (a two-image button shows its normal image again)
// and shrinks it back to 1; then `accion` runs. Nothing runs if the button leaves the display
// meanwhile, since its tweens then stop without completing.
void AnimaPulsacion(plat::Platform& p, const std::shared_ptr<plat::Node>& boton, float zoom,
                    std::function<void()> alSoltar, std::function<void()> accion);

// The same for a two-image button: `pulsada` shows in place of `suelta` while it swells, and the
// normal image is back when it settles. Without a pressed image only the swell plays.
void AnimaPulsacion(plat::Platform& p, const std::shared_ptr<plat::Node>& boton, float zoom,
                    const std::shared_ptr<plat::Node>& pulsada, const std::shared_ptr<plat::Node>& suelta,
                    std::function<void()> accion);

// The base label size: 35 px on a 720 px high screen.
inline float TamanyoBaseTexto(float altoPantalla) {
    return 35.0f * altoPantalla / 720.0f;
}

}  // namespace aventura
