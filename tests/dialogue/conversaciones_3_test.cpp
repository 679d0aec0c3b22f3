// The conversations of the market, the bar, the first metro station, the bank, the port, the
// office corridor, the two beaches, the cinema and the museum (ids 66 to 122): their shape in the
// table, and what their reactions and start scripts do to the save, the inventory and the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "conversaciones_ayuda.h"

namespace aventura {
namespace {

// Checks a stretch of the conversation table, then runs its reactions one by one. The table tests
// hand the id range to shared helpers. The others use the Reacciones3 fixture, where Antes and
// Despues run the reaction of a given answer and line and return the conversation it leads to, or
// nothing, and Inicio returns the questions a start script locks or frees. Effects are read from
// estado_ for events and positions, inv_ for items, obj_ for what is remembered of objects, and
// comic_ for the comic asked for. These last for the whole test, so the order of calls inside one
// matters.
constexpr int kPrimera = 66;
constexpr int kUltima = 122;
// Conversations 1 to 65 end at text 506, so this range goes on at 507. Both bounds are inclusive,
// which makes 362 ids; a line added here shifts every id after it.
constexpr int kPrimerTexto = 507;
constexpr int kUltimoTexto = 868;

using conv_prueba::Conv;
using conv_prueba::Creado;
using conv_prueba::Tabla;

// --- The table --------------------------------------------------------------------------------

TEST(Conversaciones3, EveryConversationIsThereWithAnAnswerForEachQuestionAndJumpsThatLand) {
    conv_prueba::CompruebaForma(kPrimera, kUltima, 6);
}

TEST(Conversaciones3, TextIdsRunInDefinitionOrderAndNoOtherConversationUsesThem) {
    conv_prueba::CompruebaNumeracion(kPrimera, kUltima, kPrimerTexto, kUltimoTexto);
    // The opening lines are numbered apart, after all the others.
    std::map<int, int> iniciales;
    // The map is filled only from conversations that have an opening line, so the comparison below
    // fails both for a missing one and for an extra one.
    for (int id = kPrimera; id <= kUltima; ++id)
        if (Conv(id).inicial) iniciales[id] = Conv(id).inicial->t;
    EXPECT_EQ(iniciales, (std::map<int, int>{
                             {69, 1402}, {79, 1403}, {99, 1404}, {117, 1405}, {121, 1406}, {122, 1407}}));
    // The map above sees this range only. This loop looks at all the other conversations, so that
    // an opening id from 1402 to 1407 used twice is caught; ids without a conversation are passed
    // over.
    for (int id = 1; id <= NUM_CONVERSACIONES; ++id) {
        if (id >= kPrimera && id <= kUltima) continue;
        const Dialogo* d = Tabla().Busca(id);
        if (d && d->inicial) {
            EXPECT_FALSE(d->inicial->t >= 1402 && d->inicial->t <= 1407) << "conversation " << id;
        }
    }
}

TEST(Conversaciones3, EverySpeakerHasAPortraitThatTheConversationLoads) {
    conv_prueba::CompruebaRetratos(kPrimera, kUltima);
}

// --- The reactions, against a save on disk and stand-in modules -------------------------------

using conv_prueba::Recordado;

// GoogleTest builds a new fixture for each test, so nothing done in one test reaches the next. The
// first four scenes are the ones whose saved position the banker's test reads back.
class Reacciones3 : public conv_prueba::Reacciones {
  protected:
    Reacciones3() : Reacciones({"Calle2", "EntradaBar", "Bar", "Cocina", "Playa"}) {}
};

// A routing reaction: the conversation that follows, from what is held and what has happened.
struct CasoRuta {
    int idDiag, respuesta, linea;
    std::vector<IDs> objetos;
    std::vector<IDs> eventos;
    int siguiente;
};

TEST_F(Reacciones3, RoutingReactionsPickTheNextConversationByProgress) {
    // Cases with two items fix which one is looked at first. In conversation 81, for example, the
    // painted bowl with the wig gives 84 even when the unpainted one is held too, and 86 comes up
    // only with the unpainted one alone.
    const std::vector<CasoRuta> casos = {
        // Johnny: no Billy yet, no robot arm, or both.
        {69, 1, 1, {IDs::BRAZO_ROBOT}, {}, 70},
        {69, 1, 1, {}, {IDs::EVENTO_BILLY_CONOCIDO}, 71},
        {69, 1, 1, {IDs::BRAZO_ROBOT}, {IDs::EVENTO_BILLY_CONOCIDO}, 72},
        // The mask: the plain pot comes first, then the drilled one.
        {72, 1, 7, {IDs::OLLA, IDs::OLLA_CON_AGUJEROS}, {}, 73},
        {72, 1, 7, {IDs::OLLA_CON_AGUJEROS}, {}, 74},
        {72, 1, 7, {}, {}, 75},
        {74, 1, 7, {}, {IDs::EVENTO_BILLY_DISFRAZ}, 76},
        {74, 1, 7, {}, {}, 77},
        // The mechanic: the camera story decides.
        {78, 1, 1, {IDs::CAMARA_FOTOS}, {}, 88},
        {78, 1, 1, {IDs::CAMARA_FOTOS}, {IDs::EVENTO_CAMARA_ROBADA}, 89},
        {78, 1, 1, {}, {IDs::EVENTO_CAMARA_ROBADA}, 90},
        // Billy and the fish bowl, least finished first.
        {81, 1, 1, {IDs::PECERA_CON_PEGAMENTO, IDs::PECERA_PINTADA_CON_PELUCA}, {}, 85},
        {81, 1, 1, {IDs::PECERA_PINTADA_CON_PEGAMENTO, IDs::PECERA_PINTADA_CON_PELUCA}, {}, 83},
        {81, 1, 1, {IDs::PECERA_PINTADA_CON_PELUCA, IDs::PECERA_CON_PELUCA}, {}, 84},
        {81, 1, 1, {IDs::PECERA_CON_PELUCA}, {}, 86},
        {81, 1, 1, {}, {}, 82},
        // The beach barman: any cocktail in hand leads elsewhere.
        {104, 2, 2, {IDs::COCTEL_CASI_MORTAL}, {}, 140},
        {104, 2, 2, {IDs::COCTEL_NORMAL}, {}, 140},
        {104, 2, 2, {}, {}, 112},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.idDiag) + " " + std::to_string(c.respuesta) + "." +
                     std::to_string(c.linea) + " expecting " + std::to_string(c.siguiente));
        // The whole set is replaced, so no item is left over from the case before.
        inv_.tiene = {c.objetos.begin(), c.objetos.end()};
        // The save is shared by all the cases, so each event is written as true or false every
        // time. A case that uses a fourth event needs it in this list too, or it would stay set
        // for the cases after it.
        for (IDs e : {IDs::EVENTO_BILLY_CONOCIDO, IDs::EVENTO_BILLY_DISFRAZ, IDs::EVENTO_CAMARA_ROBADA})
            estado_.SetEvento(e, std::find(c.eventos.begin(), c.eventos.end(), e) != c.eventos.end());
        EXPECT_EQ(Despues(c.idDiag, c.respuesta, c.linea), c.siguiente);
    }
}

