// The main street: the policeman by the car, who turns round to see the crowbar at work and
// ends up confiscating it, while the camera finds its way to the protagonist.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

// From the policeman's pause to his "robbing" pose, and from the pose to his next words.
constexpr double kHastaRobandoMs = 1;
constexpr double kHastaConfiscarMs = 1500;

// The policeman faces the way he did before he turned round, and the back key no longer needs
// to turn him.
void PoliSeVuelve(Verbos& v) {
    v.GiraNPC(IDs::POLI);
    v.SetHackPoli(false);
}

}  // namespace

void ConversacionesCalleGeneralPoli(TablaDialogos& d) {
    // The policeman's questions.
    d.Define(177, {
                      .pregunta = Preguntas{Pregunta(1218), Pregunta(1219), Pregunta(1220).Salir()},
                      .respuesta = {Lineas(1221, 1221).Habla(NPC::Poli, {1}),
                                    Lineas(1222, 1226).Habla(NPC::Poli, {1, 2, 4, 5}),
                                    {}},
                      .avatares = {NPC::Poli},
                  });

    // The crowbar on the car: the policeman turns round. The first answer has him act out a
    // robbery and go on to confiscate the crowbar (180); the others have him turn back.
    d.Define(179, {
                      .pregunta =
                          Preguntas{Pregunta(1230).Salir(), Pregunta(1231).Salir(), Pregunta(1232).Salir()},
                      .respuesta = {Lineas(1233, 1237)
                                        .Habla(NPC::Poli, {1, 3, 4, 5})
                                        .SinTouch(5)
                                        .Despues(5,
                                                 [](Verbos& v) {
                                                     v.PausaAnim(IDs::POLI);
                                                     v.Espera(kHastaRobandoMs, [&v] {
                                                         v.LanzaAnimacion(IDs::POLI, "robando");
                                                         v.Espera(kHastaConfiscarMs, [&v] {
                                                             v.ComienzaConversacion(180, IDs::POLI);
                                                         });
                                                     });
                                                 }),
                                    Lineas(1238, 1240).Habla(NPC::Poli, {1, 3}).Despues(3, PoliSeVuelve),
                                    Lineas(1241, 1241).Habla(NPC::Poli, {1}).Despues(1, PoliSeVuelve)},
                      .avatares = {NPC::Poli},
                      .inicial = Inicial{.t = 1410, .npc = NPC::Poli},
                      .accionInicial =
                          [](Verbos& v) {
                              v.GiraNPC(IDs::POLI);
                              v.SetHackPoli(true);
                          },
                  });

    // The policeman takes the crowbar; in the confusion the camera ends up with the protagonist.
    d.Define(180, {
                      .respuesta = {Lineas(1242, 1244)
                                        .Habla(NPC::Poli, {1, 2, 3})
                                        .Despues(3,
                                                 [](Verbos& v) {
                                                     v.EliminaObjetoInv(IDs::PALANQUETA);
                                                     v.BloqueaObjeto(IDs::CAMARA_FOTOS, false);
                                                     v.CogerObjeto(v.GetObjetoEscenario(IDs::CAMARA_FOTOS));
                                                     PoliSeVuelve(v);
                                                 })},
                      .avatares = {NPC::Poli},
                  });
}

}  // namespace aventura
