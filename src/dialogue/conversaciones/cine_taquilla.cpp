// The cinema's ticket seller, who sells popcorn: with butter to someone who shows George's card,
// plain otherwise.
#include "core/verbos.h"
#include "dialogue/conversaciones/imagen_inventario.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

// The popcorn questions: the card opens the first and third and closes the second.
void BloqueosPalomitas(Verbos& v, int idDiag) {
    const bool conTarjeta = v.ExisteObjetoInventario(IDs::TARJETA_GEORGE);
    v.SetBloqueoPregunta(idDiag, 1, !conTarjeta);
    v.SetBloqueoPregunta(idDiag, 2, conTarjeta);
    v.SetBloqueoPregunta(idDiag, 3, !conTarjeta);
}

}  // namespace

void ConversacionesCineTaquilla(TablaDialogos& d) {
    // The ticket seller; asking for food goes on to her popcorn (132), or to her refusal while
    // popcorn is already held (135).
    d.Define(130,
             {
                 .pregunta = Preguntas{Pregunta(926).Salir(), Pregunta(927)},
                 .respuesta = {Lineas(928, 930).Habla(NPC::Taquillera, {1, 2}),
                               Lineas(931, 931)
                                   .Habla(NPC::Taquillera, {1})
                                   .Despues(1,
                                            [](Verbos& v) {
                                                const bool conPalomitas =
                                                    v.ExisteObjetoInventario(IDs::PALOMITAS_MANTEQUILLA) ||
                                                    v.ExisteObjetoInventario(IDs::PALOMITAS);
                                                return conPalomitas ? 135 : 132;
                                            })},
                 .avatares = {NPC::Taquillera},
             });

    // An older talk with the ticket seller that nothing leads to any more.
    d.Define(131, {
                      .pregunta = Preguntas{Pregunta(932).Bloqueada().Salir(), Pregunta(933).Salir()},
                      .respuesta = {Lineas(934, 936).Habla(NPC::Taquillera, {1, 2, 3}), {}},
                      .avatares = {NPC::Taquillera},
                  });

    // The menu: the first two choices go on to the popcorn with butter (133) or plain (134).
    d.Define(132,
             {
                 .pregunta = Preguntas{Pregunta(937), Pregunta(938), Pregunta(939), Pregunta(940).Salir()},
                 .respuesta = {Lineas(941, 942).Habla(NPC::Taquillera, {1, 2}).IrA(133),
                               Lineas(943, 944).Habla(NPC::Taquillera, {1, 2}).IrA(134),
                               Lineas(945, 945).Habla(NPC::Taquillera, {1}),
                               {}},
                 .avatares = {NPC::Taquillera},
             });

    // Popcorn with butter, sold only with George's card.
    d.Define(133, {
                      .pregunta = Preguntas{Pregunta(946).Bloqueada().Salir(), Pregunta(947).Salir(),
                                            Pregunta(948).Bloqueada().Salir()},
                      .respuesta = {Lineas(949, 949)
                                        .Habla(NPC::Taquillera, {1})
                                        .Antes(1,
                                               [](Verbos& v) {
                                                   v.CreaObjetoInventario(
                                                       IDs::PALOMITAS_MANTEQUILLA,
                                                       ImagenInventario("palomitas_mantequilla_inv.png"), 455,
                                                       {}, {}, 456,
                                                       SegundaAccion{.accion = INF_OBJ::USAR, .usarID = 86});
                                               }),
                                    {},
                                    {}},
                      .avatares = {NPC::Taquillera},
                      .accionInicial = [](Verbos& v) { BloqueosPalomitas(v, 133); },
                  });

    // Plain popcorn, on the same terms.
    d.Define(134, {
                      .pregunta = Preguntas{Pregunta(950).Bloqueada().Salir(), Pregunta(951).Salir(),
                                            Pregunta(952).Bloqueada().Salir()},
                      .respuesta = {Lineas(953, 953)
                                        .Habla(NPC::Taquillera, {1})
                                        .Antes(1,
                                               [](Verbos& v) {
                                                   v.CreaObjetoInventario(
                                                       IDs::PALOMITAS, ImagenInventario("palomitas_inv.png"),
                                                       457, {}, {}, 458,
                                                       SegundaAccion{.accion = INF_OBJ::USAR, .usarID = 85});
                                               }),
                                    {},
                                    {}},
                      .avatares = {NPC::Taquillera},
                      .accionInicial = [](Verbos& v) { BloqueosPalomitas(v, 134); },
                  });

    // Popcorn already in hand: no more for the protagonist.
    d.Define(135, {
                      .respuesta = {Lineas(954, 956).Habla(NPC::Taquillera, {3})},
                      .avatares = {NPC::Taquillera},
                  });
}

}  // namespace aventura