TEST_F(Reacciones3, QuestionsThatOnlyLeadOnNeverPlayTheirOwnAnswer) {
    // The waitress's first question: the house cocktail, or the reminder that it is held.
    const Pregunta& q = Conv(105).pregunta->at(0);
    ASSERT_TRUE(q.reaccion);
    EXPECT_TRUE(Conv(105).respuesta.at(0).frase.empty());
    // The reaction is called directly, since the question has no line to play. Its result alone
    // decides where the talk goes: 106 with empty hands, 107 with the cocktail held.
    EXPECT_EQ(q.reaccion(v_), 106);
    Tiene({IDs::COCTEL_CASA});
    EXPECT_EQ(q.reaccion(v_), 107);

    // Larry: the first present leads to 113 and remembers it, the next one to 114, then 187.
    EXPECT_EQ(Despues(111, 1, 2), 113);
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_PRIMER_OBJ_LARRY, false));
    EXPECT_EQ(Despues(111, 1, 2), 114);
    EXPECT_EQ(Despues(114, 1, 2), 187);
}

TEST_F(Reacciones3, BillyRemembersTheProtagonistAndTakesTheDisguise) {
    EXPECT_EQ(Despues(68, 1, 5), 79);
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_BILLY_CONOCIDO, false));
    EXPECT_EQ(obj_.conversacion[IDs::BILLY], 79);

    EXPECT_EQ(Antes(80, 2, 13), std::nullopt);
    EXPECT_EQ(obj_.conversacion[IDs::BILLY], 81);

    // The pot has nothing to do with the disguise. It is here to show that the reaction takes the
    // bowl with the wig and leaves the other items alone.
    Tiene({IDs::PECERA_PINTADA_CON_PELUCA, IDs::OLLA});
    EXPECT_EQ(Despues(84, 1, 5), std::nullopt);
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_BILLY_DISFRAZ, false));
    EXPECT_EQ(obj_.conversacion[IDs::BILLY], 87);
    EXPECT_EQ(inv_.tiene, std::set<IDs>{IDs::OLLA});
}

