// The port: the blind seller, who parts with his hook for the play money.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesPuertoVendedor(TablaDialogos& d) {
    // The seller greets whoever comes near; the second question leads on to his wares (149).
    d.Define(148, {
                      .pregunta = Preguntas{Pregunta(1034), Pregunta(1035), Pregunta(1036).Salir()},
                      .respuesta = {Lineas(1037, 1042).Habla(NPC::Vendedor_puerto, {1, 3, 5, 6}),
                                    Lineas(1043, 1043).Habla(NPC::Vendedor_puerto, {1}).IrA(149),
                                    {}},
                      .avatares = {NPC::Vendedor_puerto},
                      .inicial = Inicial{.t = 1409, .npc = NPC::Vendedor_puerto},
                  });

    // The seller's wares.
    d.Define(149, {
                      .pregunta = Preguntas{Pregunta(1044).Salir(), Pregunta(1045), Pregunta(1046).Salir()},
                      .respuesta = {Lineas(1047, 1048).Habla(NPC::Vendedor_puerto, {1}),
                                    Lineas(1049, 1049).Habla(NPC::Vendedor_puerto, {1}),
                                    {}},
                      .avatares = {NPC::Vendedor_puerto},
                  });

    // The play money, which the blind man takes for real: the hook goes into the inventory.
    d.Define(150, {
                      .respuesta = {Lineas(1050, 1053)
                                        .Habla(NPC::Vendedor_puerto, {2, 4})
                                        .Antes(4,
                                               [](Verbos& v) {
                                                   v.EliminaObjetoInv(IDs::BILLETES_MONOPOLY);
                                                   v.BloqueaObjeto(IDs::ANZUELO, false);
                                                   v.CogerObjeto(v.GetObjetoEscenario(IDs::ANZUELO));
                                               })},
                      .avatares = {NPC::Vendedor_puerto},
                  });
}

}  // namespace aventura
