// The market: the pet seller in the corridor, and Billy, who needs a disguise made from a fish
// bowl before he joins the bank job.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesMercadoBilly(TablaDialogos& d) {
    // The pet seller will not let the fish bowl go.
    d.Define(66, {
                     .respuesta = {Lineas(507, 507).Habla(NPC::Vendedor_animales, {1})},
                     .avatares = {NPC::Vendedor_animales},
                 });

    // The glass of water on the socket, while the pet seller is looking for the computer.
    d.Define(67, {
                     .respuesta = {Lineas(508, 511).Habla(NPC::Vendedor_animales, {1, 2, 4})},
                     .avatares = {NPC::Vendedor_animales},
                 });

    // First meeting with Billy: from now on he greets the protagonist with his questions (79).
    d.Define(68, {
                     .respuesta = {Lineas(512, 516)
                                       .Habla(NPC::Billy, {2, 4})
                                       .Despues(5,
                                                [](Verbos& v) {
                                                    v.SetEvento(IDs::EVENTO_BILLY_CONOCIDO, true);
                                                    v.SetDialogo(IDs::BILLY, 79, true);
                                                    return 79;
                                                })},
                     .avatares = {NPC::Billy},
                 });

    // Billy's questions; asking about his job leads on to his offer (80).
    d.Define(79,
             {
                 .pregunta = Preguntas{Pregunta(564), Pregunta(565), Pregunta(566), Pregunta(567).Salir()},
                 .respuesta = {Lineas(568, 568).Habla(NPC::Billy, {1}),
                               Lineas(569, 569).Habla(NPC::Billy, {1}),
                               Lineas(570, 573).Habla(NPC::Billy, {1, 3, 4}).IrA(80),
                               {}},
                 .avatares = {NPC::Billy},
                 .inicial = Inicial{.t = 1403, .npc = NPC::Billy},
             });

    // Billy's offer: he will do the job in a disguise, and from now on asks after it (81).
    d.Define(80, {
                     .pregunta = Preguntas{Pregunta(574), Pregunta(575).Salir()},
                     .respuesta = {Lineas(576, 576).Habla(NPC::Billy, {1}),
                                   Lineas(577, 589)
                                       .Habla(NPC::Billy, {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 13})
                                       .Antes(13, [](Verbos& v) { v.SetDialogo(IDs::BILLY, 81, true); })},
                     .avatares = {NPC::Billy},
                 });

    // Billy asks for the disguise; what he says depends on the fish bowl the protagonist holds.
    d.Define(81,
             {
                 .respuesta = {Lineas(590, 590)
                                   .Habla(NPC::Billy, {1})
                                   .Despues(1,
                                            [](Verbos& v) {
                                                auto tiene = [&v](IDs id) {
                                                    return v.ExisteObjetoInventario(id);
                                                };
                                                if (tiene(IDs::PECERA) || tiene(IDs::PECERA_CON_PEGAMENTO))
                                                    return 85;
                                                if (tiene(IDs::PECERA_PINTADA) ||
                                                    tiene(IDs::PECERA_PINTADA_CON_PEGAMENTO))
                                                    return 83;
                                                if (tiene(IDs::PECERA_PINTADA_CON_PELUCA)) return 84;
                                                if (tiene(IDs::PECERA_CON_PELUCA)) return 86;
                                                return 82;
                                            })},
                 .avatares = {NPC::Billy},
             });

    // No fish bowl at all.
    d.Define(82, {
                     .respuesta = {Lineas(591, 592).Habla(NPC::Billy, {2})},
                     .avatares = {NPC::Billy},
                 });

    // A painted bowl, but it still lacks the hair.
    d.Define(83, {
                     .respuesta = {Lineas(593, 595).Habla(NPC::Billy, {2})},
                     .avatares = {NPC::Billy},
                 });

    // The finished disguise: Billy takes it and is ready for the bank.
    d.Define(84, {
                     .respuesta = {Lineas(596, 600)
                                       .Habla(NPC::Billy, {2, 4, 5})
                                       .Despues(5,
                                                [](Verbos& v) {
                                                    v.SetEvento(IDs::EVENTO_BILLY_DISFRAZ, true);
                                                    v.SetDialogo(IDs::BILLY, 87, true);
                                                    v.EliminaObjetoInv(IDs::PECERA_PINTADA_CON_PELUCA);
                                                })},
                     .avatares = {NPC::Billy},
                 });

    // A plain bowl: far from a disguise.
    d.Define(85, {
                     .respuesta = {Lineas(601, 603).Habla(NPC::Billy, {2})},
                     .avatares = {NPC::Billy},
                 });

    // A bowl with hair but unpainted.
    d.Define(86, {
                     .respuesta = {Lineas(604, 606).Habla(NPC::Billy, {2})},
                     .avatares = {NPC::Billy},
                 });

    // Billy, disguised, only waits for the job.
    d.Define(87, {
                     .respuesta = {Lineas(607, 607).Habla(NPC::Billy, {1})},
                     .avatares = {NPC::Billy},
                 });
}

}  // namespace aventura
