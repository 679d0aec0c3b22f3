// Conversations of the first part of the story played through the real game on a headless
// host, choosing questions by tapping them: what their reactions and start scripts do to the
// live scene, the phone and the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/conversacion_ayuda.h"
#include "app/juego.h"
#include "app/juego_ayuda.h"
#include "core/carpeta_temporal.h"
#include "platform/sdl/host.h"

namespace aventura {
namespace {

using prueba::CarpetaTemporal;
using prueba::DialogosEspia;
using namespace prueba;

constexpr double kLogoMs = 7000;

// The remembered blocked flag of one action, if the memory holds it.
std::optional<bool> AccionRecordada(Juego& j, IDs id, INF_OBJ accion) {
    const ObjetoMemoria& m = Recordado(j, id);
    if (!m.info) return std::nullopt;
    for (const auto& i : *m.info)
        if (i.accion == accion) return i.bloqueado;
    return std::nullopt;
}

int ContactosDe(const std::vector<Contacto>& lista, IDs npc) {
    return static_cast<int>(
        std::count_if(lista.begin(), lista.end(), [&](const Contacto& c) { return c.IDnpc == npc; }));
}

// Plays the open comic to its end as a player would: each bubble tapped away once it may be
// skipped, then the next arrow, and at the last vignette the end button.
void JuegaComic(Juego& j, plat::Host& h) {
    auto& c = j.comic();
    for (int paso = 0; paso < 300 && c.IsComicAbierto(); ++paso) {
        h.advance(1001);
        if (c.Bocadillo()) {
            h.tap(5, 5);
            continue;
        }
        if (c.BotonFin() && c.BotonFin()->alpha > 0.99f)
            h.tap(c.BotonFin()->x, c.BotonFin()->y);
        else if (c.BotonNext() && c.BotonNext()->alpha > 0.99f)
            h.tap(c.BotonNext()->x, c.BotonNext()->y);
    }
    ASSERT_FALSE(c.IsComicAbierto());
}

class Conversaciones2Juego : public ::testing::Test {
  protected:
    void SetUp() override {
        h_ = Anfitrion(datos_, recursos_);
        ASSERT_TRUE(h_);
        j_ = std::make_unique<Juego>(h_->platform());
        h_->advance(kLogoMs + 100);
    }
    void TearDown() override {
        j_.reset();
        h_.reset();
    }
    Juego& j() { return *j_; }
    plat::Host& h() { return *h_; }

    CarpetaTemporal datos_;
    Recursos recursos_;
    std::unique_ptr<plat::Host> h_;
    std::unique_ptr<Juego> j_;
};

TEST_F(Conversaciones2Juego, TheLandladyTalkedOutOnThePhoneLeavesTheLandingFromItsNextBuild) {
    Entra(j(), h(), "Rellano");
    auto& v = j().verbos();
    // A phone call: no NPC to face.
    v.ComienzaConversacion(4);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{4}));
    EXPECT_EQ(Lista(j()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Elige(j(), h(), 2), (std::vector<int>{4, 6}));
    // Nothing has changed before the right question.
    EXPECT_FALSE(v.GetEstadoEvento(IDs::EVENTO_CASERA_FUERA, false));
    Elige(j(), h(), 4);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_TRUE(v.IsTouchJuegoHabilitado());

    EXPECT_TRUE(v.GetEstadoEvento(IDs::EVENTO_CASERA_FUERA, false));
    EXPECT_TRUE(Recordado(j(), IDs::VIEJA).bloqueado);
    EXPECT_FALSE(Recordado(j(), IDs::PUERTA_RELLANO_CALLE).bloqueado);
    EXPECT_EQ(AccionRecordada(j(), IDs::PUERTA_RELLANO_CALLE, INF_OBJ::ABRIR_CERRAR), false);
    EXPECT_EQ(j().estado().GetPistas().pistaBloqueada, 7);
    // The live landing is untouched until it is built again.
    EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::VIEJA));
    Entra(j(), h(), "Rellano");
    EXPECT_TRUE(v.IsObjetoEscenarioBloqueado(IDs::VIEJA));
    EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::PUERTA_RELLANO_CALLE));
}

