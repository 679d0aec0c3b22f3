// The bar: the olives and the television that needs a decoder.
#include "world/puzzles/guiones.h"

namespace aventura {
namespace {
constexpr double kAntesDeTarjetaMs = 1500;
constexpr double kTrasNegroMs = 2500;
}  // namespace

void GuionesBar(TablaGuiones& t) {
    // Looking at the olives gives the regular something to talk about.
    t[10] = [](Verbos& v) { v.SetDialogo(IDs::TIPO_SECUNDARIO, 13, true); };

    // The decoder on the bar's television: time passes behind a title card, and the barman
    // has a new topic.
    t[33] = [](Verbos& v) {
        TouchFuera(v);
        Dice(v, 347);
        Despues(v, kAntesDeTarjetaMs, [&v] {
            // The card gives touch back at its own end.
            v.CreaFundidoIngame(
                [&v] {
                    v.EliminaObjetoInv(IDs::DECODIFICADOR);
                    v.SetDialogo(IDs::BARMAN, 56, true);
                    Despues(v, kTrasNegroMs, [&v] { Dice(v, 348); });
                },
                v.Texto(349));
        });
    };
}

}  // namespace aventura
