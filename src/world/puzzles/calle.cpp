// The streets: the parked car and the bank's exit.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesCalle(TablaGuiones& t) {
    // A crowbar on the car, right in front of the policeman.
    t[35] = [](Verbos& v) { Habla(v, 179, IDs::POLI); };

    // The bank's door lets him out only once the bank has been robbed.
    t[64] = [](Verbos& v) {
        if (Evento(v, IDs::EVENTO_BANCO_ATRACADO)) {
            v.PreCambiarNivel("Calle2");
        } else {
            Dice(v, 392);
        }
    };

    // Looking at and using the car: with a camera in hand he has other ideas.
    t[66] = [](Verbos& v) { Dice(v, Tiene(v, IDs::CAMARA_FOTOS) ? 394 : 395); };
    t[67] = [](Verbos& v) { Dice(v, Tiene(v, IDs::CAMARA_FOTOS) ? 396 : 397); };
}

}  // namespace aventura
