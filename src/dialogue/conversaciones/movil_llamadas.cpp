// The phone: the friend's calls as the story goes on, the criminals' number, and the remarks on
// the phone's camera.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesMovil(TablaDialogos& d) {
    // The friend's first call. The first time the phone is used, before the prologue is over,
    // its tutorial pages follow, and they give touch back when they close instead of the phone.
    d.Define(143, {
                      .respuesta = {Lineas(1010, 1015)
                                        .Habla(NPC::Colega, {1, 3, 5})
                                        .SinTouch(6)
                                        .Despues(6,
                                                 [](Verbos& v) {
                                                     if (v.GetEstadoEvento(IDs::EVENTO_TUTORIAL_MVL, false) ||
                                                         v.GetEstadoEvento(IDs::EVENTO_TERMINAR_INTRO, false))
                                                         return;
                                                     v.SetEvento(IDs::EVENTO_TUTORIAL_MVL, true);
                                                     v.SetIgnoraListeners(true);
                                                     v.TutorialConObjetos(true);
                                                 })},
                      .avatares = {NPC::Colega},
                  });

    // The criminals' number: an unknown voice answers.
    d.Define(147, {
                      .pregunta =
                          Preguntas{Pregunta(1023).Salir(), Pregunta(1024).Salir(), Pregunta(1025).Salir()},
                      .respuesta = {Lineas(1026, 1032).Habla(NPC::Desconocido, {2, 3, 4, 6, 7}),
                                    Lineas(1033, 1033).Habla(NPC::Desconocido, {1}),
                                    {}},
                      .avatares = {NPC::Desconocido},
                      .inicial = Inicial{.t = 1408, .npc = NPC::X},
                  });

    // The protagonist's remarks while the camera screen is open.
    d.Define(193, {
                      .respuesta = {Lineas(1335, 1338)},
                      .avatares = {},
                  });

    // The friend's call once he has left the bar for the kitchen.
    d.Define(198, {
                      .respuesta = {Lineas(1351, 1354).Habla(NPC::Colega, {1, 3})},
                      .avatares = {NPC::Colega},
                  });

    // The friend's call once both are out of the cell.
    d.Define(199, {
                      .respuesta = {Lineas(1355, 1357).Habla(NPC::Colega, {1, 2})},
                      .avatares = {NPC::Colega},
                  });

    // The friend's call after the alley and its comic.
    d.Define(200, {
                      .respuesta = {Lineas(1358, 1358)},
                      .avatares = {},
                  });
}

}  // namespace aventura
