/*
 * Plays a button press as two tweens joined by a timer: swell, a 1 ms wait, the release callback,
 * shrink, then the action. The two-image form only swaps the pictures and leaves the rest to the
 * first form.
 */
#include "screens/pulsacion.h"

namespace aventura {

void AnimaPulsacion(plat::Platform& p, const std::shared_ptr<plat::Node>& boton, float zoom,
                    std::function<void()> alSoltar, std::function<void()> accion) {
    // Held weakly so that these callbacks do not keep a removed button alive.
    std::weak_ptr<plat::Node> debil = boton;
    auto* pp = &p;
    p.tweens.to(
        boton, {.xScale = zoom, .yScale = zoom},
        {.time = Pulsacion::kCreceMs,
         .easing = plat::Easing::InOutExpo,
         .onComplete = [pp, debil, alSoltar = std::move(alSoltar), accion = std::move(accion)] {
             pp->timers.after(Pulsacion::kPausaMs, [pp, debil, alSoltar, accion] {
                 auto b = debil.lock();
                 // Tested after the wait, since the button can go between the end of the swell and
                 // this tick.
                 if (!b || b->removed()) return;
                 if (alSoltar) alSoltar();
                 pp->tweens.to(
                     b, {.xScale = 1.f, .yScale = 1.f},
                     {.time = Pulsacion::kEncogeMs, .easing = plat::Easing::OutExpo, .onComplete = [accion] {
                          if (accion) accion();
                      }});
             });
         }});
}

void AnimaPulsacion(plat::Platform& p, const std::shared_ptr<plat::Node>& boton, float zoom,
                    const std::shared_ptr<plat::Node>& pulsada, const std::shared_ptr<plat::Node>& suelta,
                    std::function<void()> accion) {
    // Without a pressed image `suelta` is left alone, so the button does not go blank.
    if (pulsada) {
        pulsada->visible = true;
        if (suelta) suelta->visible = false;
    }
    AnimaPulsacion(
        p, boton, zoom,
        [pulsada, suelta] {
            if (!pulsada) return;
            pulsada->visible = false;
            if (suelta) suelta->visible = true;
        },
        std::move(accion));
}

}  // namespace aventura
