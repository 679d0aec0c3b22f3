// Conversations that the story keeps but no longer reaches: the man from the search company, and
// a string of the protagonist's thoughts.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesSueltas(TablaDialogos& d) {
    // The man from the search company.
    d.Define(191, {
                      .respuesta = {Lineas(1302, 1309).Habla(NPC::TipoGoople, {2, 4, 5, 7, 8})},
                      .avatares = {NPC::TipoGoople},
                  });

    // The protagonist thinks aloud; a pending scene-load script would not run again after it.
    d.Define(204,
             {
                 .respuesta = {Lineas(1391, 1397).Despues(7, [](Verbos& v) { v.BorraCombCargaEscenario(); })},
                 .avatares = {},
             });
}

}  // namespace aventura
