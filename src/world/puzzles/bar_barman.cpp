// The bar: the decoder and the toy money shown to the barman, and the olives on the counter.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesBarBarman(TablaGuiones& t) {
    // The barman is asked about the decoder.
    t[118] = [](Verbos& v) { v.ComienzaConversacion(178); };
    // The toy money offered to the barman.
    t[141] = [](Verbos& v) { Habla(v, 197, IDs::BARMAN); };
    // The olives, taken, get their item name and description.
    t[143] = [](Verbos& v) {
        v.CambiaNombreObjeto(IDs::OLIVAS, 514);
        v.CambiaDescripcionObj(IDs::OLIVAS, 589);
    };
}

}  // namespace aventura