TEST_F(Conversaciones2Juego, TheBarmanTakesThePlayerToTheKitchenWhereTheFriendsDepartureIsSaved) {
    Entra(j(), h(), "Bar");
    auto& v = j().verbos();
    // The friend's contact, as a new game creates it.
    v.CreaContactoMovil("Colega", IDs::COLEGA, 143);
    v.ComienzaConversacion(9, IDs::BARMAN);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{9, 10}));
    // The friend's one line brings the list back.
    EXPECT_EQ(Elige(j(), h(), 2), (std::vector<int>{10}));
    ASSERT_TRUE(j().dialogos().IsPreguntasMostrandose());
    ASSERT_TRUE(Pulsa(j(), h(), 1));
    // The last line kept touch off when the conversation ended: the scene change hands control on.
    for (int i = 0; i < 1000 && j().dialogos().IDdiagActual() == 10; ++i) h().advance(20);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_FALSE(v.IsTouchJuegoHabilitado());
    const auto bar = j().estado().GetPJEscenario("Bar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->nodo(), (NodoXY{.x = 6, .y = 1}));

    // The kitchen's build runs the pending script, which starts the barman's conversation there.
    for (int i = 0; i < 200 && !j().dialogos().ExisteDialogo(); ++i) h().advance(100);
    ASSERT_EQ(j().motor().GetNombreEscenarioActual(), "Cocina");
    ASSERT_EQ(j().dialogos().IDdiagActual(), 12);
    Sigue(j(), h());
    EXPECT_FALSE(j().dialogos().ExisteDialogo());

    EXPECT_TRUE(Recordado(j(), IDs::COLEGA).bloqueado);
    EXPECT_FALSE(Recordado(j(), IDs::PUERTA_COCINA).bloqueado);
    EXPECT_FALSE(v.GetEstadoEvento(IDs::EVENTO_COLEGA_NOBAR, true));
    EXPECT_EQ(j().estado().GetPistas().pistaBloqueada, 10);
    EXPECT_FALSE(j().estado().GetCombCargaEscenario());
    const auto contactos = j().estado().GetContactos();
    ASSERT_EQ(ContactosDe(contactos, IDs::COLEGA), 1);
    EXPECT_EQ(std::find_if(contactos.begin(), contactos.end(),
                           [](const Contacto& c) { return c.IDnpc == IDs::COLEGA; })
                  ->IDdiag,
              198);
    // A later build of the kitchen starts nothing.
    Entra(j(), h(), "Cocina");
    h().advance(3000);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
}

TEST_F(Conversaciones2Juego, JohnnysListFollowsTheStoryAndTheCriminalsPhoneIsListedOnce) {
    Entra(j(), h(), "Bar");
    auto& v = j().verbos();
    v.ComienzaConversacion(52, IDs::VENDETABACO);
    Sigue(j(), h());
    // Neither the tequila nor the hide-out has happened.
    EXPECT_EQ(Lista(j()), (std::vector<int>{1, 2, 5}));
    Elige(j(), h(), 5);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());

    v.SetEvento(IDs::EVENTO_TEQUILA_REGALADO, true);
    v.ComienzaConversacion(52, IDs::VENDETABACO);
    Sigue(j(), h());
    EXPECT_EQ(Lista(j()), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(Elige(j(), h(), 3), (std::vector<int>{52, 53}));
    Elige(j(), h(), 1);
    Elige(j(), h(), 1);
    ASSERT_TRUE(j().dialogos().IsPreguntasMostrandose());
    EXPECT_EQ(ContactosDe(j().movil().Contactos(), IDs::MVL_CRIMINALES), 1);
    EXPECT_EQ(ContactosDe(j().estado().GetContactos(), IDs::MVL_CRIMINALES), 1);
    // The tequila goes back on the counter.
    v.BloqueaObjeto(IDs::TEQUILA, true);
    Elige(j(), h(), 2);
    EXPECT_FALSE(v.GetEstadoEvento(IDs::EVENTO_TEQUILA_REGALADO, true));
    EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::TEQUILA));
    Elige(j(), h(), 3);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    // The tequila question is gone again the next time.
    v.ComienzaConversacion(52, IDs::VENDETABACO);
    Sigue(j(), h());
    EXPECT_EQ(Lista(j()), (std::vector<int>{1, 2, 5}));
}

