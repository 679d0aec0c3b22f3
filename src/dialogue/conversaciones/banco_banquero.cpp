// The bank: the banker, and the raid's aftermath that his second answer sets up in the save.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesBancoBanquero(TablaDialogos& d) {
    // The banker's questions. Asking him the second one wraps up the raid: the kidney deal is
    // on, the bar and its street are left as the raid left them, and the street's next build
    // runs its follow-up.
    d.Define(
        94,
        {
            .pregunta = Preguntas{Pregunta(632), Pregunta(633).Salir(), Pregunta(634)},
            .respuesta = {Lineas(635, 636).Habla(NPC::Banquero, {1, 2}),
                          Lineas(637, 648)
                              .Habla(NPC::Banquero, {1, 3, 4, 5, 6, 9, 10, 11})
                              .Antes(12,
                                     [](Verbos& v) {
                                         v.SetEvento(IDs::EVENTO_VENDER_RINYON, true);
                                         v.SetNodosEscenarioPosPJ("Calle2", {.x = 16, .y = 5}, 86.f, false);
                                         v.SetNodosEscenarioPosPJ("EntradaBar", {.x = 13, .y = 3}, 100.f,
                                                                  false);
                                         v.SetNodosEscenarioPosPJ("Bar", {.x = 11, .y = 3}, 100.f, false);
                                         v.SetNodosEscenarioPosPJ("Cocina", {.x = 5, .y = 2}, 100.f, false);
                                         v.SetEvento(IDs::EVENTO_BANCO_ATRACADO, true);
                                         v.BloqueaObjetoEnBBDD(IDs::VENTANA_ROTA, true, false);
                                         v.BloqueaObjetoEnBBDD(IDs::VENDETABACO, true, true);
                                         v.SetDialogo(IDs::BARMAN, 64, true);
                                         v.BloqueaObjetoEnBBDD(IDs::NINTENBOB_PALIZA, true, false);
                                         v.BloqueaObjetoEnBBDD(IDs::WARRIO_PALIZA, true, false);
                                         v.BloqueaObjetoEnBBDD(IDs::ALEJADO_PALIZA, true, false);
                                         v.SetCombCargaEscenario(125, "Calle2");
                                     }),
                          Lineas(649, 649).Habla(NPC::Banquero, {1})},
            .avatares = {NPC::Banquero},
        });
}

}  // namespace aventura
