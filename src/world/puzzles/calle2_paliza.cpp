// The second street, where the thug waits for the hero.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesCalle2Paliza(TablaGuiones& t) {
    // Arriving in the street, the thug steps up; touch stays off until the talk gives it back.
    t[125] = [](Verbos& v) {
        TouchFuera(v);
        Habla(v, 185, IDs::WARRIO_PALIZA);
    };
}

}  // namespace aventura
