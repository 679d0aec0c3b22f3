// Conversations of the market, the bar's bank job, the metro mechanic and the two beaches played
// through the real game on a headless host, choosing questions by tapping them: what their
// reactions do to the live scene, the inventory and the save, and how their timed chains run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/comic_ayuda.h"
#include "app/conversacion_ayuda.h"
#include "app/juego.h"
#include "core/carpeta_temporal.h"
#include "platform/sdl/host.h"

namespace aventura {
namespace {

using prueba::CarpetaTemporal;
using namespace prueba;

constexpr double kLogoMs = 7000;

// The conversation that the remembered talk action of an NPC opens, if any.
std::optional<int> ConversacionRecordada(Juego& j, IDs id) {
    const ObjetoMemoria& m = Recordado(j, id);
    if (!m.info) return std::nullopt;
    for (const auto& i : *m.info)
        if (i.accion == INF_OBJ::HABLAR) return i.IDdiag;
    return std::nullopt;
}

// Whether the log tells of a sequence asked of an NPC that is not in the scene or lacks it.
bool SecuenciaPerdida(Juego& j) {
    return j.log().Contiene("ERROR: no encuentro el indice del NPC para lanzar la animacion") ||
           j.log().Contiene("WARNING: el NPC no tiene la animacion");
}

int NodosBloqueados(Juego& j) {
    int n = 0;
    for (const auto& fila : j.motor().nivelActual().pathNodes)
        for (const auto& nodo : fila) n += nodo.bloqueado ? 1 : 0;
    return n;
}

// The walk node whose screen point lies nearest an object's centre.
NodoObj NodoMasCercano(Juego& j, const ObjetoEscenario& o) {
    const auto& nodos = j.camara().nodosActual();
    NodoObj mejor;
    float menor = std::numeric_limits<float>::max();
    for (std::size_t f = 0; f < nodos.size(); ++f)
        for (std::size_t c = 0; c < nodos[f].size(); ++c) {
            const float dx = nodos[f][c].x - o.x(), dy = nodos[f][c].y - o.y();
            if (dx * dx + dy * dy < menor) {
                menor = dx * dx + dy * dy;
                mejor = {.columna = static_cast<int>(c) + 1, .fila = static_cast<int>(f) + 1};
            }
        }
    return mejor;
}

class Conversaciones3Juego : public ::testing::Test {
  protected:
    void SetUp() override { Arranca(); }
    void TearDown() override {
        j_.reset();
        h_.reset();
    }
    // A fresh process on the same save, up to the main menu.
    void Arranca() {
        j_.reset();
        h_.reset();
        h_ = Anfitrion(datos_, recursos_);
        ASSERT_TRUE(h_);
        j_ = std::make_unique<Juego>(h_->platform());
        h_->advance(kLogoMs + 100);
    }
    Juego& j() { return *j_; }
    plat::Host& h() { return *h_; }
    Verbos& v() { return j_->verbos(); }
    // An item handed over as a script would, with no name or description of its own.
    void Da(IDs id) { v().CreaObjetoInventario(id, "Inventario/prueba.png", 1, {}, {}, 1); }

    CarpetaTemporal datos_;
    Recursos recursos_;
    std::unique_ptr<plat::Host> h_;
    std::unique_ptr<Juego> j_;
};

TEST_F(Conversaciones3Juego, BillyRemembersTheProtagonistAndHisNextTalkSurvivesARestart) {
    Entra(j(), h(), "Mercado");
    v().ComienzaConversacion(68, IDs::BILLY);
    // The first meeting goes straight on to his questions.
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{68, 79}));
    EXPECT_EQ(Lista(j()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(v().GetEstadoEvento(IDs::EVENTO_BILLY_CONOCIDO, false));
    EXPECT_EQ(ConversacionRecordada(j(), IDs::BILLY), 79);
    // A question without its own end brings the list back.
    EXPECT_EQ(Elige(j(), h(), 1), (std::vector<int>{79}));
    ASSERT_TRUE(j().dialogos().IsPreguntasMostrandose());
    EXPECT_EQ(Elige(j(), h(), 3), (std::vector<int>{79, 80}));
    EXPECT_EQ(Lista(j()), (std::vector<int>{1, 2}));
    Elige(j(), h(), 2);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_TRUE(v().IsTouchJuegoHabilitado());
    EXPECT_EQ(ConversacionRecordada(j(), IDs::BILLY), 81);

    // The process is lost; the next game loads the save and builds the market again, where
    // Billy asks after the disguise.
    Arranca();
    v().LoadGame();
    Entra(j(), h(), "Mercado");
    EXPECT_EQ(AccionViva(j(), IDs::BILLY, INF_OBJ::HABLAR).IDdiag, 81);
    v().ComienzaConversacion(81, IDs::BILLY);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{81, 82}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
}

TEST_F(Conversaciones3Juego, TheMechanicDrillsThePotOnceTheCameraIsGone) {
    Entra(j(), h(), "Metro1");
    Da(IDs::OLLA);
    // Before the theft he only talks.
    v().ComienzaConversacion(78, IDs::MECANICO);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{78, 88}));
    EXPECT_TRUE(v().ExisteObjetoInventario(IDs::OLLA));