TEST_F(Conversaciones2Juego, CatalinaGoesOnByWhetherTheBookIsHeld) {
    Entra(j(), h(), "Callejon");
    auto& v = j().verbos();
    v.ComienzaConversacion(42, IDs::CATALINA);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{42, 43}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_EQ(j().estado().GetObjetoMemoria(IDs::ENTRADA_ALCANTARILLA), nullptr);

    v.CreaObjetoInventario(IDs::LIBRO_FISICA, "Inventario/libro_fisica.png", 1);
    ASSERT_TRUE(v.ExisteObjetoInventario(IDs::LIBRO_FISICA));
    v.ComienzaConversacion(42, IDs::CATALINA);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{42, 36}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_FALSE(v.ExisteObjetoInventario(IDs::LIBRO_FISICA));
    EXPECT_FALSE(Recordado(j(), IDs::ENTRADA_ALCANTARILLA).bloqueado);
    EXPECT_EQ(AccionRecordada(j(), IDs::CATALINA, INF_OBJ::HABLAR), true);
    EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::CATALINA));
    EXPECT_EQ(j().estado().GetPistas().pistaBloqueada, 28);
}

TEST_F(Conversaciones2Juego, TheGuardIsAwakeWhileHisListShowsAndDozesOffAfter) {
    Entra(j(), h(), "TunelAlcantarilla");
    auto& v = j().verbos();
    auto sprite = v.GetInstanciaNPC(IDs::ANIM_DORMIDO);
    ASSERT_TRUE(sprite);
    auto dormido = [&] { return sprite->visible && sprite->alpha > 0; };
    ASSERT_TRUE(dormido());
    v.ComienzaConversacion(44, IDs::GUARDIA);
    Sigue(j(), h());
    ASSERT_TRUE(j().dialogos().IsPreguntasMostrandose());
    EXPECT_FALSE(dormido());
    // Through 61 and its answers that bring the list back, then out by its last question.
    EXPECT_EQ(Elige(j(), h(), 3), (std::vector<int>{44, 61}));
    EXPECT_FALSE(dormido());
    Elige(j(), h(), 2);
    EXPECT_FALSE(dormido());
    Elige(j(), h(), 4);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_TRUE(dormido());
    // Out by a question with an answer, in each of the two conversations.
    v.ComienzaConversacion(44, IDs::GUARDIA);
    Sigue(j(), h());
    EXPECT_FALSE(dormido());
    Elige(j(), h(), 1);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_TRUE(dormido());
    v.ComienzaConversacion(44, IDs::GUARDIA);
    Sigue(j(), h());
    Elige(j(), h(), 3);
    EXPECT_FALSE(dormido());
    Elige(j(), h(), 1);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_TRUE(dormido());
}

