// The market corridor: the organ seller, who buys the kidney once the bank has sent the
// protagonist to him, and pays with the new CD.
#include "core/verbos.h"
#include "dialogue/conversaciones/imagen_inventario.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesMercadoOrganos(TablaDialogos& d) {
    // The organ seller's questions. The third, the sale, shows only once the kidney is to be
    // sold and the CD not yet had; its comic returns to the corridor with the CD in hand and the
    // sewer entrance by the bar closed.
    d.Define(
        95, {
                .pregunta = Preguntas{Pregunta(650), Pregunta(651), Pregunta(652).Salir().Bloqueada(),
                                      Pregunta(653).Salir()},
                .respuesta = {Lineas(654, 660).Habla(NPC::Vendedor_organos, {1, 3, 5, 7}),
                              Lineas(661, 664).Habla(NPC::Vendedor_organos, {1, 2, 3}),
                              Lineas(665, 675)
                                  .Habla(NPC::Vendedor_organos, {1, 2, 3, 6, 7, 9, 11})
                                  .SinTouch(11)
                                  .Despues(11,
                                           [](Verbos& v) {
                                               v.LanzaComic(10, std::nullopt, [&v] {
                                                   v.CreaObjetoInventario(
                                                       IDs::NUEVO_CD, ImagenInventario("nuevo_cd_inv.png"),
                                                       430, {}, {}, 431);
                                                   v.BloqueaObjetoEnBBDD(IDs::ENTRADA_ALCANTARILLA, true,
                                                                         false, INF_OBJ::ABRIR_CERRAR, true);
                                               });
                                           }),
                              Lineas(676, 676).Habla(NPC::Vendedor_organos, {1})},
                .avatares = {NPC::Vendedor_organos},
                .accionInicial =
                    [](Verbos& v) {
                        const bool venta = v.GetEstadoEvento(IDs::EVENTO_VENDER_RINYON, false) &&
                                           !v.ExisteObjetoInventario(IDs::NUEVO_CD);
                        v.SetBloqueoPregunta(95, 3, !venta);
                    },
            });
}

}  // namespace aventura
