// The bar, later on: the barman who knows of a decoder, the sandwich he hands over, and his
// talk after that.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesBarBarman(TablaDialogos& d) {
    // The barman's talk after the mechanic has had his say; the third question leads
    // on to 50.
    d.Define(49,
             {
                 .pregunta = Preguntas{Pregunta(334), Pregunta(335), Pregunta(336), Pregunta(337).Salir()},
                 .respuesta = {Lineas(338, 340).Habla(NPC::Barman, {1, 3}),
                               Lineas(341, 343).Habla(NPC::Barman, {1, 3}),
                               Lineas(344, 346).Habla(NPC::Barman, {1, 3}).IrA(50),
                               {}},
                 .avatares = {NPC::Barman},
             });

    // The barman tells of the decoder, which script 32 then looks for.
    d.Define(
        50, {
                .pregunta = Preguntas{Pregunta(347).Salir(), Pregunta(348).Salir(), Pregunta(349).Salir()},
                .respuesta = {Lineas(350, 351).Habla(NPC::Barman, {1, 2}),
                              Lineas(352, 363)
                                  .Habla(NPC::Barman, {1, 3, 5, 7, 9, 10, 12})
                                  .Antes(12, [](Verbos& v) { v.SetEvento(IDs::EVENTO_DECODIFICADOR, true); }),
                              {}},
                .avatares = {NPC::Barman},
            });

    // The barman hands over his sandwich.
    Reaccion bocadilloEntregado = [](Verbos& v) {
        v.SetDialogo(IDs::BARMAN, 62, true);
        v.BloqueaObjeto(IDs::BOCADILLO);
        v.CogerObjeto(v.GetObjetoEscenario(IDs::BOCADILLO));
        v.SetPistaDesbloqueada(34);
    };
    d.Define(56,
             {
                 .respuesta = {Lineas(434, 435).Habla(NPC::Barman, {1, 2}).Despues(2, bocadilloEntregado)},
                 .avatares = {NPC::Barman},
             });

    // The barman once the sandwich is handed over.
    d.Define(62, {
                     .respuesta = {Lineas(480, 480).Habla(NPC::Barman, {1})},
                     .avatares = {NPC::Barman},
                 });

    // The barman's talk later in the story.
    d.Define(64, {
                     .pregunta = Preguntas{Pregunta(487), Pregunta(488), Pregunta(489).Salir()},
                     .respuesta = {Lineas(490, 491).Habla(NPC::Barman, {1, 2}),
                                   Lineas(492, 492).Habla(NPC::Barman, {1}),
                                   {}},
                     .avatares = {NPC::Barman},
                 });
}

}  // namespace aventura
