// The office, later in the story: the locked computer, the return from the office comic, the
// water cup, the tea bag and the remarks for items that fit nothing there.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesOficinaPcVasos(TablaGuiones& t) {
    // Trying the locked computer is remembered.
    t[95] = [](Verbos& v) {
        Dice(v, 417);
        v.SetEvento(IDs::EVENTO_USADO_PC_BLOQUEADO, true);
    };
    // Back at the desk after the office comic: one remark, once.
    t[117] = [](Verbos& v) {
        Dice(v, 424);
        v.BorraCombCargaEscenario();
    };
    // The tea bag and the cup of water do not go together.
    t[126] = [](Verbos& v) { Dice(v, 462); };
    // The hero drinks the cup of water.
    t[127] = [](Verbos& v) {
        Dice(v, 463);
        v.EliminaObjetoInv(IDs::VASO_CON_AGUA);
    };
    // A tea bag does not go into the coffee machine.
    t[133] = [](Verbos& v) { Dice(v, 482); };
    // The thug's card and the photo do not go together as they are.
    t[142] = [](Verbos& v) { Dice(v, 518); };
}

}  // namespace aventura
