// The second beach: the barman of the beach bar and his cocktails, the waitress, and Larry.
#include <initializer_list>

#include "core/verbos.h"
#include "dialogue/conversaciones/imagen_inventario.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

constexpr std::initializer_list<IDs> kCocteles = {IDs::COCTEL_CARGADO, IDs::COCTEL_CASA,
                                                  IDs::COCTEL_NORMAL,  IDs::COCTEL_EXPLOSIVO,
                                                  IDs::COCTEL_MORTAL,  IDs::COCTEL_CASI_MORTAL};

// The cocktail of the barman's menu that the protagonist ordered, as answers 1 to 4 of 122 give
// it: with grog chosen, 1 and 2 are the loaded one and 3 and 4 the explosive one.
void ServirCoctel(Verbos& v, int respuesta) {
    if (v.GetEstadoEvento(IDs::EVENTO_ELEGIDO_GROG, false, true)) {
        if (respuesta <= 2)
            v.CreaObjetoInventario(IDs::COCTEL_CARGADO, ImagenInventario("coctel_cargado_inv.png"), 442,
                                   {IDs::PASTILLAS_PERRO}, {90}, 443,
                                   SegundaAccion{.accion = INF_OBJ::USAR, .IDtexto = 444, .bloqueado = true});
        else
            v.CreaObjetoInventario(IDs::COCTEL_EXPLOSIVO, ImagenInventario("coctel_explosivo_inv.png"), 447,
                                   {IDs::PASTILLAS_PERRO}, {91}, 448,
                                   SegundaAccion{.accion = INF_OBJ::USAR, .IDtexto = 444, .bloqueado = true});
    } else {
        v.CreaObjetoInventario(IDs::COCTEL_NORMAL, ImagenInventario("coctel_normal_inv.png"), 445,
                               {IDs::PASTILLAS_PERRO}, {89}, 446,
                               SegundaAccion{.accion = INF_OBJ::USAR, .usarID = 82});
    }
    v.SetEvento(IDs::EVENTO_ELEGIDO_GROG, false, true);
}

}  // namespace

