// The alley behind the bar: Catalina and the live cable under the street light.
#include "world/puzzles/guiones.h"

namespace aventura {
namespace {
constexpr double kChispazoMs = 1500;
constexpr double kTrasApagarMs = 500;
}  // namespace

void GuionesCallejon(TablaGuiones& t) {
    // The physics book for Catalina.
    t[22] = [](Verbos& v) { Habla(v, 36, IDs::CATALINA); };

    // With rubber gloves he pulls the cable out; the street light sputters and dies.
    t[25] = [](Verbos& v) {
        if (Tiene(v, IDs::CABLE)) {
            Dice(v, 337);
            return;
        }
        TouchFuera(v);
        Coge(v, IDs::CABLE);
        v.ActivaEfectoFade(IDs::LUZ_CALLEJON, IDs::EFECTO_PARPADEO_ESTATICO);
        Despues(v, kChispazoMs, [&v] {
            v.BloqueaEfecto(IDs::LUZ_CALLEJON, true);
            Despues(v, kTrasApagarMs, [&v] {
                Dice(v, 336);
                TouchDentro(v);
            });
        });
    };
}

}  // namespace aventura
