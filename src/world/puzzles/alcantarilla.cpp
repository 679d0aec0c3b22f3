// The sewer tunnel and its guard: the fishing rod, the gang member's card and its forged
// photo, and the gang's den beyond.
#include "world/puzzles/guiones.h"

namespace aventura {
namespace {
constexpr double kAntesDelComicMs = 1500;
}  // namespace

void GuionesAlcantarilla(TablaGuiones& t) {
    // Fishing the card out of the guard's pocket: the comic tells how it goes.
    t[29] = [](Verbos& v) {
        TouchFuera(v);
        Dice(v, 344);
        Despues(v, kAntesDelComicMs,
                [&v] { v.LanzaComic(9, std::nullopt, [&v] { v.SetCombCargaEscenario(119); }); });
    };

    // The card as it is, with someone else's face, for the guard.
    t[30] = [](Verbos& v) { Dice(v, 345); };

    // Cutting the face out of the photo.
    t[51] = [](Verbos& v) {
        Dice(v, 371);
        v.EliminaObjetoInv(IDs::FOTO);
        v.CreaObjetoInventario(IDs::FOTO_RECORTADA, ImagenInv("foto_recortada_inv.png"), 372, {IDs::CHICLES},
                               {46}, 373);
    };

    // Chewing gum on the cut-out face: ready to stick.
    t[46] = [](Verbos& v) {
        Dice(v, 363);
        v.EliminaObjetoInv(IDs::CHICLES);
        v.EliminaObjetoInv(IDs::FOTO_RECORTADA);
        v.CreaObjetoInventario(IDs::FOTO_RECORTADA_CHICLE, ImagenInv("foto_recortada_chicle_inv.png"), 364,
                               {IDs::CARNET_MALOTE}, {50}, 365);
    };

    // Chewing gum on the whole photo, or on the card itself: not like that.
    t[47] = [](Verbos& v) { Dice(v, 366); };
    t[48] = [](Verbos& v) { Dice(v, 367); };

    // The sticky face on the gang member's card: a forged card.
    t[50] = [](Verbos& v) {
        Dice(v, 368);
        v.EliminaObjetoInv(IDs::CARNET_MALOTE);
        v.EliminaObjetoInv(IDs::FOTO_RECORTADA_CHICLE);
        v.CreaObjetoInventario(IDs::CARNET_MALOTE_FALSO, ImagenInv("carnet_falseado_inv.png"), 369, {}, {},
                               370);
    };

    // The forged card for the guard.
    t[49] = [](Verbos& v) { Habla(v, 63, IDs::GUARDIA); };

    // Arriving at the den: the boss introduces himself the first time, and talks business later.
    t[72] = [](Verbos& v) {
        if (Evento(v, IDs::EVENTO_PRIMERA_CONV_MAFIOSO)) {
            Habla(v, 196, IDs::JEFAZO_MALOTE);
            return;
        }
        Habla(v, 156, IDs::JEFAZO_MALOTE);
        v.SetEvento(IDs::EVENTO_PRIMERA_CONV_MAFIOSO);
    };
}

}  // namespace aventura
