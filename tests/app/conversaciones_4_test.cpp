// The later conversations played through the real game on a headless host: the cinema queue,
// the pet seller's search, the policeman and the camera, the beating in the second street, the
// waitress's date, the boss's report, the port's hook and Bill's moods. What their reactions do
// to the live scene, the inventory and the save, and how their timed chains run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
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

class Conversaciones4Juego : public ::testing::Test {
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
    Verbos& v() { return j_->verbos(); }
    // An item handed over as a script would, with no name or description of its own.
    void Da(IDs id) { v().CreaObjetoInventario(id, "Inventario/prueba.png", 1, {}, {}, 1); }
    bool Bloqueado(IDs id) { return v().IsObjetoEscenarioBloqueado(id); }
    bool ProtaVisible() { return v().GetInstanciaProta()->alpha > 0; }

    CarpetaTemporal datos_;
    Recursos recursos_;
    std::unique_ptr<plat::Host> h_;
    std::unique_ptr<Juego> j_;
};

TEST_F(Conversaciones4Juego, TheQueueGivesUpFrontFirstThenTheLastManFreesTheCorridor) {
    Entra(j(), h(), "Cine");
    ASSERT_FALSE(Bloqueado(IDs::COLA_CINE));
    ASSERT_TRUE(Bloqueado(IDs::PUERTA_PASILLO_CINE));
    // The end of the film, told at the whole queue: its front goes behind the fade.
    v().ComienzaConversacion(175, v().GetObjetoEscenario(IDs::COLA_CINE));
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{175}));
    EXPECT_FALSE(v().IsTouchJuegoHabilitado());
    // Until the screen is black the queue stands as built: one hot spot over its pictures.
    EXPECT_TRUE(Bloqueado(IDs::COLA3));
    EXPECT_FALSE(Bloqueado(IDs::COLA_CINE));
    h().advance(1100);
    EXPECT_TRUE(Bloqueado(IDs::COLA_CINE));
    EXPECT_TRUE(Bloqueado(IDs::COLA1));
    EXPECT_TRUE(Bloqueado(IDs::COLA2));
    EXPECT_FALSE(Bloqueado(IDs::COLA3));
    EXPECT_TRUE(Bloqueado(IDs::PUERTA_PASILLO_CINE));
    EXPECT_TRUE(Recordado(j(), IDs::COLA1).resuelto);
    EXPECT_TRUE(Recordado(j(), IDs::COLA1).bloqueado);
    h().advance(3000);
    EXPECT_TRUE(v().IsTouchJuegoHabilitado());
    EXPECT_FALSE(v().GetEstadoEvento(IDs::EVENTO_MOJON_USADO, false));

    // Told again at the last man, he goes too and the corridor is open, also after a rebuild.
    v().ComienzaConversacion(175, v().GetObjetoEscenario(IDs::COLA3));
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{175}));
    h().advance(4100);
    EXPECT_TRUE(Bloqueado(IDs::COLA3));
    EXPECT_FALSE(Bloqueado(IDs::PUERTA_PASILLO_CINE));
    EXPECT_TRUE(v().IsTouchJuegoHabilitado());
    Entra(j(), h(), "Cine");
    EXPECT_TRUE(Bloqueado(IDs::COLA3));
    EXPECT_FALSE(Bloqueado(IDs::PUERTA_PASILLO_CINE));
}

TEST_F(Conversaciones4Juego, TheTurdClearsTheFrontAndTheLastManKeepsTheQueuesTalk) {
    Entra(j(), h(), "Cine");
    const bool hablarCola = AccionViva(j(), IDs::COLA_CINE, INF_OBJ::HABLAR).bloqueado;
    v().ComienzaConversacion(172, IDs::COLA1);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{172}));
    // The card with its text: black after 1000 ms, touch back after the text has gone.
    h().advance(1100);
    EXPECT_TRUE(Bloqueado(IDs::COLA_CINE));
    EXPECT_TRUE(Bloqueado(IDs::COLA1) && Bloqueado(IDs::COLA2));
    EXPECT_FALSE(Bloqueado(IDs::COLA3));
    EXPECT_EQ(AccionViva(j(), IDs::COLA3, INF_OBJ::HABLAR).bloqueado, hablarCola);
    EXPECT_TRUE(v().GetEstadoEvento(IDs::EVENTO_MOJON_USADO, false));
    EXPECT_FALSE(v().IsTouchJuegoHabilitado());
    h().advance(5000);
    EXPECT_TRUE(v().IsTouchJuegoHabilitado());

    // The turd at the last man: he goes and the corridor is free.
    v().ComienzaConversacion(172, IDs::COLA3);
    Sigue(j(), h());
    h().advance(1100);
    EXPECT_TRUE(Bloqueado(IDs::COLA3));
    EXPECT_FALSE(Bloqueado(IDs::PUERTA_PASILLO_CINE));
}

