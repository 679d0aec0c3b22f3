// The cinema: Tobrin and Galvo, and the poem that Galvo writes for Larry.
#include "core/verbos.h"
#include "dialogue/conversaciones/imagen_inventario.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesCineTobrinGalvo(TablaDialogos& d) {
    // First talk with the pair; Galvo acts his part as he speaks, and afterwards each of them has
    // his own questions (108, 109).
    d.Define(103,
             {
                 .respuesta = {Lineas(717, 737)
                                   .Habla(NPC::Tobrin, {1, 4, 6, 8, 11, 12, 13, 17, 20})
                                   .Habla(NPC::Galvo, {2, 3, 5, 7, 10, 14, 15, 18, 21})
                                   .Antes(1,
                                          [](Verbos& v) {
                                              v.PausaAnim(IDs::GALVO);
                                              v.LanzaAnimacion(IDs::GALVO, "parado");
                                          })
                                   .Antes(2, [](Verbos& v) { v.LanzaAnimacion(IDs::GALVO, "moviendose"); })
                                   .Antes(3, [](Verbos& v) { v.LanzaAnimacion(IDs::GALVO, "moviendose"); })
                                   .Despues(4, [](Verbos& v) { v.LanzaAnimacion(IDs::GALVO, "facepalm"); })
                                   .Antes(9, [](Verbos& v) { v.ResumeAnimacion(IDs::GALVO); })
                                   .Antes(21,
                                          [](Verbos& v) {
                                              v.SetDialogo(IDs::TOBRIN, 108, true);
                                              v.SetDialogo(IDs::GALVO, 109, true);
                                          })},
                 .avatares = {NPC::Tobrin, NPC::Galvo},
             });

    // Tobrin's questions.
    d.Define(108, {
                      .pregunta = Preguntas{Pregunta(776).Salir(), Pregunta(777).Salir()},
                      .respuesta = {Lineas(778, 778).Habla(NPC::Tobrin, {1}),
                                    Lineas(779, 780).Habla(NPC::Tobrin, {1, 2})},
                      .avatares = {NPC::Tobrin},
                  });

    // Galvo's questions; the second leads on to his help with the poem (110).
    d.Define(109, {
                      .pregunta = Preguntas{Pregunta(781).Salir(), Pregunta(782)},
                      .respuesta = {Lineas(783, 783).Habla(NPC::Galvo, {1}),
                                    Lineas(784, 784).Habla(NPC::Galvo, {1}).IrA(110)},
                      .avatares = {NPC::Galvo},
                  });

    // Galvo writes the poem for Larry; the question shows only while Larry needs one and none has
    // been written.
    d.Define(110, {
                      .pregunta = Preguntas{Pregunta(785).Salir().Bloqueada(), Pregunta(786).Salir()},
                      .respuesta = {Lineas(787, 795)
                                        .Habla(NPC::Galvo, {1, 3, 4, 5, 8, 9})
                                        .Antes(9,
                                               [](Verbos& v) {
                                                   v.CreaObjetoInventario(IDs::POEMA,
                                                                          ImagenInventario("poema_inv.png"),
                                                                          440, {}, {}, 441);
                                                   // With the inventory full the poem is not made;
                                                   // Galvo then offers it again next time.
                                                   if (v.ExisteObjetoInventario(IDs::POEMA))
                                                       v.SetEvento(IDs::EVENTO_POEMA_ENTREGADO, true);
                                               }),
                                    {}},
                      .avatares = {NPC::Galvo},
                      .accionInicial =
                          [](Verbos& v) {
                              const bool hacePoema = v.GetEstadoEvento(IDs::EVENTO_AYUDA_LARRY, false) &&
                                                     !v.GetEstadoEvento(IDs::EVENTO_POEMA_ENTREGADO, false) &&
                                                     !v.GetEstadoEvento(IDs::EVENTO_CAMARERA_NOESTA, false) &&
                                                     !v.ExisteObjetoInventario(IDs::POEMA);
                              v.SetBloqueoPregunta(110, 1, !hacePoema);
                          },
                  });
}

}  // namespace aventura
