// The office corridor: Bill, the colleague who has lost his mind.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesPasilloBill(TablaDialogos& d) {
    // Bill's questions; the third leaves him at once.
    d.Define(98, {
                     .pregunta = Preguntas{Pregunta(689), Pregunta(690), Pregunta(691).Salir()},
                     .respuesta = {Lineas(692, 697).Habla(NPC::Bill, {1, 3, 4, 5}),
                                   Lineas(698, 700).Habla(NPC::Bill, {1, 2}),
                                   {}},
                     .avatares = {NPC::Bill},
                 });
}

}  // namespace aventura
