// The cell: the friend's plan, and comic 6, after which the protagonist wakes up in the
// hide-out with its exit open.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesCelda(TablaDialogos& d) {
    // Comic 6 ends in the hide-out; before that scene is built its end has moved the story on.
    // The cell's scene has gone by then, so everything goes through the save.
    Reaccion comicGuarida = [](Verbos& v) {
        v.LanzaComic(
            6, OpcionesMusica{.reproduceMusica = "comic_musica", .stopMusica = "fondo2", .loop = -1}, [&v] {
                v.BloqueaObjetoEnBBDD(IDs::PUERTA_CELDA_FUERA, true, true);
                v.BloqueaObjetoEnBBDD(IDs::PUERTA_CELDA_FUERA_BLOQ, true, false);
                v.BloqueaObjetoEnBBDD(IDs::PC_CURRO, true, true);
                v.BloqueaObjetoEnBBDD(IDs::PC_CURRO_BLOQ, true, false);
                v.EliminaObjetoInv(IDs::LLAVE_ESCONDIDA);
                v.BloqueaObjetoEnBBDD(IDs::SALIDA_GUARIDA, true, false, INF_OBJ::ABRIR_CERRAR, false);
                v.SetEvento(IDs::EVENTO_SALIDA_GUARIDA, true);
                v.SetDialogoContacto(IDs::COLEGA, 199);
                v.SetCombCargaEscenario(110);
            });
    };
    // The friend in the cell; his last line leads into comic 6.
    d.Define(58,
             {
                 .respuesta = {Lineas(445, 447).Habla(NPC::Colega, {3}).SinTouch(3).Despues(3, comicGuarida)},
                 .avatares = {NPC::Colega},
             });
}

}  // namespace aventura
