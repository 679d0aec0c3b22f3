// The first metro station: the mechanic, who drills the pot once the camera story allows it, and
// who takes the photo.
#include "core/verbos.h"
#include "dialogue/conversaciones/imagen_inventario.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesMetroMecanico(TablaDialogos& d) {
    // The protagonist shows the mechanic the pot; what follows depends on the stolen camera.
    d.Define(78, {
                     .respuesta = {Lineas(563, 563).Despues(
                         1,
                         [](Verbos& v) {
                             if (!v.GetEstadoEvento(IDs::EVENTO_CAMARA_ROBADA, false)) return 88;
                             if (v.ExisteObjetoInventario(IDs::CAMARA_FOTOS)) return 89;
                             return 90;
                         })},
                     .avatares = {},
                 });

    // Before the camera has been stolen: the mechanic does not help.
    d.Define(88, {
                     .respuesta = {Lineas(608, 608).Habla(NPC::Mecanico, {1})},
                     .avatares = {NPC::Mecanico},
                 });

    // The stolen camera still held: the mechanic does not help yet.
    d.Define(89, {
                     .respuesta = {Lineas(609, 609).Habla(NPC::Mecanico, {1})},
                     .avatares = {NPC::Mecanico},
                 });

    // The camera passed on: he drills the pot.
    d.Define(90, {
                     .respuesta = {Lineas(610, 611)
                                       .Habla(NPC::Mecanico, {1, 2})
                                       .Despues(2,
                                                [](Verbos& v) {
                                                    v.EliminaObjetoInv(IDs::OLLA);
                                                    v.CreaObjetoInventario(
                                                        IDs::OLLA_CON_AGUJEROS,
                                                        ImagenInventario("olla_agujeros_inv.png"), 428, {},
                                                        {}, 429);
                                                })},
                     .avatares = {NPC::Mecanico},
                 });

    // The photo handed over; from now on he has one thing to say (93).
    d.Define(91, {
                     .respuesta = {Lineas(612, 620)
                                       .Habla(NPC::Mecanico, {2, 3, 5, 6, 8, 9})
                                       .Despues(9, [](Verbos& v) { v.SetDialogo(IDs::MECANICO, 93, true); })},
                     .avatares = {NPC::Mecanico},
                 });

    // The mechanic's questions, once a later conversation has given them to him.
    d.Define(92, {
                     .pregunta = Preguntas{Pregunta(621), Pregunta(622).Salir()},
                     .respuesta = {Lineas(623, 629).Habla(NPC::Mecanico, {1, 3, 4, 6, 7}), {}},
                     .avatares = {NPC::Mecanico},
                 });

    // The mechanic after the photo.
    d.Define(93, {
                     .respuesta = {Lineas(630, 631).Habla(NPC::Mecanico, {1, 2})},
                     .avatares = {NPC::Mecanico},
                 });
}

}  // namespace aventura
