// The metro platform's toolbox, which hides the crowbar.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesMetroHerramientas(TablaGuiones& t) {
    // Looking into the toolbox turns up the crowbar.
    t[107] = [](Verbos& v) { Cambia(v, IDs::CAJA_HERRAMIENTAS, IDs::PALANQUETA); };
}

}  // namespace aventura