TEST_F(Conversaciones2Juego, TheAnimalSellerLeadsOnByWhetherTheComputerIsBroken) {
    Entra(j(), h(), "MercadoPasillo");
    auto& v = j().verbos();
    v.ComienzaConversacion(65, IDs::VENDEDOR_ANIMALES);
    Sigue(j(), h());
    // The first answer brings the list back; the last question ends it.
    EXPECT_EQ(Elige(j(), h(), 1), (std::vector<int>{65}));
    EXPECT_TRUE(j().dialogos().IsPreguntasMostrandose());
    Elige(j(), h(), 4);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());

    // Answers 2 and 3 end with the same test, run against the game's own save.
    const Dialogo* d = j().dialogos().tabla().Busca(65);
    ASSERT_NE(d, nullptr);
    for (int respuesta : {1, 2}) {
        const Linea& ultima = d->respuesta.at(static_cast<std::size_t>(respuesta)).frase.back();
        ASSERT_TRUE(ultima.reaccion && ultima.lanza_reaccion_despues);
        v.SetEvento(IDs::EVENTO_PC_ROTO, false);
        EXPECT_EQ(ultima.reaccion(v), 164);
        v.SetEvento(IDs::EVENTO_PC_ROTO, true);
        EXPECT_EQ(ultima.reaccion(v), 167);
    }
}

TEST_F(Conversaciones2Juego, TheAlleyTalkEndsInTheComicThatOpensTheCityBeforeTheStreetIsBuilt) {
    Entra(j(), h(), "Callejon");
    auto& v = j().verbos();
    v.CreaContactoMovil("Colega", IDs::COLEGA, 143);
    v.ComienzaConversacion(20, IDs::COLEGA_CALLEJON);
    Sigue(j(), h());
    ASSERT_TRUE(j().comic().IsComicAbierto());
    EXPECT_FALSE(v.IsTouchJuegoHabilitado());
    JuegaComic(j(), h());
    for (int i = 0; i < 200 && !(j().motor().GetNombreEscenarioActual() == "CalleGeneral" &&
                                 j().motor().nivelActual().cargado);
         ++i)
        h().advance(100);
    ASSERT_EQ(j().motor().GetNombreEscenarioActual(), "CalleGeneral");
    // The node saved by the comic's end was there before the street was built.
    EXPECT_EQ(j().personaje().getNodoActual().columna, 2);
    EXPECT_EQ(j().personaje().getNodoActual().fila, 3);

    EXPECT_TRUE(Recordado(j(), IDs::COLEGA_CALLEJON).bloqueado);
    EXPECT_FALSE(Recordado(j(), IDs::COLEGA_SENTADO).bloqueado);
    EXPECT_EQ(AccionRecordada(j(), IDs::METRO, INF_OBJ::ABRIR_CERRAR), false);
    EXPECT_EQ(AccionRecordada(j(), IDs::CONT_ENTRADA_BAR, INF_OBJ::ABRIR_CERRAR), false);
    EXPECT_EQ(AccionRecordada(j(), IDs::PUERTA_PRINCIPAL_COCINA, INF_OBJ::ABRIR_CERRAR), false);
    EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::METRO));
    const auto contactos = j().estado().GetContactos();
    auto colega = std::find_if(contactos.begin(), contactos.end(),
                               [](const Contacto& c) { return c.IDnpc == IDs::COLEGA; });
    ASSERT_NE(colega, contactos.end());
    EXPECT_EQ(colega->IDdiag, 200);
    for (const auto& [escena, nodo] : std::vector<std::pair<std::string, NodoXY>>{
             {"Callejon", {1, 1}}, {"EntradaBar", {2, 2}}, {"Bar", {11, 3}}, {"Cocina", {5, 1}}}) {
        SCOPED_TRACE(escena);
        const auto pos = j().estado().GetPJEscenario(escena);
        ASSERT_TRUE(pos);
        EXPECT_EQ(pos->nodo(), nodo);
    }
}

