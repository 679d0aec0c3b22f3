// The landing outside the flat: the landlady's mop and the detective.
#include "world/puzzles/guiones.h"

namespace aventura {
namespace {
constexpr double kGestoCogerMs = 850;
}  // namespace

void GuionesRellano(TablaGuiones& t) {
    // The mop can only be taken while the landlady is not looking.
    t[23] = [](Verbos& v) {
        if (v.IsNpcEnEscenario(IDs::VIEJA)) {
            Habla(v, 48, IDs::VIEJA);
            return;
        }
        TouchFuera(v);
        v.AnimCoger(v.GetObjetoEscenario(IDs::FREGONA));
        Despues(v, kGestoCogerMs, [&v] {
            v.BloqueaObjeto(IDs::FREGONA, false, INF_OBJ::COGER, false);
            Coge(v, IDs::FREGONA);
            Dice(v, 335);
            TouchDentro(v);
        });
    };

    // Tequila loosens the detective's tongue.
    t[31] = [](Verbos& v) {
        v.EliminaObjetoInv(IDs::TEQUILA);
        Habla(v, 54, IDs::DETECTIVE);
    };
}

}  // namespace aventura