    v().SetEvento(IDs::EVENTO_CAMARA_ROBADA, true);
    v().ComienzaConversacion(78, IDs::MECANICO);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{78, 90}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_FALSE(v().ExisteObjetoInventario(IDs::OLLA));
    EXPECT_TRUE(v().ExisteObjetoInventario(IDs::OLLA_CON_AGUJEROS));
    EXPECT_FALSE(Guardado(j(), IDs::OLLA));
    EXPECT_TRUE(Guardado(j(), IDs::OLLA_CON_AGUJEROS));
}

TEST_F(Conversaciones3Juego, JohnnySendsTheCrewToTheBankAndBillyIsGoneFromTheMarket) {
    Entra(j(), h(), "Bar");
    v().SetEvento(IDs::EVENTO_BILLY_CONOCIDO, true);
    v().SetEvento(IDs::EVENTO_BILLY_DISFRAZ, true);
    Da(IDs::BRAZO_ROBOT);
    Da(IDs::OLLA_CON_AGUJEROS);
    v().ComienzaConversacion(69, IDs::VENDETABACO);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{69}));
    EXPECT_EQ(Elige(j(), h(), 1), (std::vector<int>{69, 72, 74, 76}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    // The last line keeps touch off: the comic of the raid takes over.
    EXPECT_FALSE(v().IsTouchJuegoHabilitado());
    ASSERT_TRUE(j().comic().IsComicAbierto());
    EXPECT_FALSE(j().estado().GetObjetoMemoria(IDs::BILLY));

    ASSERT_TRUE(prueba::PasaComic(h(), j().comic()));
    h().advance(2000);
    EXPECT_EQ(j().motor().GetNombreEscenarioActual(), "Banco");
    EXPECT_TRUE(Recordado(j(), IDs::BILLY).resuelto);
    EXPECT_TRUE(Recordado(j(), IDs::BILLY).bloqueado);

    Entra(j(), h(), "Mercado");
    EXPECT_TRUE(v().IsObjetoEscenarioBloqueado(IDs::BILLY));
    EXPECT_FALSE(v().IsNpcEnEscenario(IDs::BILLY));
}

TEST_F(Conversaciones3Juego, ThePirateSailsOffWithoutThePortItemsAndTheBeachWelcomesOnArrival) {
    Entra(j(), h(), "Puerto");
    for (IDs id : {IDs::TIJERAS, IDs::NUEVO_CD, IDs::CANYA_PESCAR, IDs::PASTILLAS_PERRO}) Da(id);
    v().ComienzaConversacion(97, IDs::PIRATA);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{97}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_FALSE(v().IsTouchJuegoHabilitado());
    ASSERT_TRUE(j().comic().IsComicAbierto());
    // Nothing is left behind before the crossing is over.
    EXPECT_TRUE(v().ExisteObjetoInventario(IDs::NUEVO_CD));

    ASSERT_TRUE(prueba::PasaComic(h(), j().comic()));
    for (int t = 0; t < 50 && j().motor().GetNombreEscenarioActual() != "Playa"; ++t) h().advance(100);
    ASSERT_EQ(j().motor().GetNombreEscenarioActual(), "Playa");
    for (IDs id : {IDs::TIJERAS, IDs::NUEVO_CD, IDs::CANYA_PESCAR}) {
        EXPECT_FALSE(v().ExisteObjetoInventario(id)) << static_cast<int>(id);
        EXPECT_FALSE(Guardado(j(), id)) << static_cast<int>(id);
    }
    EXPECT_TRUE(v().ExisteObjetoInventario(IDs::PASTILLAS_PERRO));
    // The welcome stays pending until the guard's second word, so a resumed game meets it too.
    auto pendiente = j().estado().GetCombCargaEscenario();
    ASSERT_TRUE(pendiente);
    EXPECT_EQ(pendiente->combinacion, 71);
    EsperaConversacion(j(), h(), 5000);
    EXPECT_EQ(j().dialogos().IDdiagActual(), 100);
}

TEST_F(Conversaciones3Juego, TheBeachArrivalRunsOnTimersAndTheGuardLooksAwayForFiveSeconds) {
    Entra(j(), h(), "Playa");
    // Stands for the pending welcome that the crossing stored; the chain clears it.
    v().SetCombCargaEscenario(71);
    v().ComienzaConversacion(100, IDs::GUARDIA_ZONA_RICA);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{100}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_FALSE(v().IsTouchJuegoHabilitado());
    EXPECT_FALSE(v().IsObjetoEscenarioBloqueado(IDs::EJECUTIVO));
    EXPECT_TRUE(v().IsObjetoEscenarioBloqueado(IDs::EJECUTIVO_ACRIBILLADO));

    // The shot, then the body in place of the executive, then the guard's word.
    j().log().Limpia();
    h().advance(750 + 2000 + 100);
    EXPECT_FALSE(SecuenciaPerdida(j()));
    EXPECT_TRUE(v().IsObjetoEscenarioBloqueado(IDs::EJECUTIVO));
    EXPECT_FALSE(v().IsObjetoEscenarioBloqueado(IDs::EJECUTIVO_ACRIBILLADO));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EsperaConversacion(j(), h(), 1500);
    // The walk goes to the node nearest the body's place on screen, as a tap there would.
    const NodoObj destino = NodoMasCercano(j(), *v().GetObjetoEscenario(IDs::EJECUTIVO_ACRIBILLADO));
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{101}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_FALSE(v().IsTouchJuegoHabilitado());

    // The protagonist is walked to the body while touch stays off; then the guard's questions.
    const NodoObj antes = j().personaje().getNodoActual();
    EsperaConversacion(j(), h(), 3000);
    EXPECT_NE(antes, destino);
    EXPECT_EQ(j().personaje().getNodoActual(), destino);
    EXPECT_FALSE(j().estado().GetCombCargaEscenario());
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{99}));
    EXPECT_EQ(Lista(j()), (std::vector<int>{1, 2}));

    const auto guardia = v().GetInstanciaNPC(IDs::GUARDIA_ZONA_RICA);
    ASSERT_TRUE(guardia);
    const float mirada = guardia->xScale;
    EXPECT_TRUE(AccionViva(j(), IDs::EJECUTIVO_ACRIBILLADO, INF_OBJ::COGER).bloqueado);
    Elige(j(), h(), 1);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_TRUE(v().IsTouchJuegoHabilitado());
    EXPECT_FALSE(AccionViva(j(), IDs::EJECUTIVO_ACRIBILLADO, INF_OBJ::COGER).bloqueado);
    EXPECT_FLOAT_EQ(guardia->xScale, -mirada);
    // Five seconds from the question the chance is gone and he faces the beach again.
    h().advance(5000);
    EXPECT_TRUE(AccionViva(j(), IDs::EJECUTIVO_ACRIBILLADO, INF_OBJ::COGER).bloqueado);
    EXPECT_FLOAT_EQ(guardia->xScale, mirada);
}

