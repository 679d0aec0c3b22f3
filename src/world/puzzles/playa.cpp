// The beach at the edge of the rich zone: its guard, the shot executive and the cocktail.
#include "world/puzzles/guiones.h"

namespace aventura {
namespace {
constexpr double kAntesDelGuardiaMs = 2000;
}  // namespace

void GuionesPlaya(TablaGuiones& t) {
    // Landing on the beach: a moment later the guard comes over. His conversation takes touch.
    t[71] = [](Verbos& v) {
        v.HabilitaTouchJuego(false);
        Despues(v, kAntesDelGuardiaMs, [&v] { Habla(v, 100, IDs::GUARDIA_ZONA_RICA); });
    };

    // The shot executive's VIP citizen card.
    t[73] = [](Verbos& v) {
        if (Tiene(v, IDs::TARJETA_CIUDADANO_VIP)) {
            Dice(v, 273);
            return;
        }
        // Once searched the executive is inert: the card must fit before he is.
        if (!HayHueco(v)) return;
        Inerte(v, IDs::EJECUTIVO_ACRIBILLADO);
        v.BloqueaObjeto(IDs::EJECUTIVO_ACRIBILLADO_SAQUEADO, false);
        Coge(v, IDs::TARJETA_CIUDADANO_VIP);
    };

    // The VIP card for the guard.
    t[74] = [](Verbos& v) { Habla(v, 102, IDs::GUARDIA_ZONA_RICA); };

    // Looking at the guard, before and after he lets people through.
    t[75] = [](Verbos& v) { Dice(v, 400); };
    t[76] = [](Verbos& v) { Dice(v, 401); };

    // Tasting the house cocktail opens the second question of conversation 105.
    t[77] = [](Verbos& v) {
        v.EliminaObjetoInv(IDs::COCTEL_CASA);
        Dice(v, 402);
        v.SetEvento(IDs::EVENTO_COCTEL_PROBADO);
        v.SetBloqueoPregunta(105, 2, false);
    };
}

}  // namespace aventura
