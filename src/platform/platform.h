// Everything the game gets from its platform, in one place. The game owns no clock and no
// dice: time, input, randomness, the date and the language all come from here.
#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/physics.h"
#include "platform/stage.h"
#include "platform/time.h"

namespace plat {

// The game runs at 30 frames a second.
inline constexpr double kFrameMs = 1000.0 / 30.0;

struct Platform {
    Clock clock;
    Timers timers{clock};
    Tweens tweens{clock};
    Stage stage;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Physics> physics;
    std::unique_ptr<Device> device;
    // Time of the previous tick, from which physics takes its step; negative before the first.
    double lastTickMs = -1;
};

// The one frame tick the host calls: the clock moves to nowMs, then timers, tweens, sprites,
// frame listeners, audio and a physics step of the time since the previous tick.
void tick(Platform& p, double nowMs);

}  // namespace plat
