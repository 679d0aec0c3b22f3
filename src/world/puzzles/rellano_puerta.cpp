// The landing: the way down to the street, which closes the prologue the first time, and the
// landlady's visiting card.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesRellanoPuerta(TablaGuiones& t) {
    // The street door: the first time it ends the prologue in a comic that lands in the street;
    // later it simply leads there. The door names no scene itself, so this makes the change.
    t[93] = [](Verbos& v) {
        if (Evento(v, IDs::EVENTO_TERMINAR_INTRO)) {
            v.PreCambiarNivel("CalleGeneral");
            return;
        }
        OpcionesMusica musica{.reproduceMusica = "comic_musica", .stopMusica = "fondo1", .loop = -1};
        v.LanzaComic(3, musica, [&v] { v.SetEvento(IDs::EVENTO_TERMINAR_INTRO, true); });
    };
    // Taking the visiting card: the lesson on the first item, with its second page.
    t[151] = [](Verbos& v) { v.TutorialConObjetos(false, true); };
}

}  // namespace aventura