TEST_F(Conversaciones3Juego, ABodySearchedWhileTheGuardLooksAwayIsLeftAloneWhenHeTurnsBack) {
    Entra(j(), h(), "Playa");
    v().BloqueaObjeto(IDs::EJECUTIVO_ACRIBILLADO, false);
    const auto guardia = v().GetInstanciaNPC(IDs::GUARDIA_ZONA_RICA);
    ASSERT_TRUE(guardia);
    const float mirada = guardia->xScale;
    v().ComienzaConversacion(99, IDs::GUARDIA_ZONA_RICA);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{99}));
    Elige(j(), h(), 1);
    ASSERT_FALSE(AccionViva(j(), IDs::EJECUTIVO_ACRIBILLADO, INF_OBJ::COGER).bloqueado);
    // Searching the body takes it out of the scene, as its take action's script does.
    v().BloqueaObjeto(IDs::EJECUTIVO_ACRIBILLADO, true);
    h().advance(5000);
    EXPECT_FALSE(AccionViva(j(), IDs::EJECUTIVO_ACRIBILLADO, INF_OBJ::COGER).bloqueado);
    EXPECT_FLOAT_EQ(guardia->xScale, mirada);
}

TEST_F(Conversaciones3Juego, TheVipCardOpensTheFarEndOfTheBeachForGood) {
    Entra(j(), h(), "Playa");
    const int cerrados = NodosBloqueados(j());
    EXPECT_GT(cerrados, 0);
    v().ComienzaConversacion(102, IDs::GUARDIA_ZONA_RICA);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{102}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_EQ(NodosBloqueados(j()), 0);
    EXPECT_TRUE(v().GetEstadoEvento(IDs::EVENTO_TARJETA_GUARDIA, false));
    EXPECT_FALSE(AccionViva(j(), IDs::GUARDIA_ZONA_RICA, INF_OBJ::MIRAR).bloqueado);
    EXPECT_TRUE(AccionViva(j(), IDs::GUARDIA_ZONA_RICA, INF_OBJ::HABLAR).bloqueado);

    // Built again, the beach keeps the way open and the guard keeps his changed actions.
    Entra(j(), h(), "Playa");
    EXPECT_EQ(NodosBloqueados(j()), 0);
    EXPECT_TRUE(AccionViva(j(), IDs::GUARDIA_ZONA_RICA, INF_OBJ::HABLAR).bloqueado);
}

