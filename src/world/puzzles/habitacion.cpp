// The protagonist's room: the landlady's card, the bin, the junk and the flatmate's computer.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesHabitacion(TablaGuiones& t) {
    // The landlady's card on the phone: her number goes into the contacts.
    t[1] = [](Verbos& v) {
        v.CreaContactoMovil(v.Texto(69), IDs::VIEJA, 4, false);
        v.EliminaObjetoInv(IDs::TARJETA_VISITA);
        Dice(v, 317);
    };

    // Rummaging in the bin turns up a metro ticket; the bin is done with.
    t[13] = [](Verbos& v) {
        v.BloqueaObjeto(IDs::PAPELERA, false, INF_OBJ::MIRAR, true);
        v.BloqueaObjeto(IDs::PAPELERA, true);
        v.BloqueaObjeto(IDs::BILLETE_METRO, false);
        Dice(v, 326);
    };

    // The bin again, once emptied.
    t[14] = [](Verbos& v) { Dice(v, 327); };

    // The new CD in the flatmate's computer: the comic of the escape, and the room left for it.
    t[19] = [](Verbos& v) {
        v.LanzaComic(12, std::nullopt, [&v] {
            v.SetEvento(IDs::EVENTO_ESCAPAR_A_ZONA_RICA);
            v.BloqueaObjetoEnBBDD(IDs::PC_MAX_SINCD, true, true);
            v.BloqueaObjetoEnBBDD(IDs::PC_MAX, true, false);
            v.BloqueaObjetoEnBBDD(IDs::METRO, true, true);
            v.BloqueaObjetoEnBBDD(IDs::METRO_FIN, true, false);
            v.SetCombCargaEscenario(144);
        });
    };

    // Once he knows about the decoder, he finds it among the junk.
    t[32] = [](Verbos& v) {
        if (!Evento(v, IDs::EVENTO_DECODIFICADOR)) return;
        // The decoder cannot be taken on its own: the junk keeps it until there is room.
        if (!HayHueco(v)) return;
        Dice(v, 346);
        Revela(v, IDs::DECODIFICADOR);
        v.BloqueaObjeto(IDs::TRASTOS, true);
    };
}

}  // namespace aventura