TEST_F(Conversaciones2Juego, TheFriendInTheCellLeadsThroughTheComicIntoTheHideOutWithItsExitOpen) {
    Entra(j(), h(), "Celda");
    auto& v = j().verbos();
    v.CreaContactoMovil("Colega", IDs::COLEGA, 143);
    v.CreaObjetoInventario(IDs::LLAVE_ESCONDIDA, "Inventario/llave.png", 1);
    DialogosEspia espia(j());
    v.ComienzaConversacion(58, IDs::COLEGA_CELDA);
    Sigue(j(), h());
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    ASSERT_TRUE(j().comic().IsComicAbierto());
    // The last line kept touch off; the comic's end changes scene.
    EXPECT_FALSE(v.IsTouchJuegoHabilitado());
    JuegaComic(j(), h());
    for (int i = 0; i < 200 && !(j().motor().GetNombreEscenarioActual() == "GuaridaMalotes" &&
                                 j().motor().nivelActual().cargado);
         ++i)
        h().advance(100);
    ASSERT_EQ(j().motor().GetNombreEscenarioActual(), "GuaridaMalotes");
    h().advance(3000);

    EXPECT_TRUE(Recordado(j(), IDs::PUERTA_CELDA_FUERA).bloqueado);
    EXPECT_FALSE(Recordado(j(), IDs::PUERTA_CELDA_FUERA_BLOQ).bloqueado);
    EXPECT_TRUE(Recordado(j(), IDs::PC_CURRO).bloqueado);
    EXPECT_FALSE(Recordado(j(), IDs::PC_CURRO_BLOQ).bloqueado);
    EXPECT_FALSE(v.ExisteObjetoInventario(IDs::LLAVE_ESCONDIDA));
    EXPECT_EQ(AccionRecordada(j(), IDs::SALIDA_GUARIDA, INF_OBJ::ABRIR_CERRAR), false);
    EXPECT_TRUE(v.GetEstadoEvento(IDs::EVENTO_SALIDA_GUARIDA, false));
    const auto contactos = j().estado().GetContactos();
    auto colega = std::find_if(contactos.begin(), contactos.end(),
                               [](const Contacto& c) { return c.IDnpc == IDs::COLEGA; });
    ASSERT_NE(colega, contactos.end());
    EXPECT_EQ(colega->IDdiag, 199);
    // The hide-out was built with what the comic's end remembered, and ran the stored script,
    // which has the gang's boss speak.
    EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::SALIDA_GUARIDA));
    EXPECT_NE(std::find(espia.pedidas.begin(), espia.pedidas.end(), 162), espia.pedidas.end());
}

// Conversations that end in a scene change keep touch off through the closing panels: it
// comes back only once the new scene is ready.
TEST_F(Conversaciones2Juego, ConversationsThatChangeTheSceneKeepTouchOffUntilTheNewSceneIsReady) {
    struct Caso {
        const char* escena;
        int conversacion;
        Interlocutor npc;
        const char* destino;
    };
    const std::vector<Caso> casos = {{"Rellano", 54, IDs::DETECTIVE, "Habitacion"},
                                     {"Rellano", 55, IDs::DETECTIVE, "Habitacion"},
                                     {"TunelAlcantarilla", 63, IDs::GUARDIA, "GuaridaMalotes"},
                                     {"SalaProyecciones", 174, std::monostate{}, "Cine"}};
    auto& v = j().verbos();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conversacion);
        Entra(j(), h(), c.escena);
        v.ComienzaConversacion(c.conversacion, c.npc);
        for (int i = 0; i < 3000 && j().dialogos().ExisteDialogo(); ++i) h().advance(20);
        ASSERT_FALSE(j().dialogos().ExisteDialogo());
        bool tocableAntes = false;
        for (int i = 0; i < 500 && j().motor().GetNombreEscenarioActual() != c.destino; ++i) {
            tocableAntes = tocableAntes || v.IsTouchJuegoHabilitado();
            h().advance(20);
        }
        ASSERT_EQ(j().motor().GetNombreEscenarioActual(), c.destino);
        EXPECT_FALSE(tocableAntes);
        // The pending talk some of them leave behind is not under test here.
        v.CancelaDialogoActual();
        v.BorraCombCargaEscenario();
        h().advance(2000);
    }
}

}  // namespace
}  // namespace aventura
