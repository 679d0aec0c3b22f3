// The detective on the landing: how he and the protagonist meet, his long talk that opens the
// main street, and the tequila that sends him off.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesDetective(TablaDialogos& d) {
    // The detective opens; whatever the protagonist answers leads on to 37.
    d.Define(31, {
                     .pregunta = Preguntas{Pregunta(220), Pregunta(221), Pregunta(222)},
                     .respuesta = {Lineas(223, 227).Habla(NPC::Detective, {1, 3}).IrA(37),
                                   Lineas(228, 229).Habla(NPC::Detective, {1}).IrA(37),
                                   Lineas(230, 231).Habla(NPC::Detective, {1}).IrA(37)},
                     .avatares = {NPC::Detective},
                     .inicial = Inicial{.t = 1399, .npc = NPC::Detective},
                 });

    // The detective explains himself, then hands over to his questions (38).
    d.Define(37, {
                     .respuesta = {Lineas(265, 274).Habla(NPC::Detective, {1, 2, 3, 5, 7, 9, 10}).IrA(38)},
                     .avatares = {NPC::Detective},
                 });

    // Three side questions, and a fourth that leads on to 39.
    d.Define(38, {
                     .pregunta = Preguntas{Pregunta(275), Pregunta(276), Pregunta(277), Pregunta(278)},
                     .respuesta = {Lineas(279, 279).Habla(NPC::Detective, {1}),
                                   Lineas(280, 280).Habla(NPC::Detective, {1}),
                                   Lineas(281, 281).Habla(NPC::Detective, {1}),
                                   Lineas(282, 286).Habla(NPC::Detective, {1, 3, 4, 5}).IrA(39)},
                     .avatares = {NPC::Detective},
                 });

    // The first question leads on to 40; the second is answered and the list comes back.
    d.Define(39, {
                     .pregunta = Preguntas{Pregunta(287), Pregunta(288)},
                     .respuesta = {Lineas(289, 291).Habla(NPC::Detective, {1, 2, 3}).IrA(40),
                                   Lineas(292, 292).Habla(NPC::Detective, {1})},
                     .avatares = {NPC::Detective},
                 });

    // The deal is struck: the main street opens and Catalina has something new to say.
    d.Define(40, {
                     .pregunta = Preguntas{Pregunta(293), Pregunta(294).Salir()},
                     .respuesta = {Lineas(295, 295).Habla(NPC::Detective, {1}),
                                   Lineas(296, 297)
                                       .Habla(NPC::Detective, {1, 2})
                                       .Antes(2,
                                              [](Verbos& v) {
                                                  v.SetDialogo(IDs::DETECTIVE, 41, true);
                                                  v.BloqueaObjetoEnBBDD(IDs::CONT_CALLE_PRINCIPAL, true,
                                                                        false, INF_OBJ::ABRIR_CERRAR, false);
                                                  // Catalina is in the alley, not here: this goes to her
                                                  // memory.
                                                  v.SetDialogo(IDs::CATALINA, 32, true);
                                              })},
                     .avatares = {NPC::Detective},
                 });

    // The detective's reminder once the deal is struck.
    d.Define(41, {
                     .respuesta = {Lineas(298, 298).Habla(NPC::Detective, {1})},
                     .avatares = {NPC::Detective},
                 });

    // The tequila changes the detective's mind; the protagonist wakes up in his room (script 108).
    d.Define(54, {
                     .respuesta = {Lineas(427, 431)
                                       .Habla(NPC::Detective, {3, 4, 5})
                                       .SinTouch(5)
                                       .Despues(5,
                                                [](Verbos& v) {
                                                    v.SetDialogo(IDs::DETECTIVE, 55, true);
                                                    v.SetCombCargaEscenario(108);
                                                    v.PreCambiarNivel("Habitacion");
                                                })},
                     .avatares = {NPC::Detective},
                 });

    // From then on a word with the detective takes the protagonist back to his room.
    d.Define(55, {
                     .respuesta = {Lineas(432, 433)
                                       .Habla(NPC::Detective, {2})
                                       .SinTouch(2)
                                       .Despues(2, [](Verbos& v) { v.PreCambiarNivel("Habitacion"); })},
                     .avatares = {NPC::Detective},
                 });
}

}  // namespace aventura
