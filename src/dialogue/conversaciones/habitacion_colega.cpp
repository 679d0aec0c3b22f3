// The protagonist's room: the friend sitting there, and the protagonist's thoughts once the new
// CD has played.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesHabitacionColega(TablaDialogos& d) {
    // The friend, seated in the room.
    d.Define(194, {
                      .respuesta = {Lineas(1339, 1340).Habla(NPC::Colega, {1})},
                      .avatares = {NPC::Colega},
                  });

    // Back in the room after the comic of the new CD; the room will not start this again.
    d.Define(201,
             {
                 .respuesta = {Lineas(1359, 1364).Antes(6, [](Verbos& v) { v.BorraCombCargaEscenario(); })},
                 .avatares = {},
             });
}

}  // namespace aventura
