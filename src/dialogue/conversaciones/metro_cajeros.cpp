// The metro: the cashiers of the two stations.
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesMetroCajeros(TablaDialogos& d) {
    // The cashier of the first station.
    d.Define(141, {
                      .pregunta = Preguntas{Pregunta(991), Pregunta(992), Pregunta(993).Salir()},
                      .respuesta = {Lineas(994, 997).Habla(NPC::Metro1, {1, 3}),
                                    Lineas(998, 998).Habla(NPC::Metro1, {1}),
                                    {}},
                      .avatares = {NPC::Metro1},
                  });

    // The cashier of the second station.
    d.Define(142, {
                      .pregunta = Preguntas{Pregunta(999), Pregunta(1000), Pregunta(1001).Salir()},
                      .respuesta = {Lineas(1002, 1006).Habla(NPC::Metro2, {1, 2, 4}),
                                    Lineas(1007, 1009).Habla(NPC::Metro2, {1, 3}),
                                    {}},
                      .avatares = {NPC::Metro2},
                  });
}

}  // namespace aventura