TEST_F(Conversaciones4Juego, ThePetSellerComesBackAfterHisSearchUnlessItWasCutShort) {
    Entra(j(), h(), "MercadoPasillo");
    v().ComienzaConversacion(164, IDs::VENDEDOR_ANIMALES);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{164}));
    EXPECT_TRUE(v().GetEstadoEvento(IDs::EVENTO_BUSCAR_PC, false, true));
    EXPECT_TRUE(v().IsNpcEnEscenario(IDs::VENDEDOR_ANIMALES));
    // Nine seconds from the end of his line he is back and talks.
    const double t = EsperaConversacion(j(), h(), 10000);
    EXPECT_GT(t, 8000);
    EXPECT_EQ(j().dialogos().IDdiagActual(), 165);
    EXPECT_FALSE(v().GetEstadoEvento(IDs::EVENTO_BUSCAR_PC, false, true));
    Sigue(j(), h());

    // The search cut short (as breaking the computer does): nothing happens when the time is up.
    v().ComienzaConversacion(164, IDs::VENDEDOR_ANIMALES);
    Sigue(j(), h());
    v().SetEvento(IDs::EVENTO_BUSCAR_PC, false, true);
    EXPECT_EQ(EsperaConversacion(j(), h(), 10000), 10000);

    // With the computer broken he leaves for good.
    v().SetEvento(IDs::EVENTO_PC_ROTO, true);
    v().ComienzaConversacion(167, IDs::VENDEDOR_ANIMALES);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{167, 164}));
    EXPECT_FALSE(v().IsNpcEnEscenario(IDs::VENDEDOR_ANIMALES));
    EXPECT_TRUE(Recordado(j(), IDs::VENDEDOR_ANIMALES).bloqueado);
    EXPECT_EQ(EsperaConversacion(j(), h(), 10000), 10000);
    Entra(j(), h(), "MercadoPasillo");
    EXPECT_TRUE(Bloqueado(IDs::VENDEDOR_ANIMALES));
}

