// The beach bar: Larry and his gifts, the job offer on the wall, and the bar staff who want
// nothing to do with what the hero carries.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesPlaya2(TablaGuiones& t) {
    // Flowers for Larry: the first gift is kept by him, later ones only restart the talk.
    t[78] = [](Verbos& v) {
        if (!Evento(v, IDs::EVENTO_PRIMER_OBJ_LARRY)) v.EliminaObjetoInv(IDs::FLORES);
        Habla(v, 111, IDs::LARRY);
    };
    // The poem for Larry, on the same terms as the flowers.
    t[79] = [](Verbos& v) {
        if (!Evento(v, IDs::EVENTO_PRIMER_OBJ_LARRY)) v.EliminaObjetoInv(IDs::POEMA);
        Habla(v, 111, IDs::LARRY);
    };
    // Reading the job offer counts only while the hero has no uniform yet.
    t[81] = [](Verbos& v) {
        if (!Tiene(v, IDs::UNIFORME)) v.SetEvento(IDs::EVENTO_OFERTA_MIRADA, true);
    };
    // George's card means nothing to the barman.
    t[92] = [](Verbos& v) { Dice(v, 414); };
    // The waitress will not take the flowers.
    t[134] = [](Verbos& v) { Dice(v, 484); };
    // George will not take his own card back.
    t[145] = [](Verbos& v) { Dice(v, 521); };
}

}  // namespace aventura
