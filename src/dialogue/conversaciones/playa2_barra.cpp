// The second beach's bar: the barman once a cocktail is in hand, Larry, and Larry's date with
// the waitress, after which both leave the beach.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesPlaya2Barra(TablaDialogos& d) {
    // The beach barman, while the protagonist still holds a cocktail.
    d.Define(140, {
                      .respuesta = {Lineas(989, 990).Habla(NPC::Barman_playa, {1, 2})},
                      .avatares = {NPC::Barman_playa},
                  });

    // Larry, too shy to talk to the waitress.
    d.Define(176, {
                      .respuesta = {Lineas(1214, 1217).Habla(NPC::Larry, {2, 3})},
                      .avatares = {NPC::Larry},
                  });

    // Larry asks the waitress out. Behind a title card the present he was given goes, the pair
    // leave, and the job offer is free; the protagonist remarks on it once the card's text has
    // gone.
    d.Define(187, {
                      .respuesta = {Lineas(1275, 1288)
                                        .Habla(NPC::Larry, {1, 3, 4, 5, 6, 7, 8, 10, 11, 14})
                                        .Habla(NPC::Camarera, {2, 9, 12, 13})
                                        .SinTouch(14)
                                        .Despues(14,
                                                 [](Verbos& v) {
                                                     v.CreaFundidoIngame(
                                                         [&v] {
                                                             if (v.ExisteObjetoInventario(IDs::POEMA))
                                                                 v.EliminaObjetoInv(IDs::POEMA);
                                                             else if (v.ExisteObjetoInventario(IDs::FLORES))
                                                                 v.EliminaObjetoInv(IDs::FLORES);
                                                             for (IDs id : {IDs::CAMARERA, IDs::LARRY}) {
                                                                 v.BloqueaObjeto(id, true);
                                                                 v.BloqueaNPC(id, true);
                                                             }
                                                             v.BloqueaObjeto(IDs::OFERTA_TRABAJO, false);
                                                             v.SetEvento(IDs::EVENTO_CAMARERA_NOESTA, true);
                                                         },
                                                         v.GetTextoIdm(486),
                                                         [&v] { v.MuestraTextoPJ(v.GetTextoIdm(485)); });
                                                 })},
                      .avatares = {NPC::Larry, NPC::Camarera},
                  });
}

}  // namespace aventura
