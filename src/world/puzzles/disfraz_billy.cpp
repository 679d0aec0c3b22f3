// Billy's disguise: the joke nose that does not go onto a bare bowl.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesDisfrazBilly(TablaGuiones& t) {
    // The nose and a bowl without glue.
    t[137] = [](Verbos& v) { Dice(v, 515); };
    // The nose and the glue on their own.
    t[138] = [](Verbos& v) { Dice(v, 516); };
}

}  // namespace aventura
