// The first metro station: the crowbar in the mechanic's toolbox, which he lets go for a
// sandwich.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesMecanicoBocadillo(TablaDialogos& d) {
    // A hand on the crowbar: the mechanic will not have it.
    d.Define(145, {
                      .respuesta = {Lineas(1019, 1019).Habla(NPC::Mecanico, {1})},
                      .avatares = {NPC::Mecanico},
                  });

    // The sandwich for the mechanic: the crowbar is the protagonist's to take, and the hints
    // may go further.
    d.Define(146, {
                      .respuesta = {Lineas(1020, 1022)
                                        .Habla(NPC::Mecanico, {2, 3})
                                        .Antes(3,
                                               [](Verbos& v) {
                                                   v.EliminaObjetoInv(IDs::BOCADILLO);
                                                   v.BloqueaObjeto(IDs::PALANQUETA, false, INF_OBJ::COGER,
                                                                   false);
                                                   v.SetPistaDesbloqueada(37);
                                               })},
                      .avatares = {NPC::Mecanico},
                  });
}

}  // namespace aventura
