// The first metro station: the mechanic, before the pot; his crowbar question sends the
// protagonist to the barman.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesMecanicoPalanqueta(TablaDialogos& d) {
    // The mechanic's questions; the second is offered only while his crowbar is out of reach.
    d.Define(51, {
                     .pregunta = Preguntas{Pregunta(364), Pregunta(365).Salir().Bloqueada(), Pregunta(366),
                                           Pregunta(367).Salir()},
                     .respuesta = {Lineas(368, 370).Habla(NPC::Mecanico, {1, 2}),
                                   Lineas(371, 374)
                                       .Habla(NPC::Mecanico, {1, 3, 4})
                                       .Antes(4,
                                              [](Verbos& v) {
                                                  // The barman is in the bar: this goes to his memory.
                                                  // Once he has told of the decoder he has moved on
                                                  // (the decoder, the sandwich), and asking again
                                                  // must not set him back to that talk.
                                                  if (!v.GetEstadoEvento(IDs::EVENTO_DECODIFICADOR, false))
                                                      v.SetDialogo(IDs::BARMAN, 49, true);
                                                  v.SetPistaDesbloqueada(31);
                                              }),
                                   Lineas(375, 375).Habla(NPC::Mecanico, {1}),
                                   {}},
                     .avatares = {NPC::Mecanico},
                     .accionInicial =
                         [](Verbos& v) {
                             v.SetBloqueoPregunta(51, 2, v.IsObjetoEscenarioBloqueado(IDs::PALANQUETA));
                         },
                 });
}

}  // namespace aventura
