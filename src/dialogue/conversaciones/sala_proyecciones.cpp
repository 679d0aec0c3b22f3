// The projection room: Varnek the projectionist, and the cocktail that puts the end of the film
// on the cinema's monitors.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesSalaProyecciones(TablaDialogos& d) {
    // Varnek's questions.
    d.Define(168, {
                      .pregunta = Preguntas{Pregunta(1165), Pregunta(1166), Pregunta(1167).Salir()},
                      .respuesta = {Lineas(1168, 1169).Habla(NPC::Varnek, {1}),
                                    Lineas(1170, 1171).Habla(NPC::Varnek, {1, 2}),
                                    {}},
                      .avatares = {NPC::Varnek},
                  });

    // Varnek drinks and runs the film to its end: the room's door closes behind the protagonist
    // and the monitors in the hall show the end, ready for when he is back in the cinema.
    d.Define(174,
             {
                 .respuesta = {Lineas(1203, 1208)
                                   .Habla(NPC::Varnek, {2, 3, 4, 5, 6})
                                   .SinTouch(6)
                                   .Despues(6,
                                            [](Verbos& v) {
                                                v.BloqueaObjetoEnBBDD(IDs::PUERTA_SALA_PROYECCIONES, true,
                                                                      false, INF_OBJ::ABRIR_CERRAR, true);
                                                v.BloqueaObjetoEnBBDD(IDs::MONITORES_NORMAL, true, true);
                                                v.BloqueaObjetoEnBBDD(IDs::MONITORES_FINAL_PELI, true, false);
                                                v.PreCambiarNivel("Cine");
                                            })},
                 .avatares = {NPC::Varnek},
             });
}

}  // namespace aventura
