// The thugs' hideout: the boss who greets the hero, the key in the sofa and the cell door.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesGuarida(TablaGuiones& t) {
    // Brought to the hideout after the comic, the boss speaks first.
    t[110] = [](Verbos& v) { Habla(v, 162, IDs::JEFAZO_MALOTE); };
    // Searching the sofa cushion turns up the hidden key.
    t[139] = [](Verbos& v) {
        Dice(v, 517);
        Cambia(v, IDs::COJIN_SOFA, IDs::LLAVE_ESCONDIDA);
    };
    // The hidden key opens the cell from outside.
    t[140] = [](Verbos& v) { v.PreCambiarNivel("Celda"); };
}

}  // namespace aventura
