// The museum's other people: the director and the two hipsters by the works.
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesMuseoVisitantes(TablaDialogos& d) {
    // The director talks about her museum.
    d.Define(188, {
                      .respuesta = {Lineas(1289, 1295).Habla(NPC::Directora, {2, 5, 6, 7})},
                      .avatares = {NPC::Directora},
                  });

    // The first hipster explains art to the protagonist.
    d.Define(189, {
                      .respuesta = {Lineas(1296, 1299).Habla(NPC::Hipster1, {2, 3})},
                      .avatares = {NPC::Hipster1},
                  });

    // The second hipster has one thing to say.
    d.Define(190, {
                      .respuesta = {Lineas(1300, 1301).Habla(NPC::Hipster2, {1})},
                      .avatares = {NPC::Hipster2},
                  });
}

}  // namespace aventura