void ConversacionesPlaya2Chiringuito(TablaDialogos& d) {
    // The barman's questions. Which of the first two shows depends on whether the waitress is at
    // work; the fourth needs a tasted cocktail and the fifth a look at the job offer, whose
    // answer hands over the uniform and the name badge.
    d.Define(104,
             {
                 .pregunta = Preguntas{Pregunta(738), Pregunta(739).Bloqueada(), Pregunta(740),
                                       Pregunta(741).Salir().Bloqueada(), Pregunta(742).Salir().Bloqueada(),
                                       Pregunta(743).Salir()},
                 .respuesta = {Lineas(744, 744).Habla(NPC::Barman_playa, {1}),
                               Lineas(745, 746)
                                   .Habla(NPC::Barman_playa, {1, 2})
                                   .Despues(2,
                                            [](Verbos& v) {
                                                for (IDs c : kCocteles)
                                                    if (v.ExisteObjetoInventario(c)) return 140;
                                                return 112;
                                            }),
                               Lineas(747, 749).Habla(NPC::Barman_playa, {1, 3}),
                               Lineas(750, 750).Habla(NPC::Barman_playa, {1}),
                               Lineas(751, 757)
                                   .Habla(NPC::Barman_playa, {1, 3, 4, 5, 7})
                                   .Antes(5,
                                          [](Verbos& v) {
                                              // With the inventory full an item is not made; the offer
                                              // then stays open, so that asking again hands over what
                                              // is missing instead of losing the job for good.
                                              if (!v.ExisteObjetoInventario(IDs::UNIFORME))
                                                  v.CreaObjetoInventario(
                                                      IDs::UNIFORME, ImagenInventario("uniforme.png"), 432,
                                                      {}, {}, 433,
                                                      SegundaAccion{.accion = INF_OBJ::USAR,
                                                                    .IDtexto = 434,
                                                                    .bloqueado = true});
                                              if (!v.ExisteObjetoInventario(IDs::CHAPA_NOMBRE_TRABAJO))
                                                  v.CreaObjetoInventario(
                                                      IDs::CHAPA_NOMBRE_TRABAJO,
                                                      ImagenInventario("chapa.png"), 435, {}, {}, 436,
                                                      SegundaAccion{.accion = INF_OBJ::USAR,
                                                                    .IDtexto = 437,
                                                                    .bloqueado = true});
                                              if (v.ExisteObjetoInventario(IDs::UNIFORME) &&
                                                  v.ExisteObjetoInventario(IDs::CHAPA_NOMBRE_TRABAJO))
                                                  v.SetEvento(IDs::EVENTO_OFERTA_MIRADA, false);
                                          }),
                               {}},
                 .avatares = {NPC::Barman_playa},
                 .accionInicial =
                     [](Verbos& v) {
                         v.SetBloqueoPregunta(104, 4, !v.GetEstadoEvento(IDs::EVENTO_COCTEL_PROBADO, false));
                         const bool camareraFuera = v.GetEstadoEvento(IDs::EVENTO_CAMARERA_NOESTA, false);
                         v.SetBloqueoPregunta(104, 1, camareraFuera);
                         v.SetBloqueoPregunta(104, 2, !camareraFuera);
                         v.SetBloqueoPregunta(104, 5, !v.GetEstadoEvento(IDs::EVENTO_OFERTA_MIRADA, false));
                     },
             });

    // The waitress and Larry. The first question is only a way in: it goes on to the house
    // cocktail (106), or to the waitress's reminder when it is already held (107). The second,
    // once a cocktail has been tasted, has Larry ask for help.
    d.Define(105,
             {
                 .pregunta = Preguntas{Pregunta(758).Con([](Verbos& v) {
                                           return v.ExisteObjetoInventario(IDs::COCTEL_CASA) ? 107 : 106;
                                       }),
                                       Pregunta(759).Salir().Bloqueada(), Pregunta(760).Salir()},
                 .respuesta = {{},
                               Lineas(761, 768)
                                   .Habla(NPC::Camarera, {1, 3, 5, 7})
                                   .Habla(NPC::Larry, {2, 4, 6})
                                   .Despues(8, [](Verbos& v) { v.SetEvento(IDs::EVENTO_AYUDA_LARRY, true); }),
                               {}},
                 .avatares = {NPC::Camarera, NPC::Larry},
                 .accionInicial =
                     [](Verbos& v) {
                         v.SetBloqueoPregunta(105, 2, !v.GetEstadoEvento(IDs::EVENTO_COCTEL_PROBADO, false));
                     },
             });

    // The waitress brings the house cocktail.
    d.Define(106, {
                      .respuesta = {Lineas(769, 774)
                                        .Habla(NPC::Camarera, {1, 3, 5})
                                        .Antes(6,
                                               [](Verbos& v) {
                                                   v.CreaObjetoInventario(
                                                       IDs::COCTEL_CASA,
                                                       ImagenInventario("coctel_casa_inv.png"), 438,
                                                       {IDs::PASTILLAS_PERRO}, {89}, 439,
                                                       SegundaAccion{.accion = INF_OBJ::USAR, .usarID = 77});
                                               })},
                      .avatares = {NPC::Camarera},
                  });

    // The house cocktail is already in hand.
    d.Define(107, {
                      .respuesta = {Lineas(775, 775).Habla(NPC::Camarera, {1})},
                      .avatares = {NPC::Camarera},
                  });

    // Flowers or the poem given to Larry: the first present only warms him up (113), the second
    // sends him to the waitress (114).
    d.Define(111,
             {
                 .respuesta = {Lineas(796, 797)
                                   .Habla(NPC::Larry, {2})
                                   .Despues(2,
                                            [](Verbos& v) {
                                                if (v.GetEstadoEvento(IDs::EVENTO_PRIMER_OBJ_LARRY, false))
                                                    return 114;
                                                v.SetEvento(IDs::EVENTO_PRIMER_OBJ_LARRY, true);
                                                return 113;
                                            })},
                 .avatares = {NPC::Larry},
             });

    // The barman's job offer, which leads on to his questions about it (120).
    d.Define(112, {
                      .respuesta = {Lineas(798, 801).Habla(NPC::Barman_playa, {1, 2, 4}).IrA(120)},
                      .avatares = {NPC::Barman_playa},
                  });

    // Larry takes the first present, but needs more courage.
    d.Define(113, {
                      .respuesta = {Lineas(802, 807).Habla(NPC::Larry, {3, 4, 5, 6})},
                      .avatares = {NPC::Larry},
                  });

    // Larry has courage enough and goes to the waitress (187).
    d.Define(114, {
                      .respuesta = {Lineas(808, 809)
                                        .Habla(NPC::Larry, {1, 2})
                                        .SinTouch(2)
                                        .Despues(2, [](Verbos&) { return 187; })},
                      .avatares = {NPC::Larry},
                  });

    // The barman on the job: the first question, with George's card in hand, leads to his
    // special menu (121); the second needs the uniform and the badge.
    d.Define(120, {
                      .pregunta = Preguntas{Pregunta(845).Bloqueada(), Pregunta(846).Bloqueada(),
                                            Pregunta(847), Pregunta(848).Salir()},
                      .respuesta = {Lineas(849, 849).Habla(NPC::Barman_playa, {1}).IrA(121),
                                    Lineas(850, 850).Habla(NPC::Barman_playa, {1}),
                                    Lineas(851, 851).Habla(NPC::Barman_playa, {1}),
                                    {}},
                      .avatares = {NPC::Barman_playa},
                      .accionInicial =
                          [](Verbos& v) {
                              v.SetBloqueoPregunta(120, 1, !v.ExisteObjetoInventario(IDs::TARJETA_GEORGE));
                              const bool deUniforme = v.ExisteObjetoInventario(IDs::UNIFORME) &&
                                                      v.ExisteObjetoInventario(IDs::CHAPA_NOMBRE_TRABAJO);
                              v.SetBloqueoPregunta(120, 2, !deUniforme);
                          },
                  });

    // The special menu: the first two drinks lead on to the serving (122); the grog is noted for
    // this visit first, since it decides what 122 serves.
    d.Define(121, {
                      .pregunta = Preguntas{Pregunta(852), Pregunta(853), Pregunta(854), Pregunta(855)},
                      .respuesta = {Lineas(856, 856).Habla(NPC::Barman_playa, {1}).IrA(122),
                                    Lineas(857, 857).Habla(NPC::Barman_playa, {1}).IrA(122),
                                    Lineas(858, 858)
                                        .Habla(NPC::Barman_playa, {1})
                                        .Despues(1,
                                                 [](Verbos& v) {
                                                     v.SetEvento(IDs::EVENTO_ELEGIDO_GROG, true, true);
                                                     return 122;
                                                 }),
                                    Lineas(859, 860).Habla(NPC::Barman_playa, {1, 2})},
                      .avatares = {NPC::Barman_playa},
                      .inicial = Inicial{.t = 1406, .npc = NPC::Barman_playa},
                  });

    // The barman serves: each answer hands over its cocktail and ends the talk.
    d.Define(122, {
                      .pregunta = Preguntas{Pregunta(861).Salir(), Pregunta(862).Salir(),
                                            Pregunta(863).Salir(), Pregunta(864).Salir()},
                      .respuesta = {Lineas(865, 865)
                                        .Habla(NPC::Barman_playa, {1})
                                        .Antes(1, [](Verbos& v) { ServirCoctel(v, 1); }),
                                    Lineas(866, 866)
                                        .Habla(NPC::Barman_playa, {1})
                                        .Antes(1, [](Verbos& v) { ServirCoctel(v, 2); }),
                                    Lineas(867, 867)
                                        .Habla(NPC::Barman_playa, {1})
                                        .Antes(1, [](Verbos& v) { ServirCoctel(v, 3); }),
                                    Lineas(868, 868)
                                        .Habla(NPC::Barman_playa, {1})
                                        .Antes(1, [](Verbos& v) { ServirCoctel(v, 4); })},
                      .avatares = {NPC::Barman_playa},
                      .inicial = Inicial{.t = 1407, .npc = NPC::Barman_playa},
                  });
}

}  // namespace aventura