TEST_F(Reacciones3, TheMechanicDrillsThePotAndBecomesAFriend) {
    Tiene({IDs::OLLA});
    Despues(90, 1, 2);
    // The comparison is on the whole set: the plain pot must be gone as well as the drilled one
    // present.
    EXPECT_EQ(inv_.tiene, std::set<IDs>{IDs::OLLA_CON_AGUJEROS});
    ASSERT_EQ(inv_.creados.size(), 1u);
    const Creado& c = inv_.creados[0];
    EXPECT_EQ(c.imagen, "Inventario/olla_agujeros_inv.png");
    EXPECT_EQ(c.nombre, 428);
    EXPECT_EQ(c.texto, 429);
    EXPECT_TRUE(c.comb.empty() && c.scripts.empty());
    EXPECT_FALSE(c.segunda);

    Despues(91, 1, 9);
    EXPECT_EQ(obj_.conversacion[IDs::MECANICO], 93);
}

TEST_F(Reacciones3, TheRaidComicHidesBillyOnlyWhenItCloses) {
    Despues(76, 1, 8);
    EXPECT_EQ(comic_.id, 4);
    ASSERT_TRUE(comic_.musica);
    EXPECT_EQ(comic_.musica->reproduceMusica, "comic_musica");
    EXPECT_EQ(comic_.musica->stopMusica, "bar_filtro");
    EXPECT_EQ(comic_.musica->loop, -1);
    // The reaction only asks for the comic and leaves a callback. Until the test calls it, as the
    // end of the comic would, nothing may have been remembered about Billy.
    EXPECT_TRUE(obj_.recordados.empty());
    ASSERT_TRUE(comic_.alTerminar);
    comic_.alTerminar();
    EXPECT_EQ(obj_.recordados,
              (std::vector<Recordado>{{IDs::BILLY, true, true, std::nullopt, std::nullopt}}));
}

