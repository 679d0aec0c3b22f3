// The rich quarter's balcony: popcorn eaten or smeared on the railing, and the push that sends
// the would-be suicide over it and changes who stands in the square below.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesCiudadRica(TablaGuiones& t) {
    // The hero eats the plain popcorn.
    t[85] = [](Verbos& v) {
        v.EliminaObjetoInv(IDs::PALOMITAS);
        Dice(v, 405);
    };
    // The hero eats the buttered popcorn.
    t[86] = [](Verbos& v) {
        v.EliminaObjetoInv(IDs::PALOMITAS_MANTEQUILLA);
        Dice(v, 406);
    };
    // Buttered popcorn greases the railing while the jumper is still there.
    t[87] = [](Verbos& v) {
        if (!v.IsObjetoEscenarioBloqueado(IDs::SUICIDA)) {
            Cambia(v, IDs::BARANDILLA, IDs::BARANDILLA_PRINGOSA);
            v.EliminaObjetoInv(IDs::PALOMITAS_MANTEQUILLA);
            Habla(v, 137, IDs::SUICIDA);
        } else {
            Dice(v, 407);
        }
    };
    // A push: at a dry railing he only protests; on the greased one he goes over, and the
    // comic's end rewrites the balcony and the square for their next build.
    t[88] = [](Verbos& v) {
        if (v.IsObjetoEscenarioBloqueado(IDs::BARANDILLA_PRINGOSA)) {
            Habla(v, 170, IDs::SUICIDA);
            return;
        }
        OpcionesMusica musica{.reproduceMusica = "comic_musica", .stopMusica = "fondo2_rica", .loop = -1};
        v.LanzaComic(7, musica, [&v] {
            v.BloqueaObjetoEnBBDD(IDs::SUICIDA, true, true);
            v.BloqueaObjetoEnBBDD(IDs::SUICIDA_NOZOOM, true, true);
            v.BloqueaObjetoEnBBDD(IDs::SENYORA_PERRO_NOZOOM, true, true);
            v.BloqueaObjetoEnBBDD(IDs::SENYORA_SIN_PERRO_NOZOOM, true, false);
            v.BloqueaObjetoEnBBDD(IDs::SENYORA_PERRO, true, true);
            v.BloqueaObjetoEnBBDD(IDs::SENYORA_SIN_PERRO, true, false);
            v.SetCombCargaEscenario(111);
        });
    };
    // After the fall, the lady with the dog speaks first.
    t[111] = [](Verbos& v) { Habla(v, 139, IDs::SENYORA_PERRO); };
}

}  // namespace aventura
