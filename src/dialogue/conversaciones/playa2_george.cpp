// The second beach: George with his broom, who, once the protagonist is dressed for the beach
// bar's job, hands over his staff card.
#include "core/verbos.h"
#include "dialogue/conversaciones/imagen_inventario.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesPlaya2George(TablaDialogos& d) {
    // George's questions; the third leads on to his own troubles (128).
    d.Define(127,
             {
                 .pregunta = Preguntas{Pregunta(892), Pregunta(893), Pregunta(894), Pregunta(895).Salir()},
                 .respuesta = {Lineas(896, 898).Habla(NPC::George, {1, 3}),
                               Lineas(899, 901).Habla(NPC::George, {1, 3}),
                               Lineas(902, 902).Habla(NPC::George, {1}).IrA(128),
                               {}},
                 .avatares = {NPC::George},
             });

    // George on his job; with his card already in hand only the goodbye is left. The second
    // question leads on to the card (129).
    d.Define(128, {
                      .pregunta = Preguntas{Pregunta(903), Pregunta(904), Pregunta(905).Salir()},
                      .respuesta = {Lineas(906, 909).Habla(NPC::George, {1, 3, 4}),
                                    Lineas(910, 910).Habla(NPC::George, {1}).IrA(129),
                                    {}},
                      .avatares = {NPC::George},
                      .accionInicial =
                          [](Verbos& v) {
                              const bool conTarjeta = v.ExisteObjetoInventario(IDs::TARJETA_GEORGE);
                              v.SetBloqueoPregunta(128, 1, conTarjeta);
                              v.SetBloqueoPregunta(128, 2, conTarjeta);
                          },
                  });

    // George gives his card to someone in the bar's uniform with the name badge; the beach
    // barman has a word in it. George's portrait is already up from 128, the only way here.
    d.Define(129, {
                      .pregunta = Preguntas{Pregunta(911).Bloqueada().Salir(), Pregunta(912).Salir()},
                      .respuesta = {Lineas(913, 922)
                                        .Habla(NPC::George, {1, 3, 5, 6, 8, 9})
                                        .Habla(NPC::Barman_playa, {7})
                                        .Antes(8,
                                               [](Verbos& v) {
                                                   v.CreaObjetoInventario(
                                                       IDs::TARJETA_GEORGE,
                                                       ImagenInventario("tarjeta_george_inv.png"), 451, {},
                                                       {}, 452);
                                               }),
                                    Lineas(923, 925).Habla(NPC::George, {1, 2})},
                      .avatares = {NPC::Barman_playa},
                      .accionInicial =
                          [](Verbos& v) {
                              const bool deUniforme = v.ExisteObjetoInventario(IDs::UNIFORME) &&
                                                      v.ExisteObjetoInventario(IDs::CHAPA_NOMBRE_TRABAJO);
                              v.SetBloqueoPregunta(129, 1, !deUniforme);
                          },
                  });
}

}  // namespace aventura
