// The office corridor: Bill, whose mood follows what he is given to drink, and who, calmed down,
// takes the photo that the camera was wanted for.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

// The latest drink sets Bill's mood, and it is saved with the cup it cost: a mood that lasted
// only while the protagonist stayed in the corridor was lost, with the tea, to a death or a walk
// out of the door.
void AnimoBill(Verbos& v, IDs vaso, IDs animo, IDs contrario, const char* secuencia) {
    v.EliminaObjetoInv(vaso);
    if (v.GetEstadoEvento(contrario, false)) v.SetEvento(contrario, false);
    v.SetEvento(animo, true);
    v.LanzaAnimacion(IDs::LOCO_TRABAJO, secuencia);
}

}  // namespace

void ConversacionesPasilloBillCamara(TablaDialogos& d) {
    // Coffee for Bill: he gets jumpy.
    d.Define(153, {
                      .respuesta = {Lineas(1062, 1064)
                                        .Habla(NPC::Bill, {2})
                                        .Antes(3,
                                               [](Verbos& v) {
                                                   AnimoBill(v, IDs::VASO_CON_CAFE,
                                                             IDs::EVENTO_LOCO_FRENETICO,
                                                             IDs::EVENTO_LOCO_CALMADO, "nervioso");
                                               })},
                      .avatares = {NPC::Bill},
                  });

    // Tea for Bill: he calms down.
    d.Define(154, {
                      .respuesta = {Lineas(1065, 1066)
                                        .Habla(NPC::Bill, {2})
                                        .Antes(2,
                                               [](Verbos& v) {
                                                   AnimoBill(v, IDs::VASO_CON_TE, IDs::EVENTO_LOCO_CALMADO,
                                                             IDs::EVENTO_LOCO_FRENETICO, "calmado");
                                               })},
                      .avatares = {NPC::Bill},
                  });

    // The camera for a calm Bill: he takes the photo, which the protagonist pockets. The camera
    // counts as stolen from now on, and the mechanic has new questions.
    d.Define(155, {
                      .respuesta = {Lineas(1067, 1073)
                                        .Habla(NPC::Bill, {2, 3, 5, 6})
                                        .Despues(7,
                                                 [](Verbos& v) {
                                                     v.BloqueaObjeto(IDs::FOTO, false);
                                                     v.CogerObjeto(v.GetObjetoEscenario(IDs::FOTO));
                                                     v.SetEvento(IDs::EVENTO_FOTO_OK, true);
                                                     v.SetEvento(IDs::EVENTO_CAMARA_ROBADA, true);
                                                     v.SetDialogo(IDs::MECANICO, 92, true);
                                                     v.SetPistaDesbloqueada(40);
                                                 })},
                      .avatares = {NPC::Bill},
                  });
}

}  // namespace aventura
