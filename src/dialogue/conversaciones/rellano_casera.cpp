// The landlady: on the landing, where she will not let the protagonist out, and on the phone,
// where she can be talked into going out herself.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesCasera(TablaDialogos& d) {
    // The landlady greets the protagonist on the landing; two of his questions lead on to 2.
    d.Define(1, {
                    .pregunta = Preguntas{Pregunta(1), Pregunta(2), Pregunta(3).Salir()},
                    .respuesta = {Lineas(4, 5).Habla(NPC::Casera, {1, 2}).IrA(2),
                                  Lineas(6, 6).Habla(NPC::Casera, {1}).IrA(2),
                                  {}},
                    .avatares = {NPC::Casera},
                });

    // More of the landlady on the landing; two of its questions end the talk.
    d.Define(2, {
                    .pregunta = Preguntas{Pregunta(7), Pregunta(8).Salir(), Pregunta(9).Salir()},
                    .respuesta = {Lineas(10, 12).Habla(NPC::Casera, {1, 3}),
                                  Lineas(13, 13).Habla(NPC::Casera, {1}),
                                  Lineas(14, 15).Habla(NPC::Casera, {1, 2})},
                    .avatares = {NPC::Casera},
                });

    // The street door while she stands guard: she sends him back.
    d.Define(3, {
                    .respuesta = {Lineas(16, 16).Habla(NPC::Casera, {1})},
                    .avatares = {NPC::Casera},
                });

    // The protagonist calls the landlady; two of his questions lead on to 5 and 6.
    d.Define(4, {
                    .pregunta = Preguntas{Pregunta(17), Pregunta(18), Pregunta(19).Salir()},
                    .respuesta = {Lineas(20, 25).Habla(NPC::Casera, {1, 3, 5}).IrA(5),
                                  Lineas(26, 27).Habla(NPC::Casera, {1, 2}).IrA(6),
                                  Lineas(28, 30).Habla(NPC::Casera, {1, 2})},
                    .avatares = {NPC::Casera},
                    .inicial = Inicial{.t = 1398, .npc = NPC::Casera},
                });

    // On the phone, five things to tell her; each ends the call and none gets her out.
    d.Define(5, {
                    .pregunta = Preguntas{Pregunta(31).Salir(), Pregunta(32).Salir(), Pregunta(33).Salir(),
                                          Pregunta(34).Salir(), Pregunta(35).Salir()},
                    .respuesta = {Lineas(36, 36), Lineas(37, 37), Lineas(38, 40).Habla(NPC::Casera, {1}),
                                  Lineas(41, 41), Lineas(42, 42)},
                    .avatares = {NPC::Casera},
                });

    // On the phone he finds the bait that sends her out: the landing is his from her next absence.
    d.Define(
        6,
        {
            .pregunta = Preguntas{Pregunta(43).Salir(), Pregunta(44).Salir(), Pregunta(45).Salir(),
                                  Pregunta(46).Salir().Con([](Verbos& v) {
                                      v.BloqueaObjetoEnBBDD(IDs::PUERTA_RELLANO_CALLE, true, false,
                                                            INF_OBJ::ABRIR_CERRAR, false);
                                      v.BloqueaObjetoEnBBDD(IDs::VIEJA, true, true);
                                      v.SetEvento(IDs::EVENTO_CASERA_FUERA, true);
                                      v.SetPistaDesbloqueada(7);
                                  })},
            .respuesta = {Lineas(47, 48).Habla(NPC::Casera, {1}), Lineas(49, 50).Habla(NPC::Casera, {1}),
                          Lineas(51, 52).Habla(NPC::Casera, {1}), Lineas(53, 55).Habla(NPC::Casera, {1, 2})},
            .avatares = {NPC::Casera},
        });

    // Reaching for her mop while she watches: she tells him off.
    d.Define(48, {
                     .respuesta = {Lineas(333, 333).Habla(NPC::Casera, {1})},
                     .avatares = {NPC::Casera},
                 });
}

}  // namespace aventura
