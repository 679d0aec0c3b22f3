/*
 * Drives one frame, setting the clock before the timers and tweens that were built on it.
 */
#include "platform/platform.h"

namespace plat {

void tick(Platform& p, double nowMs) {
    p.clock.set(nowMs);
    p.timers.fireDue();
    p.tweens.update();
    p.stage.frame(nowMs);
    if (p.audio) p.audio->update(nowMs);
    // The first tick, with lastTickMs at -1, and a repeated time give no step.
    if (p.physics && p.physics->running() && p.lastTickMs >= 0 && nowMs > p.lastTickMs) {
        p.physics->step(nowMs - p.lastTickMs);
    }
    p.lastTickMs = nowMs;
}

}  // namespace plat
