// The sewer tunnel: the guard who dozes under his sleep sprite and wakes to talk, and the false
// gang card that gets the protagonist past him.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

// The guard is awake while he talks; his sleep sprite comes back once he is done.
void Despierta(Verbos& v) {
    v.BloqueaNPC(IDs::ANIM_DORMIDO, true);
}
void Duerme(Verbos& v) {
    v.BloqueaNPC(IDs::ANIM_DORMIDO, false);
}
void SeMueve(Verbos& v) {
    v.LanzaAnimacion(IDs::GUARDIA, "moviendose");
}

}  // namespace

void ConversacionesAlcantarilla(TablaDialogos& d) {
    // The guard wakes up; his third answer leads on to 61.
    d.Define(44, {
                     .pregunta = Preguntas{Pregunta(301).Salir(), Pregunta(302).Salir(), Pregunta(303)},
                     .respuesta = {Lineas(304, 304).Habla(NPC::Guardia, {1}).Despues(1, Duerme),
                                   Lineas(305, 305).Habla(NPC::Guardia, {1}).Despues(1, Duerme),
                                   Lineas(306, 308)
                                       .Habla(NPC::Guardia, {1, 3})
                                       .Despues(1, Duerme)
                                       .Despues(2, Despierta)
                                       .Despues(3, SeMueve)
                                       .IrA(61)},
                     .avatares = {NPC::Guardia},
                     .inicial = Inicial{.t = 1400, .npc = NPC::Guardia},
                     .accionInicial =
                         [](Verbos& v) {
                             Despierta(v);
                             SeMueve(v);
                         },
                 });

    // The guard's questions; whichever way it ends, he dozes off again.
    d.Define(61, {
                     .pregunta = Preguntas{Pregunta(466).Salir(), Pregunta(467), Pregunta(468),
                                           Pregunta(469).Salir().Con(Duerme)},
                     .respuesta = {Lineas(470, 471).Habla(NPC::Guardia, {1}).Despues(2, Duerme),
                                   Lineas(472, 474).Habla(NPC::Guardia, {1, 3}).Antes(3, SeMueve),
                                   Lineas(475, 479).Habla(NPC::Guardia, {1, 3, 5}).Antes(1, SeMueve),
                                   {}},
                     .avatares = {NPC::Guardia},
                     .accionInicial = Despierta,
                 });

    // The false gang card fools the guard; the protagonist is led into the hide-out (script 72).
    d.Define(63, {
                     .respuesta = {Lineas(481, 486)
                                       .Habla(NPC::Guardia, {2, 4, 6})
                                       .Antes(1, Despierta)
                                       .SinTouch(6)
                                       .Despues(6,
                                                [](Verbos& v) {
                                                    v.SetCombCargaEscenario(72);
                                                    v.PreCambiarNivel("GuaridaMalotes");
                                                })},
                     .avatares = {NPC::Guardia},
                 });
}

}  // namespace aventura
