// The conversations from the artist's cocktails to the end of the story (ids 123 to 204): their
// shape in the table, and what the reactions and start scripts that need no live scene do to
// the save and the inventory.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "conversaciones_ayuda.h"

namespace aventura {
namespace {

// Both pairs are inclusive. The text bounds span 1397 - 869 + 1 = 529 questions and answer lines;
// opening lines are not among them. Adding or removing a text inside the range moves the upper
// bound, since the numbering check compares the whole run.
constexpr int kPrimera = 123;
constexpr int kUltima = 204;
constexpr int kPrimerTexto = 869;
constexpr int kUltimoTexto = 1397;

using conv_prueba::Conv;
using conv_prueba::Creado;
using conv_prueba::Tabla;

// --- The table --------------------------------------------------------------------------------

TEST(Conversaciones4, EveryConversationIsThereWithAnswersForItsQuestionsAndJumpsThatLand) {
    // Five is the longest question list accepted. A fatal failure inside this helper leaves only
    // the helper, so the loop below still runs, and Conv throws there if an id is missing.
    conv_prueba::CompruebaForma(kPrimera, kUltima, 5);
    // The last twenty are all plain runs of lines.
    for (int id = 185; id <= kUltima; ++id) {
        EXPECT_FALSE(Conv(id).pregunta) << id;
        EXPECT_FALSE(Conv(id).inicial) << id;
        EXPECT_FALSE(Conv(id).accionInicial) << id;
    }
}

TEST(Conversaciones4, TextIdsRunInDefinitionOrderAndNoOtherConversationUsesThem) {
    conv_prueba::CompruebaNumeracion(kPrimera, kUltima, kPrimerTexto, kUltimoTexto);
    // The opening lines are numbered apart, after all the others.
    std::map<int, std::pair<int, NPC>> iniciales;
    for (int id = kPrimera; id <= kUltima; ++id)
        if (Conv(id).inicial) iniciales[id] = {Conv(id).inicial->t, Conv(id).inicial->npc};
    // Comparing whole maps also catches an opening line that turns up in any other conversation of
    // the range.
    EXPECT_EQ(iniciales,
              (std::map<int, std::pair<int, NPC>>{
                  {147, {1408, NPC::X}}, {148, {1409, NPC::Vendedor_puerto}}, {179, {1410, NPC::Poli}}}));
    for (int id = 1; id < kPrimera; ++id) {
        // Busca rather than Conv, because a gap among the earlier ids is tolerated here and Conv
        // would throw on it.
        const Dialogo* d = Tabla().Busca(id);
        if (d && d->inicial) {
            EXPECT_LT(d->inicial->t, 1408) << "conversation " << id;
        }
    }
}

TEST(Conversaciones4, EverySpeakerHasAPortraitThatTheConversationLoads) {
    // George speaks in 129 with the portrait that 128, the only way in, has loaded.
    conv_prueba::CompruebaRetratos(kPrimera, kUltima, {{129, NPC::George}});
    // The exemption for 129 holds only while 128 loads George. Both Conv calls return the same
    // object of the static table, so the two iterators belong to one container.
    EXPECT_TRUE(std::set<NPC>(Conv(128).avatares.begin(), Conv(128).avatares.end()).contains(NPC::George));
}

// --- Reactions that need only the save, the inventory and the question locks ------------------

class Reacciones4 : public conv_prueba::Reacciones {
  protected:
    // The scene names go to the save. gtest builds a new fixture for each test, so items and locks
    // carry over only between steps of the same test.
    Reacciones4() : Reacciones({"Metro1", "Calle2", "CiudadRicaZoom"}) {}
};

TEST_F(Reacciones4, TheArtistDrinksTheFirstHeldCocktailWhicheverWasDropped) {
    struct Caso {
        std::set<IDs> tiene;
        std::optional<int> sigue;
        std::set<IDs> queda;
    };
    // Each two-item row pins one step of the precedence: normal before explosive, explosive before
    // deadly, loaded before deadly, deadly before almost deadly, almost deadly before house.
    // Explosive and almost deadly both lead to 124, so what is left in the inventory tells them
    // apart.
    const std::vector<Caso> casos = {
        // The explosive one dropped with the normal one also held: the normal one goes.
        {{IDs::COCTEL_NORMAL, IDs::COCTEL_EXPLOSIVO}, 126, {IDs::COCTEL_EXPLOSIVO}},
        {{IDs::COCTEL_EXPLOSIVO, IDs::COCTEL_MORTAL}, 124, {IDs::COCTEL_MORTAL}},
        {{IDs::COCTEL_CARGADO, IDs::COCTEL_MORTAL}, 136, {IDs::COCTEL_MORTAL}},
        {{IDs::COCTEL_MORTAL, IDs::COCTEL_CASI_MORTAL}, 125, {IDs::COCTEL_CASI_MORTAL}},
        {{IDs::COCTEL_CASI_MORTAL, IDs::COCTEL_CASA}, 124, {IDs::COCTEL_CASA}},
        // The house cocktail is not one he drinks here.
        {{IDs::COCTEL_CASA}, std::nullopt, {IDs::COCTEL_CASA}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sigue ? std::to_string(*c.sigue) : std::string("none"));
        inv_.tiene = c.tiene;
        EXPECT_EQ(Despues(123, 1, 1), c.sigue);
        EXPECT_EQ(inv_.tiene, c.queda);
    }
}

// True means locked. Inicio forgets earlier locks before each run, so a false entry shows that the
// script itself opened the question.
TEST_F(Reacciones4, StartScriptsLockQuestionsByWhatIsHeld) {
    EXPECT_EQ(Inicio(128), (std::map<int, bool>{{1, false}, {2, false}}));
    EXPECT_EQ(Inicio(129), (std::map<int, bool>{{1, true}}));
    EXPECT_EQ(Inicio(133), (std::map<int, bool>{{1, true}, {2, false}, {3, true}}));
    EXPECT_EQ(Inicio(134), (std::map<int, bool>{{1, true}, {2, false}, {3, true}}));
    // The uniform alone leaves question 1 of 129 locked; it takes the name badge as well.
    inv_.tiene = {IDs::UNIFORME};
    EXPECT_EQ(Inicio(129), (std::map<int, bool>{{1, true}}));
    inv_.tiene = {IDs::UNIFORME, IDs::CHAPA_NOMBRE_TRABAJO};
    EXPECT_EQ(Inicio(129), (std::map<int, bool>{{1, false}}));
    // The assignment replaces the whole set, so the uniform and badge are gone. The card flips
    // every lock: 133 goes from true, false, true to false, true, false.
    inv_.tiene = {IDs::TARJETA_GEORGE};
    EXPECT_EQ(Inicio(128), (std::map<int, bool>{{1, true}, {2, true}}));
    EXPECT_EQ(Inicio(133), (std::map<int, bool>{{1, false}, {2, true}, {3, false}}));
    EXPECT_EQ(Inicio(134), (std::map<int, bool>{{1, false}, {2, true}, {3, false}}));
}

TEST_F(Reacciones4, TheTicketSellerSellsPopcornOnlyToTheEmptyHanded) {
    EXPECT_EQ(Despues(130, 2, 1), 132);
    inv_.tiene = {IDs::PALOMITAS};
    EXPECT_EQ(Despues(130, 2, 1), 135);
    inv_.tiene = {IDs::PALOMITAS_MANTEQUILLA};
    EXPECT_EQ(Despues(130, 2, 1), 135);
}

TEST_F(Reacciones4, ItemsHandedOverCarryTheirTextsCombinationsAndUse) {
    struct Caso {
        int idDiag, linea;
        IDs id;
        const char* imagen;
        int nombre, texto;
        std::vector<IDs> comb;
        std::vector<int> scripts;
        std::optional<int> usoScript, usoTexto;
    };
    // Order matters, as the vectors are compared element by element. Lined up with {89, 91, 90,
    // 89}, normal has 89, explosive 91, loaded 90 and house 89.
    const std::vector<IDs> cocteles = {IDs::COCTEL_NORMAL, IDs::COCTEL_EXPLOSIVO, IDs::COCTEL_CARGADO,
                                       IDs::COCTEL_CASA};
    const std::vector<Caso> casos = {
        {125, 13, IDs::MOJON, "Inventario/mojon_inv.png", 449, 450, {}, {}, {}, {}},
        {129, 8, IDs::TARJETA_GEORGE, "Inventario/tarjeta_george_inv.png", 451, 452, {}, {}, {}, {}},
        {133,
         1,
         IDs::PALOMITAS_MANTEQUILLA,
         "Inventario/palomitas_mantequilla_inv.png",
         455,
         456,
         {},
         {},
         86,
         {}},
        {134, 1, IDs::PALOMITAS, "Inventario/palomitas_inv.png", 457, 458, {}, {}, 85, {}},
        {139,
         8,
         IDs::PASTILLAS_PERRO,
         "Inventario/pastillas_perro_inv.png",
         459,
         460,
         cocteles,
         {89, 91, 90, 89},
         {},
         461},
        {171,
         2,
         IDs::PASTILLAS_PERRO,
         "Inventario/pastillas_perro_inv.png",
         459,
         460,
         cocteles,
         {89, 91, 90, 89},
         {},
         461},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idDiag);
        // Both are emptied for each case: pills left over from 139 would stop 171 from giving any,
        // and creados[0] must be the item of this case.
        inv_.tiene.clear();
        inv_.creados.clear();
        Antes(c.idDiag, 1, c.linea);
        ASSERT_EQ(inv_.creados.size(), 1u);
        const Creado& k = inv_.creados[0];
        EXPECT_EQ(k.id, c.id);
        EXPECT_EQ(k.imagen, c.imagen);
        EXPECT_EQ(k.nombre, c.nombre);
        EXPECT_EQ(k.texto, c.texto);
        EXPECT_EQ(k.comb, c.comb);
        EXPECT_EQ(k.scripts, c.scripts);
        if (!c.usoScript && !c.usoTexto) {
            EXPECT_FALSE(k.segunda);
            continue;
        }
        // Fatal, because the checks below dereference it.
        ASSERT_TRUE(k.segunda);
        EXPECT_EQ(k.segunda->accion, INF_OBJ::USAR);
        EXPECT_EQ(k.segunda->usarID, c.usoScript);
        EXPECT_EQ(k.segunda->IDtexto, c.usoTexto);
        // The pills' own use only says why not.
        EXPECT_EQ(k.segunda->bloqueado, c.usoTexto.has_value());
    }
    // The lady without her dog gives no second box of pills.
    inv_.creados.clear();
    // The inventory is deliberately not cleared: the pills from the last case, 171, are still
    // held. Reordering the cases so that another item comes last would break this check.
    Antes(171, 1, 2);
    EXPECT_TRUE(inv_.creados.empty());
}

TEST_F(Reacciones4, PendingSceneScriptsAreClearedWhereTheyHaveRun) {
    struct Caso {
        int idDiag, linea;
        bool despues;
    };
    for (const Caso& c : {Caso{139, 8, false}, Caso{158, 3, false}, Caso{162, 6, false}, Caso{196, 4, false},
                          Caso{201, 6, false}, Caso{204, 7, true}}) {
        SCOPED_TRACE(c.idDiag);
        // Set again on every pass because the previous reaction cleared it. The assertion that
        // follows proves there is something to clear.
        estado_.SetCombCargaEscenario(72, std::nullopt);
        ASSERT_TRUE(estado_.GetCombCargaEscenario());
        Reacciona(c.idDiag, 1, c.linea, c.despues);
        EXPECT_FALSE(estado_.GetCombCargaEscenario());
    }
}

TEST_F(Reacciones4, TheDrowsyGuardGoesBackToHisOldTalkAndOnToHisQuestions) {
    EXPECT_EQ(Despues(151, 1, 2), 152);
    EXPECT_EQ(obj_.conversacion[IDs::GUARDIA], 44);
}

}  // namespace
}  // namespace aventura
