// The market: the robot by the stalls and the old arms seller, who talks differently once the
// robot has been knocked over.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesMercadoRobotArmas(TablaDialogos& d) {
    // The robot rocks back after a push and complains.
    d.Define(181, {
                      .respuesta = {Lineas(1245, 1246).Habla(NPC::Robot, {1, 2})},
                      .avatares = {NPC::Robot},
                  });

    // The robot has fallen over.
    d.Define(182, {
                      .respuesta = {Lineas(1247, 1249).Habla(NPC::Robot, {1, 2, 3})},
                      .avatares = {NPC::Robot},
                  });

    // Talking to the robot: it takes aim at the protagonist, and stays so until the talk ends.
    d.Define(183, {
                      .respuesta = {Lineas(1250, 1255)
                                        .Habla(NPC::Robot, {1, 2, 4, 5})
                                        .Antes(2,
                                               [](Verbos& v) {
                                                   v.PausaAnim(IDs::ROBOT);
                                                   v.LanzaAnimacion(IDs::ROBOT, "apuntando");
                                               })},
                      .avatares = {NPC::Robot},
                  });

    // The arms seller while his robot stands.
    d.Define(186, {
                      .respuesta = {Lineas(1265, 1274).Habla(NPC::YodaArmas, {2, 4, 6, 8, 10})},
                      .avatares = {NPC::YodaArmas},
                  });

    // The arms seller once the robot is down.
    d.Define(195, {
                      .respuesta = {Lineas(1341, 1342).Habla(NPC::YodaArmas, {1, 2})},
                      .avatares = {NPC::YodaArmas},
                  });
}

}  // namespace aventura
