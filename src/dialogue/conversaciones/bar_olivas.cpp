// The olive man at the bar, whose olives the protagonist wants: the chain of questions that
// talks him out of them.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesBarOlivas(TablaDialogos& d) {
    // The first talk; its second question leads on to 14.
    d.Define(13, {
                     .pregunta = Preguntas{Pregunta(95), Pregunta(96), Pregunta(97).Salir()},
                     .respuesta = {Lineas(98, 98).Habla(NPC::TipoOlivas, {1}),
                                   Lineas(99, 99).Habla(NPC::TipoOlivas, {1}).IrA(14),
                                   {}},
                     .avatares = {NPC::TipoOlivas},
                 });

    // One step further; leads on to 15.
    d.Define(14, {
                     .pregunta = Preguntas{Pregunta(100), Pregunta(101).Salir()},
                     .respuesta = {Lineas(102, 102).Habla(NPC::TipoOlivas, {1}).IrA(15), {}},
                     .avatares = {NPC::TipoOlivas},
                 });

    // One step further; leads on to 16.
    d.Define(15, {
                     .pregunta = Preguntas{Pregunta(103), Pregunta(104).Salir()},
                     .respuesta = {Lineas(105, 105).Habla(NPC::TipoOlivas, {1}).IrA(16), {}},
                     .avatares = {NPC::TipoOlivas},
                 });

    // He gives in: the olives can be taken, and he has nothing more to say.
    Reaccion cedeOlivas = [](Verbos& v) {
        v.BloqueaObjeto(IDs::OLIVAS, false, INF_OBJ::COGER, false);
        // His talk action now gives the scene's refusal instead of a conversation.
        v.BloqueaObjeto(IDs::TIPO_SECUNDARIO, false, INF_OBJ::HABLAR, true);
    };
    d.Define(16, {
                     .pregunta = Preguntas{Pregunta(106).Salir(), Pregunta(107).Salir()},
                     .respuesta = {Lineas(108, 108).Habla(NPC::TipoOlivas, {1}).Antes(1, cedeOlivas), {}},
                     .avatares = {NPC::TipoOlivas},
                 });

    // Reaching for the olives while he guards them; from now on talking to him starts at 13.
    d.Define(
        17, {
                .respuesta = {Lineas(109, 109)
                                  .Habla(NPC::TipoOlivas, {1})
                                  .Antes(1, [](Verbos& v) { v.SetDialogo(IDs::TIPO_SECUNDARIO, 13, true); })},
                .avatares = {NPC::TipoOlivas},
            });

    // The olive man before the protagonist has tried for his olives.
    d.Define(18, {
                     .pregunta = Preguntas{Pregunta(110).Salir(), Pregunta(111).Salir()},
                     .respuesta = {Lineas(112, 112).Habla(NPC::TipoOlivas, {1}), {}},
                     .avatares = {NPC::TipoOlivas},
                 });
}

}  // namespace aventura
