// The camera shown to people who will not pose for it.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesCamaraFotos(TablaGuiones& t) {
    // The policeman in the street.
    t[128] = [](Verbos& v) { Dice(v, 465); };
    // The barman.
    t[129] = [](Verbos& v) { Dice(v, 466); };
    // The cigarette seller in the bar.
    t[130] = [](Verbos& v) { Dice(v, 467); };
    // The girlfriend in the office corridor.
    t[131] = [](Verbos& v) { Dice(v, 468); };
    // Catalina in the alley.
    t[132] = [](Verbos& v) { Dice(v, 469); };
}

}  // namespace aventura
