// The bar: what the barman says to the things the protagonist hands him late in the story, the
// decoder and the play money.
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesBarBarmanEntregas(TablaDialogos& d) {
    // The decoder shown to the barman.
    d.Define(178, {
                      .respuesta = {Lineas(1227, 1229).Habla(NPC::Barman, {3})},
                      .avatares = {NPC::Barman},
                  });

    // The play money offered to the barman.
    d.Define(197, {
                      .respuesta = {Lineas(1347, 1350).Habla(NPC::Barman, {2, 3})},
                      .avatares = {NPC::Barman},
                  });
}

}  // namespace aventura