TEST_F(Conversaciones4Juego, ThePolicemanTurnsToTheCarTakesTheCrowbarAndTheCameraChangesHands) {
    Entra(j(), h(), "CalleGeneral");
    Da(IDs::PALANQUETA);
    auto poli = v().GetInstanciaNPC(IDs::POLI);
    ASSERT_TRUE(poli);
    const float mirada = poli->xScale;

    // Left with the back key, the list goes and he turns back.
    v().ComienzaConversacion(179, IDs::POLI);
    Sigue(j(), h());
    ASSERT_TRUE(j().dialogos().IsPreguntasMostrandose());
    EXPECT_EQ(Lista(j()), (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(poli->xScale, -mirada);
    EXPECT_TRUE(j().motor().HackPoli());
    h().key(plat::Key::Back);
    h().advance(200);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_FLOAT_EQ(poli->xScale, mirada);
    EXPECT_FALSE(j().motor().HackPoli());

    // The first answer: he acts it out, then confiscates the crowbar.
    v().ComienzaConversacion(179, IDs::POLI);
    Sigue(j(), h());
    EXPECT_EQ(Elige(j(), h(), 1), (std::vector<int>{179}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_FALSE(v().IsTouchJuegoHabilitado());
    EXPECT_EQ(poli->sequence(), "robando");
    // His next words come 1.5 s after the line, not at once.
    h().advance(700);
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_LE(EsperaConversacion(j(), h(), 2000), 500);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{180}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_FALSE(v().ExisteObjetoInventario(IDs::PALANQUETA));
    EXPECT_TRUE(v().ExisteObjetoInventario(IDs::CAMARA_FOTOS));
    EXPECT_TRUE(Guardado(j(), IDs::CAMARA_FOTOS));
    EXPECT_TRUE(Bloqueado(IDs::CAMARA_FOTOS));
    EXPECT_FLOAT_EQ(poli->xScale, mirada);
    EXPECT_FALSE(j().motor().HackPoli());
    EXPECT_TRUE(v().IsTouchJuegoHabilitado());
}

TEST_F(Conversaciones4Juego, TheBeatingWalksTheHiddenPlayerAndEndsAtTheBarsDoor) {
    Entra(j(), h(), "Calle2");
    // As the street's pending welcome does.
    v().SetCombCargaEscenario(125, "Calle2");
    v().HabilitaTouchJuego(false);
    v().ComienzaConversacion(185, IDs::WARRIO_PALIZA);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{185}));
    EXPECT_FALSE(v().IsTouchJuegoHabilitado());
    const NodoObj inicio = j().personaje().getNodoActual();
    // Warrio speaks 2.5 s after his call, once the player has been walked to him.
    EXPECT_GT(EsperaConversacion(j(), h(), 3000), 1500);
    EXPECT_NE(j().personaje().getNodoActual(), inicio);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{184}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_FALSE(v().IsTouchJuegoHabilitado());
    EXPECT_TRUE(ProtaVisible());

    h().advance(1100);
    EXPECT_FALSE(ProtaVisible());
    EXPECT_TRUE(Bloqueado(IDs::WARRIO_PALIZA));
    EXPECT_TRUE(Bloqueado(IDs::NINTENBOB_PALIZA));
    EXPECT_FALSE(v().IsNpcEnEscenario(IDs::WARRIO_PALIZA));
    EXPECT_TRUE(v().IsNpcEnEscenario(IDs::PALIZA));
    h().advance(5000);
    EXPECT_TRUE(ProtaVisible());
    // The remark 1.5 s later, then three seconds after it the change of scene.
    h().advance(3500);
    EXPECT_EQ(j().motor().GetNombreEscenarioActual(), "Calle2");
    h().advance(1500);
    EXPECT_EQ(j().motor().GetNombreEscenarioActual(), "EntradaBar");
    EXPECT_FALSE(j().estado().GetCombCargaEscenario());
    auto pos = j().estado().GetPJEscenario("Calle2");
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->x, 3);
    EXPECT_EQ(pos->y, 5);
}

TEST_F(Conversaciones4Juego, LarryLeavesWithTheWaitressTakingOnlyThePoem) {
    Entra(j(), h(), "Playa2");
    Da(IDs::POEMA);
    Da(IDs::FLORES);
    v().ComienzaConversacion(187, IDs::LARRY);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{187}));
    EXPECT_FALSE(v().IsTouchJuegoHabilitado());
    EXPECT_TRUE(v().ExisteObjetoInventario(IDs::POEMA));
    h().advance(1100);
    EXPECT_FALSE(v().ExisteObjetoInventario(IDs::POEMA));
    EXPECT_TRUE(v().ExisteObjetoInventario(IDs::FLORES));
    EXPECT_FALSE(Guardado(j(), IDs::POEMA));
    for (IDs id : {IDs::CAMARERA, IDs::LARRY}) {
        EXPECT_TRUE(Bloqueado(id));
        EXPECT_FALSE(v().IsNpcEnEscenario(id));
    }
    EXPECT_FALSE(Bloqueado(IDs::OFERTA_TRABAJO));
    EXPECT_TRUE(v().GetEstadoEvento(IDs::EVENTO_CAMARERA_NOESTA, false));
    // The card's text goes after four seconds, and touch is back before the remark.
    h().advance(4000);
    EXPECT_TRUE(v().IsTouchJuegoHabilitado());
    EXPECT_TRUE(Recordado(j(), IDs::LARRY).bloqueado);
}

