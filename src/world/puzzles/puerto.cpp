// The harbour: the seller who wants money, the fishing rod made of a mop, a cable and a hook,
// and the pirate's way to the rich zone.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesPuerto(TablaGuiones& t) {
    // The play money for the harbour seller.
    t[24] = [](Verbos& v) { Habla(v, 150, IDs::VENDEDOR_PUERTO); };

    // The cable tied to the mop.
    t[26] = [](Verbos& v) {
        v.EliminaObjetoInv(IDs::FREGONA);
        v.EliminaObjetoInv(IDs::CABLE);
        v.CreaObjetoInventario(IDs::FREGONA_CON_CABLE, ImagenInv("fregona_cable.png"), 338, {IDs::ANZUELO},
                               {28}, 339);
    };

    // The cable tied to the hook.
    t[27] = [](Verbos& v) {
        v.EliminaObjetoInv(IDs::ANZUELO);
        v.EliminaObjetoInv(IDs::CABLE);
        v.CreaObjetoInventario(IDs::ANZUELO_CON_CABLE, ImagenInv("anzuelo_cable.png"), 340, {IDs::FREGONA},
                               {28}, 341);
    };

    // The last piece in place: a fishing rod, whichever half was built first.
    t[28] = [](Verbos& v) {
        if (Tiene(v, IDs::ANZUELO_CON_CABLE)) {
            v.EliminaObjetoInv(IDs::ANZUELO_CON_CABLE);
            v.EliminaObjetoInv(IDs::FREGONA);
        } else {
            v.EliminaObjetoInv(IDs::FREGONA_CON_CABLE);
            v.EliminaObjetoInv(IDs::ANZUELO);
        }
        v.CreaObjetoInventario(IDs::CANYA_PESCAR, ImagenInv("canya_pescar_inv.png"), 342, {}, {}, 343);
    };

    // The new CD for the pirate, once the escape is planned.
    t[69] = [](Verbos& v) {
        if (Evento(v, IDs::EVENTO_ESCAPAR_A_ZONA_RICA)) {
            Habla(v, 97, IDs::PIRATA);
        } else {
            Dice(v, 399);
        }
    };
}

}  // namespace aventura
