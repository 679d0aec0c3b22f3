// The boss's office: the sales report handed to the boss, who sits down to read it.
#include <optional>

#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesDespachoJefe(TablaDialogos& d) {
    // The boss takes the report and sits down to read it, leaving his wallet within reach.
    // Elsewhere the story moves on through the save: the car is parked, the mechanic and his
    // toolbox are in place, and the protagonist's place in the first metro station is set.
    d.Define(
        144,
        {
            .respuesta = {Lineas(1016, 1018)
                              .Habla(NPC::Jefe, {2})
                              .Antes(3,
                                     [](Verbos& v) {
                                         v.SetNodosEscenarioPosPJ("Metro1", NodoXY{.x = 2, .y = 2},
                                                                  std::nullopt, false);
                                         v.BloqueaObjeto(IDs::BILLETERA_JEFE, false, INF_OBJ::COGER, false);
                                         v.EliminaObjetoInv(IDs::INFORME_VENTAS);
                                         v.BloqueaObjetoEnBBDD(IDs::CONT_CALLE_PRINCIPAL, true, false,
                                                               INF_OBJ::ABRIR_CERRAR, true);
                                         for (IDs id : {IDs::COCHE, IDs::MECANICO, IDs::CAJA_HERRAMIENTAS})
                                             v.BloqueaObjetoEnBBDD(id, true, false);
                                         v.SetEvento(IDs::EVENTO_COCHE_APARCADO, true);
                                         v.SetEvento(IDs::EVENTO_TEQUILA_REGALADO, true);
                                         v.BloqueaObjeto(IDs::JEFE, true);
                                         v.BloqueaObjeto(IDs::JEFE_LEYENDO, false);
                                         v.BloqueaNPC(IDs::JEFE, true);
                                         v.BloqueaNPC(IDs::JEFE_LEYENDO, false);
                                     })},
            .avatares = {NPC::Jefe},
        });
}

}  // namespace aventura