TEST_F(Reacciones3, TheBankerLeavesTheTownAsTheRaidLeftItInTheSave) {
    EXPECT_EQ(Antes(94, 2, 12), std::nullopt);
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_VENDER_RINYON, false));
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_BANCO_ATRACADO, false));

    struct Pos {
        const char* escena;
        int x, y;
        float reductor;
    };
    for (const Pos& p : {Pos{"Calle2", 16, 5, 86}, Pos{"EntradaBar", 13, 3, 100}, Pos{"Bar", 11, 3, 100},
                         Pos{"Cocina", 5, 2, 100}}) {
        SCOPED_TRACE(p.escena);
        auto guardada = estado_.GetPJEscenario(p.escena);
        // This has to come before the fields are read, because reading an empty optional is
        // undefined. ASSERT leaves the whole test, so the scenes after a failing one are not
        // checked.
        ASSERT_TRUE(guardada);
        EXPECT_EQ(guardada->x, p.x);
        EXPECT_EQ(guardada->y, p.y);
        // A missing value turns into -1, which matches none of the expected 86 and 100, so it
        // fails the check without reading an empty optional.
        EXPECT_FLOAT_EQ(guardada->reductor.value_or(-1), p.reductor);
    }
    // None of them becomes the scene a continued game opens in.
    EXPECT_FALSE(estado_.GetPJEscenario());

    // Compared as a vector, so the order of the calls and their number count, not just the objects
    // touched.
    EXPECT_EQ(obj_.recordados, (std::vector<Recordado>{
                                   {IDs::VENTANA_ROTA, true, false, std::nullopt, std::nullopt},
                                   {IDs::VENDETABACO, true, true, std::nullopt, std::nullopt},
                                   {IDs::NINTENBOB_PALIZA, true, false, std::nullopt, std::nullopt},
                                   {IDs::WARRIO_PALIZA, true, false, std::nullopt, std::nullopt},
                                   {IDs::ALEJADO_PALIZA, true, false, std::nullopt, std::nullopt},
                               }));
    EXPECT_EQ(obj_.conversacion[IDs::BARMAN], 64);
    auto pendiente = estado_.GetCombCargaEscenario();
    ASSERT_TRUE(pendiente);
    EXPECT_EQ(pendiente->combinacion, 125);
    EXPECT_EQ(pendiente->nombreEscenario, "Calle2");
}

TEST_F(Reacciones3, TheOrganSellerBuysTheKidneyOnceAndPaysWithTheCd) {
    EXPECT_EQ(Inicio(95), (std::map<int, bool>{{3, true}}));
    // The sale hangs on two things: question 3 is locked before the event, free once it is set,
    // and locked again when the CD is held, although the event is still set by then.
    Eventos({IDs::EVENTO_VENDER_RINYON});
    EXPECT_EQ(Inicio(95), (std::map<int, bool>{{3, false}}));

    Despues(95, 3, 11);
    EXPECT_EQ(comic_.id, 10);
    EXPECT_FALSE(comic_.musica);
    // The CD is not handed over while the comic is only asked for; it is created by the callback
    // below.
    EXPECT_TRUE(inv_.creados.empty());
    ASSERT_TRUE(comic_.alTerminar);
    comic_.alTerminar();
    ASSERT_EQ(inv_.creados.size(), 1u);
    EXPECT_EQ(inv_.creados[0].id, IDs::NUEVO_CD);
    EXPECT_EQ(inv_.creados[0].imagen, "Inventario/nuevo_cd_inv.png");
    EXPECT_EQ(inv_.creados[0].nombre, 430);
    EXPECT_EQ(inv_.creados[0].texto, 431);
    EXPECT_EQ(
        obj_.recordados,
        (std::vector<Recordado>{{IDs::ENTRADA_ALCANTARILLA, true, false, INF_OBJ::ABRIR_CERRAR, true}}));
    // With the CD in hand, the sale is closed.
    EXPECT_EQ(Inicio(95), (std::map<int, bool>{{3, true}}));
}

