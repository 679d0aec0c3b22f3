// The alley's live cable, which scissors will not cut.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesCallejonTijeras(TablaGuiones& t) {
    // Scissors on the cable: one remark on the wire still hanging, another once it is held.
    t[120] = [](Verbos& v) { Dice(v, Tiene(v, IDs::CABLE) ? 426 : 425); };
}

}  // namespace aventura
