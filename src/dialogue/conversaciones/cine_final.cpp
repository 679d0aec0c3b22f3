// The end of the story: the friend waiting in the cinema's back corridor, the walk with him into
// the last hall, the bureaucrat there, and the last comic with the credits after it.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

// From the protagonist's remark to the friend's talk, and from the end of that talk to the last
// hall.
constexpr double kHastaColegaMs = 3500;
constexpr double kHastaCineFinalMs = 1500;

// A scripted tap beside the friend, which walks the player even with touch off while the
// scene's sequence flag is on. abajo puts the point below the friend instead of above.
void CaminaJuntoAlColega(Verbos& v, bool abajo) {
    std::shared_ptr<plat::Sprite> colega = v.GetInstanciaNPC(IDs::COLEGA_FINAL);
    if (!colega) return;
    const float dy = abajo ? colega->contentHeight() : -colega->contentHeight();
    v.Tocar(
        ToqueSimulado{
            .x = colega->x - colega->contentWidth(), .y = colega->y + dy, .phase = plat::Phase::Ended},
        true);
}

}  // namespace

void ConversacionesCineFinal(TablaDialogos& d) {
    // The bureaucrat explains everything, the friend included. The last comic follows, then
    // "The End" and the credits, which lead back to the main menu.
    d.Define(192, {
                      .respuesta = {Lineas(1310, 1334)
                                        .Habla(NPC::Burocatra, {3, 4, 5, 7, 8, 9, 11, 13, 14, 17, 20, 22})
                                        .Habla(NPC::Colega, {2, 16, 19, 24})
                                        .SinTouch(25)
                                        .Despues(25,
                                                 [](Verbos& v) {
                                                     v.LanzaComic(
                                                         11,
                                                         OpcionesMusica{.reproduceMusica = "comic_musica",
                                                                        .stopMusica = "cine",
                                                                        .loop = -1},
                                                         [&v] {
                                                             v.CreaFundidoIngame(nullptr, "The End", [&v] {
                                                                 v.IniciaCreditosAutomaticos();
                                                             });
                                                         });
                                                 })},
                      .avatares = {NPC::Burocatra, NPC::Colega},
                  });

    // The friend, at last: they walk on together into the last hall, where the bureaucrat waits.
    d.Define(202, {
                      .respuesta = {Lineas(1365, 1389)
                                        .Habla(NPC::Colega, {2, 4, 5, 7, 9, 10, 11, 14, 15, 17, 19, 21, 23})
                                        .SinTouch(25)
                                        .Despues(25,
                                                 [](Verbos& v) {
                                                     CaminaJuntoAlColega(v, false);
                                                     v.Espera(kHastaCineFinalMs, [&v] {
                                                         v.SetCombCargaEscenario(136, "CineFinal");
                                                         v.PreCambiarNivel("CineFinal");
                                                     });
                                                 })},
                      .avatares = {NPC::Colega},
                  });

    // The protagonist sees the friend down the corridor and walks up to him (202).
    d.Define(203, {
                      .respuesta = {Lineas(1390, 1390)
                                        .SinTouch(1)
                                        .Despues(1,
                                                 [](Verbos& v) {
                                                     v.HabilitaTouchSecuencia(true);
                                                     CaminaJuntoAlColega(v, true);
                                                     v.Espera(kHastaColegaMs, [&v] {
                                                         v.ComienzaConversacion(202, IDs::COLEGA_FINAL);
                                                     });
                                                 })},
                      .avatares = {},
                  });
}

}  // namespace aventura