TEST_F(Reacciones3, SailingToTheBeachLeavesThePortItemsBehindAndPendsTheWelcome) {
    Tiene({IDs::TIJERAS, IDs::VASO_CON_TE, IDs::CANYA_PESCAR, IDs::OLLA_CON_AGUJEROS, IDs::MOVIL,
           IDs::PASTILLAS_PERRO});
    Despues(97, 1, 3);
    EXPECT_EQ(comic_.id, 5);
    ASSERT_TRUE(comic_.musica);
    EXPECT_EQ(comic_.musica->reproduceMusica, "comic_musica");
    EXPECT_EQ(comic_.musica->stopMusica, "puerto");
    EXPECT_EQ(comic_.musica->loop, -1);
    // All six items are still held and nothing is pending while the comic runs. The callback then
    // takes four and leaves the phone and the dog pills.
    EXPECT_EQ(inv_.tiene.size(), 6u);
    EXPECT_FALSE(estado_.GetCombCargaEscenario());
    ASSERT_TRUE(comic_.alTerminar);
    comic_.alTerminar();
    EXPECT_EQ(inv_.tiene, (std::set<IDs>{IDs::MOVIL, IDs::PASTILLAS_PERRO}));
    auto pendiente = estado_.GetCombCargaEscenario();
    ASSERT_TRUE(pendiente);
    EXPECT_EQ(pendiente->combinacion, 71);
    // The pending script answers to both scenes asked, whereas the one the banker leaves names
    // Calle2.
    EXPECT_TRUE(pendiente->ParaEscenario("Playa"));
    EXPECT_TRUE(pendiente->ParaEscenario("Museo"));
}

TEST_F(Reacciones3, StartScriptsLockQuestionsByProgress) {
    // The beach barman, with nothing done yet: only his questions 1, 3 and 6.
    EXPECT_EQ(Inicio(104), (std::map<int, bool>{{1, false}, {2, true}, {4, true}, {5, true}}));
    Eventos({IDs::EVENTO_COCTEL_PROBADO, IDs::EVENTO_CAMARERA_NOESTA, IDs::EVENTO_OFERTA_MIRADA});
    EXPECT_EQ(Inicio(104), (std::map<int, bool>{{1, true}, {2, false}, {4, false}, {5, false}}));

    EXPECT_EQ(Inicio(105), (std::map<int, bool>{{2, false}}));

    // The poem: Larry needs help, the waitress is away... then no poem.
    EXPECT_EQ(Inicio(110), (std::map<int, bool>{{1, true}}));
    // The barman's part above set this event, and the save is shared within the test, so it is put
    // back before the poem is checked.
    estado_.SetEvento(IDs::EVENTO_CAMARERA_NOESTA, false);
    Eventos({IDs::EVENTO_AYUDA_LARRY});
    EXPECT_EQ(Inicio(110), (std::map<int, bool>{{1, false}}));
    Tiene({IDs::POEMA});
    EXPECT_EQ(Inicio(110), (std::map<int, bool>{{1, true}}));
    // With the poem still in hand the question would be locked for that reason. Emptying the
    // inventory leaves the delivered event as the only cause of the lock checked next.
    inv_.tiene.clear();
    Eventos({IDs::EVENTO_POEMA_ENTREGADO});
    EXPECT_EQ(Inicio(110), (std::map<int, bool>{{1, true}}));

    EXPECT_EQ(Inicio(118), (std::map<int, bool>{{2, false}}));
    Tiene({IDs::MOJON});
    EXPECT_EQ(Inicio(118), (std::map<int, bool>{{2, true}}));

    EXPECT_EQ(Inicio(120), (std::map<int, bool>{{1, true}, {2, true}}));
    Tiene({IDs::TARJETA_GEORGE, IDs::UNIFORME});
    EXPECT_EQ(Inicio(120), (std::map<int, bool>{{1, false}, {2, true}}));
    Tiene({IDs::CHAPA_NOMBRE_TRABAJO});
    EXPECT_EQ(Inicio(120), (std::map<int, bool>{{1, false}, {2, false}}));
}

