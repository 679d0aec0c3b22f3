// The kitchen's fridge and cupboard, their cheese and soap, and the rat.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesCocinaNevera(TablaGuiones& t) {
    // Opening the fridge: its light comes on, and the cheese shows until it has been taken.
    t[100] = [](Verbos& v) {
        Cambia(v, IDs::PUERTA_NEVERA_CERRADA, IDs::PUERTA_NEVERA);
        // The light follows the door whether or not the cheese is still inside; the scene build
        // links it to the open door in the same way.
        v.BloqueaEfecto(IDs::LUZ_NEVERA, false);
        if (!Evento(v, IDs::EVENTO_QUESO_COGIDO)) {
            v.BloqueaObjeto(IDs::QUESO, false);
            Dice(v, 418);
        }
    };
    // Closing the fridge puts its light out and hides the cheese still inside.
    t[101] = [](Verbos& v) {
        Cambia(v, IDs::PUERTA_NEVERA, IDs::PUERTA_NEVERA_CERRADA);
        if (!Evento(v, IDs::EVENTO_QUESO_COGIDO)) v.BloqueaObjeto(IDs::QUESO, true);
        v.BloqueaEfecto(IDs::LUZ_NEVERA, true);
    };
    // The cheese is out of the fridge for good.
    t[102] = [](Verbos& v) { v.SetEvento(IDs::EVENTO_QUESO_COGIDO, true); };
    // Looking into the open fridge, with or without the cheese.
    t[103] = [](Verbos& v) { Dice(v, Evento(v, IDs::EVENTO_QUESO_COGIDO) ? 419 : 420); };
    // Opening the cupboard shows the tea and, until it has been taken, the soap.
    t[104] = [](Verbos& v) {
        Cambia(v, IDs::PUERTA_ARMARIO, IDs::PUERTA_ARMARIO_ABIERTA);
        v.BloqueaObjeto(IDs::MONTON_TE, false);
        if (!Evento(v, IDs::EVENTO_JABON_COGIDO)) v.BloqueaObjeto(IDs::JABON, false);
    };
    // Closing the cupboard hides what is inside.
    t[105] = [](Verbos& v) {
        v.BloqueaObjeto(IDs::PUERTA_ARMARIO, false);
        v.BloqueaObjeto(IDs::PUERTA_ARMARIO_ABIERTA, true);
        v.BloqueaObjeto(IDs::MONTON_TE, true);
        if (!Evento(v, IDs::EVENTO_JABON_COGIDO)) v.BloqueaObjeto(IDs::JABON, true);
    };
    // The soap is out of the cupboard for good.
    t[106] = [](Verbos& v) { v.SetEvento(IDs::EVENTO_JABON_COGIDO, true); };
    // A plain rat on the baited plates is not what the plan needs.
    t[121] = [](Verbos& v) { Dice(v, 427); };
    // The caught rat gets the description it has as an item.
    t[150] = [](Verbos& v) { v.CambiaDescripcionObj(IDs::RATA, 123); };
}

}  // namespace aventura