TEST_F(Conversaciones3Juego, TheCinemaPairAndTheArtistActAsTheyTalkAndMoveOnToTheirNextTalks) {
    Entra(j(), h(), "Cine");
    j().log().Limpia();
    v().ComienzaConversacion(103, IDs::TOBRIN);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{103}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_FALSE(SecuenciaPerdida(j()));
    EXPECT_EQ(ConversacionRecordada(j(), IDs::TOBRIN), 108);
    EXPECT_EQ(ConversacionRecordada(j(), IDs::GALVO), 109);

    Entra(j(), h(), "Museo");
    j().log().Limpia();
    v().ComienzaConversacion(116, IDs::ARTISTA);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{116}));
    EXPECT_EQ(ConversacionRecordada(j(), IDs::ARTISTA), 117);
    v().ComienzaConversacion(117, IDs::ARTISTA);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{117}));
    EXPECT_EQ(Lista(j()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Elige(j(), h(), 1), (std::vector<int>{117, 118}));
    EXPECT_EQ(Lista(j()), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(v().GetEstadoEvento(IDs::EVENTO_CONOCIDO_ARTISTA, false));
    EXPECT_EQ(Elige(j(), h(), 2), (std::vector<int>{118, 119}));
    EXPECT_TRUE(v().GetEstadoEvento(IDs::EVENTO_CONOCIDO_ARTISTA, false));
    EXPECT_EQ(Lista(j()), (std::vector<int>{1, 2}));
    Elige(j(), h(), 1);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_FALSE(SecuenciaPerdida(j()));

    // Holding one of his works, the protagonist cannot ask the second question again.
    Da(IDs::MOJON);
    v().ComienzaConversacion(118, IDs::ARTISTA);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{118}));
    EXPECT_EQ(Lista(j()), (std::vector<int>{1, 3}));
}

TEST_F(Conversaciones3Juego, TheBeachBarmanServesWhatWasOrdered) {
    Entra(j(), h(), "Playa2");
    // Nothing done yet: the waitress is at work and no cocktail was tasted.
    v().ComienzaConversacion(104, IDs::BARMAN_PLAYA);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{104}));
    EXPECT_EQ(Lista(j()), (std::vector<int>{1, 3, 6}));
    Elige(j(), h(), 6);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());

    // The special menu: its last question plays two lines and shows the list again.
    v().ComienzaConversacion(121, IDs::BARMAN_PLAYA);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{121}));
    EXPECT_EQ(Lista(j()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Elige(j(), h(), 4), (std::vector<int>{121}));
    ASSERT_TRUE(j().dialogos().IsPreguntasMostrandose());
    // The grog, then the second drink: the loaded cocktail.
    EXPECT_EQ(Elige(j(), h(), 3), (std::vector<int>{121, 122}));
    Elige(j(), h(), 2);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_TRUE(v().ExisteObjetoInventario(IDs::COCTEL_CARGADO));
    EXPECT_TRUE(Guardado(j(), IDs::COCTEL_CARGADO));
    EXPECT_FALSE(v().GetEstadoEvento(IDs::EVENTO_ELEGIDO_GROG, true, true));

    // Ordered without the grog, the same drink is the normal one.
    v().ComienzaConversacion(121, IDs::BARMAN_PLAYA);
    Sigue(j(), h());
    EXPECT_EQ(Elige(j(), h(), 1), (std::vector<int>{121, 122}));
    Elige(j(), h(), 2);
    EXPECT_TRUE(v().ExisteObjetoInventario(IDs::COCTEL_NORMAL));
    EXPECT_FALSE(v().ExisteObjetoInventario(IDs::COCTEL_EXPLOSIVO));
}

}  // namespace
}  // namespace aventura
