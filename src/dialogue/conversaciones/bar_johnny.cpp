// The bar: Johnny, the tobacco seller, who plans the bank job and, once the crew is ready,
// sets it going.
#include <optional>

#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesBarJohnny(TablaDialogos& d) {
    // Johnny's questions; asking about the plan leads on by how far the crew has got (70 to 72).
    d.Define(69, {
                     .pregunta = Preguntas{Pregunta(517), Pregunta(518).Salir(), Pregunta(519).Salir()},
                     .respuesta = {Lineas(520, 520)
                                       .Habla(NPC::Johnny, {1})
                                       .Despues(1,
                                                [](Verbos& v) {
                                                    if (!v.GetEstadoEvento(IDs::EVENTO_BILLY_CONOCIDO, false))
                                                        return 70;
                                                    if (!v.ExisteObjetoInventario(IDs::BRAZO_ROBOT))
                                                        return 71;
                                                    return 72;
                                                }),
                                   Lineas(521, 521).Habla(NPC::Johnny, {1}),
                                   Lineas(522, 522).Habla(NPC::Johnny, {1})},
                     .avatares = {NPC::Johnny},
                     .inicial = Inicial{.t = 1402, .npc = NPC::Johnny},
                 });

    // Johnny, before the protagonist has met Billy.
    d.Define(70, {
                     .respuesta = {Lineas(523, 525).Habla(NPC::Johnny, {1, 2, 3})},
                     .avatares = {NPC::Johnny},
                 });

    // Billy met, but no robot arm yet.
    d.Define(71, {
                     .respuesta = {Lineas(526, 529).Habla(NPC::Johnny, {1, 3, 4})},
                     .avatares = {NPC::Johnny},
                 });

    // Billy met and the robot arm held: Johnny asks about the pot, by which one is held (73 to 75).
    d.Define(72, {
                     .respuesta = {Lineas(530, 536)
                                       .Habla(NPC::Johnny, {1, 3, 6, 7})
                                       .Despues(7,
                                                [](Verbos& v) {
                                                    if (v.ExisteObjetoInventario(IDs::OLLA)) return 73;
                                                    if (v.ExisteObjetoInventario(IDs::OLLA_CON_AGUJEROS))
                                                        return 74;
                                                    return 75;
                                                })},
                     .avatares = {NPC::Johnny},
                 });

    // The plain pot held.
    d.Define(73, {
                     .respuesta = {Lineas(537, 540).Habla(NPC::Johnny, {2, 4})},
                     .avatares = {NPC::Johnny},
                 });

    // The drilled pot held: the job starts once Billy has his disguise (76), else not yet (77).
    d.Define(74, {
                     .respuesta = {Lineas(541, 547)
                                       .Habla(NPC::Johnny, {2, 5, 6, 7})
                                       .Despues(7,
                                                [](Verbos& v) {
                                                    return v.GetEstadoEvento(IDs::EVENTO_BILLY_DISFRAZ, false)
                                                               ? 76
                                                               : 77;
                                                })},
                     .avatares = {NPC::Johnny},
                 });

    // No pot at all.
    d.Define(75, {
                     .respuesta = {Lineas(548, 551).Habla(NPC::Johnny, {3, 4})},
                     .avatares = {NPC::Johnny},
                 });

    // Everything is ready: off to the bank. The comic of the raid leads into the bank, and Billy
    // is gone from the market for good.
    d.Define(76,
             {
                 .respuesta = {Lineas(552, 559)
                                   .Habla(NPC::Johnny, {1, 2, 3, 4, 6, 7, 8})
                                   .SinTouch(8)
                                   .Despues(8,
                                            [](Verbos& v) {
                                                v.LanzaComic(
                                                    4,
                                                    OpcionesMusica{.reproduceMusica = "comic_musica",
                                                                   .stopMusica = "bar_filtro",
                                                                   .loop = -1},
                                                    [&v] { v.BloqueaObjetoEnBBDD(IDs::BILLY, true, true); });
                                            })},
                 .avatares = {NPC::Johnny},
             });

    // Billy is not disguised yet.
    d.Define(77, {
                     .respuesta = {Lineas(560, 562).Habla(NPC::Johnny, {1, 3})},
                     .avatares = {NPC::Johnny},
                 });
}

}  // namespace aventura
