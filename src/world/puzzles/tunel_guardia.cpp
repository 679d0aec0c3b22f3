// The sewer tunnel's guard: knocked out by the fishing rod, robbed of his card, and awake
// again the next time the hero comes by.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesTunelGuardia(TablaGuiones& t) {
    // The card lifted from the knocked-out guard: the saved tunnel has him standing again at
    // the next visit, with something new to say; the scene on screen stays as it is.
    t[109] = [](Verbos& v) {
        Dice(v, 422);
        v.BloqueaObjetoEnBBDD(IDs::GUARDIA, true, false);
        v.BloqueaObjetoEnBBDD(IDs::GUARDIA_TIRADO, true, true);
        v.SetDialogoFromMem(IDs::GUARDIA, 151, true);
    };
    // After the fishing comic: the guard lies on the floor with his card in reach, the sleeping
    // figure is gone and the rod is spent; once.
    t[119] = [](Verbos& v) {
        v.BloqueaObjeto(IDs::CARNET_BOLSILLO_GUARDIA, true);
        v.BloqueaObjeto(IDs::CARNET_MALOTE, false);
        v.BloqueaObjeto(IDs::GUARDIA, true);
        v.BloqueaNPC(IDs::GUARDIA, true);
        v.BloqueaObjeto(IDs::GUARDIA_TIRADO, false);
        v.BloqueaNPC(IDs::GUARDIA_TIRADO, false);
        v.BloqueaNPC(IDs::ANIM_DORMIDO, true);
        v.EliminaObjetoInv(IDs::CANYA_PESCAR);
        v.BorraCombCargaEscenario();
    };
}

}  // namespace aventura