TEST_F(Reacciones3, TheBeachBarHandsOverItsItems) {
    Eventos({IDs::EVENTO_OFERTA_MIRADA});
    Antes(104, 5, 5);
    // The offer is closed only after both items are handed over; the full-inventory test below
    // covers the case where one does not fit.
    EXPECT_FALSE(estado_.GetEstadoEvento(IDs::EVENTO_OFERTA_MIRADA, true));
    ASSERT_EQ(inv_.creados.size(), 2u);
    EXPECT_EQ(inv_.creados[0].id, IDs::UNIFORME);
    EXPECT_EQ(inv_.creados[0].imagen, "Inventario/uniforme.png");
    EXPECT_EQ(inv_.creados[0].nombre, 432);
    EXPECT_EQ(inv_.creados[0].texto, 433);
    ASSERT_TRUE(inv_.creados[0].segunda);
    EXPECT_EQ(inv_.creados[0].segunda->accion, INF_OBJ::USAR);
    EXPECT_EQ(inv_.creados[0].segunda->IDtexto, 434);
    EXPECT_TRUE(inv_.creados[0].segunda->bloqueado);
    EXPECT_EQ(inv_.creados[1].id, IDs::CHAPA_NOMBRE_TRABAJO);
    EXPECT_EQ(inv_.creados[1].imagen, "Inventario/chapa.png");
    EXPECT_EQ(inv_.creados[1].nombre, 435);
    EXPECT_EQ(inv_.creados[1].texto, 436);
    ASSERT_TRUE(inv_.creados[1].segunda);
    EXPECT_EQ(inv_.creados[1].segunda->IDtexto, 437);
    EXPECT_TRUE(inv_.creados[1].segunda->bloqueado);

    // The list of created items grows over the test, so it is emptied to let index 0 mean the item
    // of the next reaction.
    inv_.creados.clear();
    Antes(106, 1, 6);
    ASSERT_EQ(inv_.creados.size(), 1u);
    const Creado& casa = inv_.creados[0];
    EXPECT_EQ(casa.id, IDs::COCTEL_CASA);
    EXPECT_EQ(casa.imagen, "Inventario/coctel_casa_inv.png");
    EXPECT_EQ(casa.nombre, 438);
    EXPECT_EQ(casa.texto, 439);
    EXPECT_EQ(casa.comb, std::vector<IDs>{IDs::PASTILLAS_PERRO});
    // One script for the one item it combines with: the dog pills run script 89.
    EXPECT_EQ(casa.scripts, std::vector<int>{89});
    ASSERT_TRUE(casa.segunda);
    EXPECT_EQ(casa.segunda->usarID, 77);
    EXPECT_FALSE(casa.segunda->bloqueado);

    Despues(105, 2, 8);
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_AYUDA_LARRY, false));

    inv_.creados.clear();
    Antes(110, 1, 9);
    ASSERT_EQ(inv_.creados.size(), 1u);
    EXPECT_EQ(inv_.creados[0].id, IDs::POEMA);
    EXPECT_EQ(inv_.creados[0].imagen, "Inventario/poema_inv.png");
    EXPECT_EQ(inv_.creados[0].nombre, 440);
    EXPECT_EQ(inv_.creados[0].texto, 441);
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_POEMA_ENTREGADO, false));
}

TEST_F(Reacciones3, AFullInventoryLeavesTheJobOfferAndThePoemToAskForAgain) {
    // Fifteen slots taken: the uniform fits, the badge does not.
    for (int i = 1; i <= 15; ++i) inv_.tiene.insert(static_cast<IDs>(i));
    Eventos({IDs::EVENTO_OFERTA_MIRADA});
    Antes(104, 5, 5);
    EXPECT_TRUE(v_.ExisteObjetoInventario(IDs::UNIFORME));
    EXPECT_FALSE(v_.ExisteObjetoInventario(IDs::CHAPA_NOMBRE_TRABAJO));
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_OFERTA_MIRADA, false));
    EXPECT_EQ(Inicio(104).at(5), false);
    // A slot freed, the offer asked again: only the badge is new, and the offer is done.
    inv_.tiene.erase(static_cast<IDs>(1));
    inv_.creados.clear();
    // With 15 items held there is room for one. The uniform is already there and is not created a
    // second time, which is why the list has a single entry.
    Antes(104, 5, 5);
    ASSERT_EQ(inv_.creados.size(), 1u);
    EXPECT_EQ(inv_.creados[0].id, IDs::CHAPA_NOMBRE_TRABAJO);
    EXPECT_FALSE(estado_.GetEstadoEvento(IDs::EVENTO_OFERTA_MIRADA, true));

    // The poem with no room for it stays to be written.
    inv_.tiene.insert(static_cast<IDs>(1));
    // The inventory is over its limit here: 14 fillers, the uniform and the badge make 16, and id
    // 1 was put straight into the set. Larry's event frees the question, so only the lack of room
    // stops the poem.
    Eventos({IDs::EVENTO_AYUDA_LARRY});
    Antes(110, 1, 9);
    EXPECT_FALSE(v_.ExisteObjetoInventario(IDs::POEMA));
    EXPECT_FALSE(estado_.GetEstadoEvento(IDs::EVENTO_POEMA_ENTREGADO, false));
    EXPECT_EQ(Inicio(110), (std::map<int, bool>{{1, false}}));
}

