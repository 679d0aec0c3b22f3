// The bar, first visit: the friend's CD, the barman who keeps the protagonist in, the way into
// the kitchen, and what the barman says once the friend has gone.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesBarColega(TablaDialogos& d) {
    // The friend shows his CD; from now on the barman minds the door.
    d.Define(7,
             {
                 .respuesta = {Lineas(56, 71)
                                   .Habla(NPC::Colega, {1, 4, 5, 7, 9, 10, 12, 14, 16})
                                   .Antes(1,
                                          [](Verbos& v) {
                                              v.BloqueaObjeto(IDs::PUERTA_BAR_CALLE, false,
                                                              INF_OBJ::ABRIR_CERRAR, true);
                                              v.SetDialogo(IDs::BARMAN, 9, true);
                                          })
                                   .Antes(7, [](Verbos& v) { v.LanzaAnimacion(IDs::COLEGA, "mostrandoCD"); })
                                   .Antes(8, [](Verbos& v) { v.PausaAnim(IDs::COLEGA); })
                                   .Antes(9, [](Verbos& v) { v.ResumeAnimacion(IDs::COLEGA, true); })
                                   .Antes(11, [](Verbos& v) { v.LanzaAnimacion(IDs::COLEGA, "parado"); })
                                   .Antes(16, [](Verbos& v) { v.SetDialogo(IDs::COLEGA, 23, true); })},
                 .avatares = {NPC::Colega},
             });

    // The door while the barman minds it: he calls the protagonist back.
    d.Define(8, {
                    .respuesta = {Lineas(72, 72).Habla(NPC::Barman, {1})},
                    .avatares = {NPC::Barman},
                });

    // The barman speaks first and hands over to 10.
    d.Define(9, {
                    .respuesta = {Lineas(73, 74).Habla(NPC::Barman, {1, 2}).IrA(10)},
                    .avatares = {NPC::Barman},
                });

    // The barman takes the protagonist into the kitchen (script 70 starts 12 there).
    d.Define(10, {
                     .pregunta = Preguntas{Pregunta(75).Salir(), Pregunta(76)},
                     .respuesta = {Lineas(77, 81)
                                       .Habla(NPC::Barman, {1, 3, 4})
                                       .SinTouch(5)
                                       .Despues(5,
                                                [](Verbos& v) {
                                                    v.SetNodosEscenarioPosPJ("Bar", NodoXY{.x = 6, .y = 1},
                                                                             std::nullopt, false);
                                                    v.BloqueaObjetoEnBBDD(IDs::PUERTA_COCINA, true, false,
                                                                          INF_OBJ::ABRIR_CERRAR, false);
                                                    v.SetCombCargaEscenario(70);
                                                    v.PreCambiarNivel("Cocina");
                                                }),
                                   Lineas(82, 82).Habla(NPC::Colega, {1})},
                     .avatares = {NPC::Colega, NPC::Barman},
                 });

    // The barman's everyday talk.
    d.Define(11, {
                     .pregunta = Preguntas{Pregunta(83), Pregunta(84), Pregunta(85).Salir()},
                     .respuesta = {Lineas(86, 88).Habla(NPC::Barman, {1, 3}),
                                   Lineas(89, 91).Habla(NPC::Barman, {1, 3}),
                                   {}},
                     .avatares = {NPC::Barman},
                 });

    // In the kitchen: the friend has left the bar, and the barman goes back to his everyday talk.
    Reaccion colegaFuera = [](Verbos& v) {
        v.BloqueaObjetoEnBBDD(IDs::COLEGA, true, true);
        v.SetEvento(IDs::EVENTO_COLEGA_NOBAR, false);
        v.SetDialogo(IDs::BARMAN, 11, true);
        v.SetDialogoContacto(IDs::COLEGA, 198);
        v.SetPistaDesbloqueada(10);
        // Later builds of the kitchen start nothing.
        v.BorraCombCargaEscenario();
    };
    d.Define(12, {
                     .respuesta = {Lineas(92, 94).Habla(NPC::Barman, {1, 3}).Antes(1, colegaFuera)},
                     .avatares = {NPC::Barman},
                 });

    // The barman once the protagonist is free to leave.
    d.Define(19,
             {
                 .pregunta = Preguntas{Pregunta(113), Pregunta(114), Pregunta(115), Pregunta(116).Salir()},
                 .respuesta = {Lineas(117, 119).Habla(NPC::Barman, {1, 3}),
                               Lineas(120, 121).Habla(NPC::Barman, {1}),
                               Lineas(122, 124).Habla(NPC::Barman, {1, 3}),
                               {}},
                 .avatares = {NPC::Barman},
             });

    // The friend, once he has shown his CD.
    d.Define(23, {
                     .respuesta = {Lineas(147, 147).Habla(NPC::Colega, {1})},
                     .avatares = {NPC::Colega},
                 });
}

}  // namespace aventura