TEST_F(Conversaciones4Juego, TheBossReadsTheReportAndTheStoryMovesOnInTheSave) {
    Entra(j(), h(), "DespachoJefe");
    Da(IDs::INFORME_VENTAS);
    ASSERT_TRUE(AccionViva(j(), IDs::BILLETERA_JEFE, INF_OBJ::COGER).bloqueado);
    v().ComienzaConversacion(144, IDs::JEFE);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{144}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_FALSE(v().ExisteObjetoInventario(IDs::INFORME_VENTAS));
    EXPECT_FALSE(AccionViva(j(), IDs::BILLETERA_JEFE, INF_OBJ::COGER).bloqueado);
    EXPECT_TRUE(Bloqueado(IDs::JEFE));
    EXPECT_FALSE(Bloqueado(IDs::JEFE_LEYENDO));
    EXPECT_FALSE(v().IsNpcEnEscenario(IDs::JEFE));
    EXPECT_TRUE(v().IsNpcEnEscenario(IDs::JEFE_LEYENDO));
    EXPECT_TRUE(v().GetEstadoEvento(IDs::EVENTO_COCHE_APARCADO, false));
    EXPECT_TRUE(v().GetEstadoEvento(IDs::EVENTO_TEQUILA_REGALADO, false));
    auto pos = j().estado().GetPJEscenario("Metro1");
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->x, 2);
    EXPECT_EQ(pos->y, 2);

    // The street's door is now closed to the protagonist, and the metro has its mechanic.
    Entra(j(), h(), "CalleGeneral");
    EXPECT_TRUE(AccionViva(j(), IDs::CONT_CALLE_PRINCIPAL, INF_OBJ::ABRIR_CERRAR).bloqueado);
    EXPECT_FALSE(Bloqueado(IDs::COCHE));
    Entra(j(), h(), "Metro1");
    EXPECT_FALSE(Bloqueado(IDs::MECANICO));
    EXPECT_FALSE(Bloqueado(IDs::CAJA_HERRAMIENTAS));
    EXPECT_EQ(j().personaje().getNodoActual(), (NodoObj{.columna = 2, .fila = 2}));
}

TEST_F(Conversaciones4Juego, ThePlayMoneyBuysTheHook) {
    Entra(j(), h(), "Puerto");
    Da(IDs::BILLETES_MONOPOLY);
    v().ComienzaConversacion(150, IDs::VENDEDOR_PUERTO);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{150}));
    EXPECT_FALSE(v().ExisteObjetoInventario(IDs::BILLETES_MONOPOLY));
    EXPECT_TRUE(v().ExisteObjetoInventario(IDs::ANZUELO));
    EXPECT_TRUE(Guardado(j(), IDs::ANZUELO));
    EXPECT_TRUE(Bloqueado(IDs::ANZUELO));
    EXPECT_TRUE(Recordado(j(), IDs::ANZUELO).bloqueado);
}

TEST_F(Conversaciones4Juego, BillsMoodFollowsTheLatestDrinkAndTheCalmBillHandsOverThePhoto) {
    Entra(j(), h(), "PasilloTrabajo");
    // {calm, frantic}: the two moods are saved events, and only the latest drink counts.
    auto animo = [&] {
        return std::pair{v().GetEstadoEvento(IDs::EVENTO_LOCO_CALMADO, false),
                         v().GetEstadoEvento(IDs::EVENTO_LOCO_FRENETICO, false)};
    };
    struct Bebida {
        IDs vaso;
        int conversacion;
        std::pair<bool, bool> queda;
    };
    for (const Bebida& b :
         {Bebida{IDs::VASO_CON_TE, 154, {true, false}}, Bebida{IDs::VASO_CON_CAFE, 153, {false, true}},
          Bebida{IDs::VASO_CON_TE, 154, {true, false}}}) {
        SCOPED_TRACE(b.conversacion);
        Da(b.vaso);
        v().ComienzaConversacion(b.conversacion, IDs::LOCO_TRABAJO);
        EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{b.conversacion}));
        EXPECT_FALSE(v().ExisteObjetoInventario(b.vaso));
        EXPECT_EQ(animo(), b.queda);
    }

    // The camera for the calm Bill: the photo from his desk goes straight into the inventory.
    ASSERT_TRUE(Bloqueado(IDs::FOTO));
    v().ComienzaConversacion(155, IDs::LOCO_TRABAJO);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{155}));
    EXPECT_TRUE(v().ExisteObjetoInventario(IDs::FOTO));
    EXPECT_TRUE(Guardado(j(), IDs::FOTO));
    EXPECT_TRUE(Bloqueado(IDs::FOTO));
    EXPECT_TRUE(v().GetEstadoEvento(IDs::EVENTO_FOTO_OK, false));
    EXPECT_TRUE(v().GetEstadoEvento(IDs::EVENTO_CAMARA_ROBADA, false));
    EXPECT_EQ(v().GetPistas().pistaBloqueada, 40);
    // The mechanic is in another scene: his remembered talk is the new one.
    const auto& info = Recordado(j(), IDs::MECANICO).info;
    ASSERT_TRUE(info);
    auto hablar = std::find_if(info->begin(), info->end(),
                               [](const InfoMemoria& m) { return m.accion == INF_OBJ::HABLAR; });
    ASSERT_NE(hablar, info->end());
    EXPECT_EQ(hablar->IDdiag, 92);
}

