// The bank: the manager.
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesBancoGerente(TablaDialogos& d) {
    // The bank manager talks at length.
    d.Define(
        166,
        {
            .respuesta = {Lineas(1151, 1163).Habla(NPC::Gerente_banco, {1, 3, 4, 5, 6, 7, 8, 10, 11, 13})},
            .avatares = {NPC::Gerente_banco},
        });
}

}  // namespace aventura
