// The gang's hide-out: the boss, Warrio and Nintenbob, from the first meeting to the talk after
// the bank job.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

// The hide-out's welcome has been given: later scene builds start no talk.
void BienvenidaDada(Verbos& v) {
    v.BorraCombCargaEscenario();
}

}  // namespace

void ConversacionesGuaridaMalotes(TablaDialogos& d) {
    // The gang's boss receives the protagonist and hands him to Warrio (157).
    d.Define(156, {
                      .respuesta = {Lineas(1074, 1077).Habla(NPC::Jefazo_malote, {1, 3, 4}).IrA(157)},
                      .avatares = {NPC::Jefazo_malote},
                  });

    // Warrio sizes the newcomer up; any answer takes the boss back (158).
    d.Define(157, {
                      .pregunta = Preguntas{Pregunta(1078), Pregunta(1079), Pregunta(1080), Pregunta(1081)},
                      .respuesta = {Lineas(1082, 1082).Habla(NPC::Warrio, {1}).IrA(158),
                                    Lineas(1083, 1083).Habla(NPC::Warrio, {1}).IrA(158),
                                    Lineas(1084, 1084).Habla(NPC::Warrio, {1}).IrA(158),
                                    Lineas(1085, 1085).Habla(NPC::Warrio, {1}).IrA(158)},
                      .avatares = {NPC::Warrio},
                  });

    // The boss closes the meeting.
    d.Define(158,
             {
                 .respuesta = {Lineas(1086, 1088).Habla(NPC::Jefazo_malote, {1, 2}).Antes(3, BienvenidaDada)},
                 .avatares = {NPC::Jefazo_malote},
             });

    // The boss's questions.
    d.Define(159, {
                      .pregunta = Preguntas{Pregunta(1089), Pregunta(1090), Pregunta(1091).Salir()},
                      .respuesta = {Lineas(1092, 1093).Habla(NPC::Jefazo_malote, {1, 2}),
                                    Lineas(1094, 1101).Habla(NPC::Jefazo_malote, {1, 2, 4, 6, 8}),
                                    {}},
                      .avatares = {NPC::Jefazo_malote},
                  });

    // Warrio's questions; Nintenbob chips in.
    d.Define(160,
             {
                 .pregunta = Preguntas{Pregunta(1102), Pregunta(1103), Pregunta(1104).Salir()},
                 .respuesta = {Lineas(1105, 1105).Habla(NPC::Warrio, {1}),
                               Lineas(1106, 1109).Habla(NPC::Warrio, {1, 3}).Habla(NPC::Nintenbob, {2, 4}),
                               {}},
                 .avatares = {NPC::Warrio, NPC::Nintenbob},
             });

    // Nintenbob's questions; the second makes him fidget for a while.
    d.Define(161, {
                      .pregunta = Preguntas{Pregunta(1110), Pregunta(1111), Pregunta(1112).Salir()},
                      .respuesta = {Lineas(1113, 1114).Habla(NPC::Nintenbob, {1}).Habla(NPC::Warrio, {2}),
                                    Lineas(1115, 1124)
                                        .Habla(NPC::Nintenbob, {1, 2, 7, 8})
                                        .Habla(NPC::Warrio, {3, 4, 6, 9, 10})
                                        .Antes(1,
                                               [](Verbos& v) {
                                                   v.PausaAnim(IDs::NINTENBOB);
                                                   v.LanzaAnimacion(IDs::NINTENBOB, "inquieto");
                                               })
                                        .Despues(3, [](Verbos& v) { v.ResumeAnimacion(IDs::NINTENBOB); }),
                                    {}},
                      .avatares = {NPC::Nintenbob, NPC::Warrio},
                  });

    // Back in the hide-out after the cell: the boss has his say, once.
    d.Define(162,
             {
                 .respuesta =
                     {Lineas(1125, 1130).Habla(NPC::Jefazo_malote, {1, 2, 4, 6}).Antes(6, BienvenidaDada)},
                 .avatares = {NPC::Jefazo_malote},
             });

    // The boss again, when the first meeting was left before its end; this one closes it.
    d.Define(
        196,
        {
            .respuesta = {Lineas(1343, 1346).Habla(NPC::Jefazo_malote, {1, 3, 4}).Antes(4, BienvenidaDada)},
            .avatares = {NPC::Jefazo_malote},
        });
}

}  // namespace aventura