TEST_F(Conversaciones4Juego, TheFriendsFirstCallShowsThePhoneLessonOnceAndOnlyBeforeTheEndOfThePrologue) {
    Entra(j(), h(), "Habitacion");
    v().CreaContactoMovil("Colega", IDs::COLEGA, 143);
    auto llamada = [&] {
        v().MuestraMovil();
        h().advance(1500);
        v().RecibeLlamada(1);
        EsperaConversacion(j(), h(), 3000);
        return Sigue(j(), h());
    };
    EXPECT_EQ(llamada(), (std::vector<int>{143}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    EXPECT_TRUE(v().GetEstadoEvento(IDs::EVENTO_TUTORIAL_MVL, false));
    // The lesson's window is up and holds touch until it closes; the phone has gone.
    EXPECT_TRUE(j().ventanas().IsAbierto());
    EXPECT_FALSE(j().movil().IsAbierto());
    EXPECT_FALSE(v().IsTouchJuegoHabilitado());

    // Once the lesson is known the call only ends, and touch comes back with the phone's close.
    while (j().ventanas().IsAbierto()) {
        j().ventanas().PulsaBotonContinuar();
        h().advance(1500);
    }
    EXPECT_EQ(llamada(), (std::vector<int>{143}));
    h().advance(1500);
    EXPECT_FALSE(j().ventanas().IsAbierto());
    EXPECT_TRUE(v().IsTouchJuegoHabilitado());

    // Nor is it shown, the first time either, once the prologue is over.
    v().SetEvento(IDs::EVENTO_TUTORIAL_MVL, false);
    v().SetEvento(IDs::EVENTO_TERMINAR_INTRO, true);
    EXPECT_EQ(llamada(), (std::vector<int>{143}));
    h().advance(1500);
    EXPECT_FALSE(j().ventanas().IsAbierto());
    EXPECT_FALSE(v().GetEstadoEvento(IDs::EVENTO_TUTORIAL_MVL, false));
    EXPECT_TRUE(v().IsTouchJuegoHabilitado());
}

TEST_F(Conversaciones4Juego, TheEndWalksWithTheFriendToTheLastHallThenTheComicAndTheCredits) {
    Entra(j(), h(), "PasilloCine2");
    v().ComienzaConversacion(203);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{203}));
    EXPECT_FALSE(v().IsTouchJuegoHabilitado());
    const NodoObj inicio = j().personaje().getNodoActual();
    // The friend speaks 3.5 s after the remark; the player has been walked up to him meanwhile.
    EXPECT_GT(EsperaConversacion(j(), h(), 4000), 2000);
    EXPECT_NE(j().personaje().getNodoActual(), inicio);
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{202}));
    EXPECT_FALSE(v().IsTouchJuegoHabilitado());
    h().advance(1000);
    EXPECT_EQ(j().motor().GetNombreEscenarioActual(), "PasilloCine2");

    // The last hall, whose build starts the bureaucrat's talk.
    EsperaConversacion(j(), h(), 3000);
    EXPECT_EQ(j().motor().GetNombreEscenarioActual(), "CineFinal");
    EXPECT_EQ(Sigue(j(), h()), (std::vector<int>{192}));
    EXPECT_FALSE(j().dialogos().ExisteDialogo());
    ASSERT_TRUE(j().comic().IsComicAbierto());
    ASSERT_TRUE(prueba::PasaComic(h(), j().comic()));
    // "The End" on its card, then the credits roll up and lead to the main menu.
    EXPECT_FALSE(j().creditos().Rodillo());
    h().advance(5500);
    EXPECT_TRUE(j().creditos().Rodillo());
    EXPECT_FALSE(j().menu().ExisteMenuPrincipal());
    for (int t = 0; t < 120 && !j().menu().ExisteMenuPrincipal(); ++t) h().advance(1000);
    EXPECT_TRUE(j().menu().ExisteMenuPrincipal());
}

}  // namespace
}  // namespace aventura
