// The sewer tunnel: the guard, drowsy by now, who falls asleep whatever he is asked.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

void GuardiaSeDuerme(Verbos& v) {
    v.BloqueaNPC(IDs::ANIM_DORMIDO, false);
}

}  // namespace

void ConversacionesTunelGuardia(TablaDialogos& d) {
    // The drowsy guard; from now on he is back to his old talk (44), and his questions follow
    // (152).
    d.Define(151, {
                      .respuesta = {Lineas(1054, 1055)
                                        .Habla(NPC::Guardia, {1, 2})
                                        .Despues(2,
                                                 [](Verbos& v) {
                                                     v.SetDialogo(IDs::GUARDIA, 44, true);
                                                     return 152;
                                                 })},
                      .avatares = {NPC::Guardia},
                  });

    // Whatever the protagonist asks, the guard nods off after his answer.
    d.Define(152, {
                      .pregunta =
                          Preguntas{Pregunta(1056).Salir(), Pregunta(1057).Salir(), Pregunta(1058).Salir()},
                      .respuesta = {Lineas(1059, 1059).Habla(NPC::Guardia, {1}).Despues(1, GuardiaSeDuerme),
                                    Lineas(1060, 1060).Habla(NPC::Guardia, {1}).Despues(1, GuardiaSeDuerme),
                                    Lineas(1061, 1061).Habla(NPC::Guardia, {1}).Despues(1, GuardiaSeDuerme)},
                      .avatares = {NPC::Guardia},
                  });
}

}  // namespace aventura
