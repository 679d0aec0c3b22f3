// The cinema: the queue that the dung clears, the cocktail for the projectionist, the monitors
// that tell how the film ends, and the projection room's door.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesCine(TablaGuiones& t) {
    // The dung shown to the front of the queue.
    t[112] = [](Verbos& v) { Habla(v, 172, IDs::COLA1); };
    // The dung shown to the last in the queue, who knows it once it has been used.
    t[113] = [](Verbos& v) { Habla(v, Evento(v, IDs::EVENTO_MOJON_USADO) ? 173 : 172, IDs::COLA3); };
    // A cocktail for the projectionist: he takes one, the first held in this order.
    t[114] = [](Verbos& v) {
        for (IDs coctel : {IDs::COCTEL_CASA, IDs::COCTEL_NORMAL, IDs::COCTEL_CARGADO, IDs::COCTEL_MORTAL,
                           IDs::COCTEL_EXPLOSIVO, IDs::COCTEL_CASI_MORTAL}) {
            if (Tiene(v, coctel)) {
                v.EliminaObjetoInv(coctel);
                break;
            }
        }
        v.ComienzaConversacion(174);
    };
    // Watching the monitors frees a talk with the queue: with the last in line once the front
    // has gone and the dung was used, else with the front of it.
    t[115] = [](Verbos& v) {
        Dice(v, 423);
        if (v.IsObjetoEscenarioBloqueado(IDs::COLA_CINE)) {
            if (Evento(v, IDs::EVENTO_MOJON_USADO))
                v.BloqueaObjeto(IDs::COLA3, false, INF_OBJ::HABLAR, false);
        } else {
            v.BloqueaObjeto(IDs::COLA_CINE, false, INF_OBJ::HABLAR, false);
        }
    };
    // The projection room's door, once locked, is only commented on.
    t[148] = [](Verbos& v) { v.MuestraTextoPJ(v.GetTextoIdm(301), true); };
}

}  // namespace aventura