TEST_F(Reacciones3, TheCocktailServedFollowsTheGrogChoiceAndForgetsIt) {
    struct Caso {
        bool grog;
        int respuesta;
        IDs coctel;
        int nombre, texto, script;
        std::optional<int> segundaTexto, segundaScript;
    };
    const std::vector<Caso> casos = {
        {true, 1, IDs::COCTEL_CARGADO, 442, 443, 90, 444, std::nullopt},
        {true, 2, IDs::COCTEL_CARGADO, 442, 443, 90, 444, std::nullopt},
        {true, 3, IDs::COCTEL_EXPLOSIVO, 447, 448, 91, 444, std::nullopt},
        {true, 4, IDs::COCTEL_EXPLOSIVO, 447, 448, 91, 444, std::nullopt},
        {false, 1, IDs::COCTEL_NORMAL, 445, 446, 89, std::nullopt, 82},
        {false, 4, IDs::COCTEL_NORMAL, 445, 446, 89, std::nullopt, 82},
    };
    // The order of the cases matters. The two without grog come after four with it, so they get
    // the normal cocktail only if each serving has cleared the choice.
    for (const auto& c : casos) {
        SCOPED_TRACE("grog " + std::to_string(c.grog) + ", answer " + std::to_string(c.respuesta));
        inv_.creados.clear();
        if (c.grog) {
            // Choosing the grog notes it until the scene goes, and leads on to the serving.
            EXPECT_EQ(Despues(121, 3, 1), 122);
            EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_ELEGIDO_GROG, false, true));
            // It is a note of this visit, not of the save.
            EXPECT_FALSE(estado_.GetEstadoEvento(IDs::EVENTO_ELEGIDO_GROG, false));
        }
        // With grog, answers 1 and 2 give the loaded cocktail and 3 and 4 the explosive one.
        // Without it, answers 1 and 4 both give the normal one.
        Antes(122, c.respuesta, 1);
        ASSERT_EQ(inv_.creados.size(), 1u);
        const Creado& k = inv_.creados[0];
        EXPECT_EQ(k.id, c.coctel);
        EXPECT_EQ(k.nombre, c.nombre);
        EXPECT_EQ(k.texto, c.texto);
        EXPECT_EQ(k.comb, std::vector<IDs>{IDs::PASTILLAS_PERRO});
        EXPECT_EQ(k.scripts, std::vector<int>{c.script});
        ASSERT_TRUE(k.segunda);
        EXPECT_EQ(k.segunda->accion, INF_OBJ::USAR);
        EXPECT_EQ(k.segunda->IDtexto, c.segundaTexto);
        EXPECT_EQ(k.segunda->usarID, c.segundaScript);
        // The cocktails made with grog have a text for their second action and start locked. The
        // normal one has script 82 instead and starts free.
        EXPECT_EQ(k.segunda->bloqueado, c.segundaTexto.has_value());
        EXPECT_FALSE(estado_.GetEstadoEvento(IDs::EVENTO_ELEGIDO_GROG, true, true));
    }
}

}  // namespace
}  // namespace aventura
