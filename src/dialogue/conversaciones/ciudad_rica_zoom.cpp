// The rich quarter, close up: the man on the railing, and the lady with the dog, whose dog's
// pills end up with the protagonist.
#include "core/verbos.h"
#include "dialogue/conversaciones/pastillas_perro.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesCiudadRicaZoom(TablaDialogos& d) {
    // The butter popcorn on the railing: the man on it reacts.
    d.Define(137, {
                      .respuesta = {Lineas(959, 962).Habla(NPC::Suicida, {1, 2, 3})},
                      .avatares = {NPC::Suicida},
                  });

    // The lady with the dog, with the man on the railing chipping in.
    d.Define(138,
             {
                 .pregunta = Preguntas{Pregunta(963), Pregunta(964), Pregunta(965), Pregunta(966).Salir()},
                 .respuesta =
                     {Lineas(967, 972).Habla(NPC::Senyora_perro, {1, 2, 5}).Habla(NPC::Suicida, {3, 4, 6}),
                      Lineas(973, 979).Habla(NPC::Senyora_perro, {1, 2, 5, 6}).Habla(NPC::Suicida, {3, 4, 7}),
                      Lineas(980, 980).Habla(NPC::Senyora_perro, {1}),
                      {}},
                 .avatares = {NPC::Senyora_perro, NPC::Suicida},
             });

    // After the fall from the railing: the lady, without her dog, gives away its pills. The
    // scene no longer needs to start this talk on its next build.
    d.Define(139, {
                      .respuesta = {Lineas(981, 988)
                                        .Habla(NPC::Senyora_perro, {1, 2, 4, 5, 6, 8})
                                        .Antes(8,
                                               [](Verbos& v) {
                                                   DaPastillasPerro(v);
                                                   v.BorraCombCargaEscenario();
                                               })},
                      .avatares = {NPC::Senyora_perro},
                  });

    // The man on the railing.
    d.Define(169, {
                      .pregunta = Preguntas{Pregunta(1172), Pregunta(1173), Pregunta(1174).Salir()},
                      .respuesta = {Lineas(1175, 1177).Habla(NPC::Suicida, {1, 2, 3}),
                                    Lineas(1178, 1186).Habla(NPC::Suicida, {1, 2, 3, 4, 5, 6, 7, 8}),
                                    {}},
                      .avatares = {NPC::Suicida},
                  });

    // A push at the man while the railing is not yet sticky; the lady has her say.
    d.Define(
        170,
        {
            .respuesta = {Lineas(1187, 1190).Habla(NPC::Suicida, {1, 2, 4}).Habla(NPC::Senyora_perro, {3})},
            .avatares = {NPC::Suicida, NPC::Senyora_perro},
        });

    // The lady without her dog: she hands over its pills if the protagonist lost his.
    d.Define(171, {
                      .respuesta = {Lineas(1191, 1192)
                                        .Habla(NPC::Senyora_perro, {1})
                                        .Antes(2,
                                               [](Verbos& v) {
                                                   if (!v.ExisteObjetoInventario(IDs::PASTILLAS_PERRO))
                                                       DaPastillasPerro(v);
                                               })},
                      .avatares = {NPC::Senyora_perro},
                  });
}

}  // namespace aventura
