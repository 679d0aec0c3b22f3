// Scripts of the later story played in the real game on a headless host: the market box and
// the walk nodes it blocks, the metro VIP card, the guard's saved awakening, the cinema queue and monitors,
// the fridge light, the ending's pending talks and the lessons of a new game. Conversations and windows asked
// for by the scripts are recorded by spies that forward to the game's own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/juego.h"
#include "app/juego_ayuda.h"
#include "core/carpeta_temporal.h"
#include "platform/sdl/host.h"

namespace aventura {
namespace {

using prueba::Anfitrion;
using prueba::CarpetaTemporal;
using prueba::DialogosEspia;
using prueba::Entra;

constexpr double kLogoMs = 7000;

// Records the lesson pages that scripts ask for, then forwards to the game's windows.
class VentanasEspia final : public MenuSecundario {
  public:
    explicit VentanasEspia(Juego& j)
        : ranura_(j.verbos().enlaces().servicios.menuSecundario), real_(*ranura_) {
        ranura_ = this;
    }
    ~VentanasEspia() override { ranura_ = &real_; }
    std::vector<std::vector<int>> tutoriales;

    void NewBotonPausa() override { real_.NewBotonPausa(); }
    void OcultaBotonPausa() override { real_.OcultaBotonPausa(); }
    void VentanaConfirmar(bool s, std::shared_ptr<plat::Node> f, bool q, bool v) override {
        real_.VentanaConfirmar(s, std::move(f), q, v);
    }
    void CreaOpciones(bool e) override { real_.CreaOpciones(e); }
    void MuestraCreditos() override { real_.MuestraCreditos(); }
    void MuestraTutorial(std::vector<int> ids) override {
        tutoriales.push_back(ids);
        real_.MuestraTutorial(std::move(ids));
    }
    void TutorialConObjetos(bool t, bool s) override { real_.TutorialConObjetos(t, s); }
    bool IsAbierto() const override { return real_.IsAbierto(); }
    void SetAlFrente() override { real_.SetAlFrente(); }
    bool IsBotonBackBloqueado() const override { return real_.IsBotonBackBloqueado(); }
    bool ExisteBotonContinuar() const override { return real_.ExisteBotonContinuar(); }
    void PulsaBotonContinuar() override { real_.PulsaBotonContinuar(); }
    void PulsaBotonVolver() override { real_.PulsaBotonVolver(); }

  private:
    MenuSecundario*& ranura_;
    MenuSecundario& real_;
};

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
        if (c.BotonFin() && c.BotonFin()->alpha > 0.99f) {
            h.tap(c.BotonFin()->x, c.BotonFin()->y);
        } else if (c.BotonNext() && c.BotonNext()->alpha > 0.99f) {
            h.tap(c.BotonNext()->x, c.BotonNext()->y);
        }
    }
    ASSERT_FALSE(c.IsComicAbierto());
}

bool NodoBloqueado(Juego& j, int fila, int columna) {
    return j.motor()
        .nivelActual()
        .pathNodes[static_cast<std::size_t>(fila - 1)][static_cast<std::size_t>(columna - 1)]
        .bloqueado;
}

// The blocked flags of row 2, columns 9 to 11, where the box can stand.
std::vector<bool> FilaDeLaCaja(Juego& j) {
    return {NodoBloqueado(j, 2, 9), NodoBloqueado(j, 2, 10), NodoBloqueado(j, 2, 11)};
}

const ObjetoMemoria& Recordado(Juego& j, IDs id) {
    const ObjetoMemoria* m = j.estado().GetObjetoMemoria(id);
    if (!m) throw std::runtime_error("nothing remembered of object " + std::to_string(Num(id)));
    return *m;
}

TEST(GuionesTardeJuego, TheMarketBoxBlocksTheNodesWhereverItStandsAndIsSaved) {
    CarpetaTemporal datos;
    {
        auto h = Anfitrion(datos);
        Juego j(h->platform());
        h->advance(kLogoMs + 100);
        Entra(j, *h, "Mercado");
        auto& v = j.verbos();
        const std::vector<bool> libre = {false, false, false}, segundo = {false, true, true},
                                tercero = {true, true, false};
        ASSERT_EQ(FilaDeLaCaja(j), libre);

        v.LanzaCombinacionObj(122);
        EXPECT_TRUE(v.IsObjetoEscenarioBloqueado(IDs::CAJA_ROBOT1));
        EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::CAJA_ROBOT2));
        EXPECT_EQ(FilaDeLaCaja(j), segundo);

        v.LanzaCombinacionObj(123);
        EXPECT_TRUE(v.IsObjetoEscenarioBloqueado(IDs::CAJA_ROBOT2));
        EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::CAJA_ROBOT3));
        EXPECT_EQ(FilaDeLaCaja(j), tercero);

        // Pulled back: the nodes of the third place are freed and those of the second blocked
        // again, so pushing and pulling any number of times leaves no stray block behind.
        v.LanzaCombinacionObj(124);
        EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::CAJA_ROBOT2));
        EXPECT_TRUE(v.IsObjetoEscenarioBloqueado(IDs::CAJA_ROBOT3));
        EXPECT_EQ(FilaDeLaCaja(j), segundo);
        v.LanzaCombinacionObj(123);
        v.LanzaCombinacionObj(124);
        EXPECT_EQ(FilaDeLaCaja(j), segundo);
        v.LanzaCombinacionObj(123);
        EXPECT_EQ(FilaDeLaCaja(j), tercero);

        // Once the robot has fallen the box stays where it is.
        v.SetEvento(IDs::EVENTO_ROBOT_ROTO, true);
        v.LanzaCombinacionObj(124);
        EXPECT_TRUE(v.IsObjetoEscenarioBloqueado(IDs::CAJA_ROBOT2));
        EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::CAJA_ROBOT3));
        EXPECT_EQ(FilaDeLaCaja(j), tercero);

        EXPECT_TRUE(Recordado(j, IDs::CAJA_ROBOT1).bloqueado);
        EXPECT_TRUE(Recordado(j, IDs::CAJA_ROBOT2).bloqueado);
        EXPECT_FALSE(Recordado(j, IDs::CAJA_ROBOT3).bloqueado);
        // A frame, which commits what the scripts wrote.
        h->advance(100);
    }
    // The next game on the same save finds the box by the robot.
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kLogoMs + 100);
    j.verbos().LoadGame();
    Entra(j, *h, "Mercado");
    EXPECT_TRUE(j.verbos().IsObjetoEscenarioBloqueado(IDs::CAJA_ROBOT1));
    EXPECT_TRUE(j.verbos().IsObjetoEscenarioBloqueado(IDs::CAJA_ROBOT2));
    EXPECT_FALSE(j.verbos().IsObjetoEscenarioBloqueado(IDs::CAJA_ROBOT3));
}

bool Guardado(Juego& j, IDs id) {
    for (const auto& o : j.verbos().GetObjetosInvFromBBDD())
        if (o.ID == id) return true;
    return false;
}

// The boss's wallet yields the VIP card, which opens the metro for good.
TEST(GuionesTardeJuego, TheVipCardFromTheWalletFreesTheMetroTerminal) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kLogoMs + 100);
    auto& v = j.verbos();
    Entra(j, *h, "DespachoJefe");
    v.CogerObjeto(v.GetObjetoEscenario(IDs::BILLETERA_JEFE));
    ASSERT_TRUE(v.ExisteObjetoInventario(IDs::BILLETERA_JEFE));
    v.LanzaCombinacionObj(17);
    EXPECT_FALSE(v.ExisteObjetoInventario(IDs::BILLETERA_JEFE));
    EXPECT_TRUE(v.ExisteObjetoInventario(IDs::TARJETA_METRO_VIP));
    EXPECT_TRUE(v.ExisteObjetoInventario(IDs::BILLETES_MONOPOLY));
    EXPECT_TRUE(Guardado(j, IDs::TARJETA_METRO_VIP));
    EXPECT_FALSE(Guardado(j, IDs::BILLETERA_JEFE));
    EXPECT_EQ(j.estado().GetPistas().pistaBloqueada, 25);

    Entra(j, *h, "Metro1");
    auto terminal = v.GetObjetoEscenario(IDs::TERMINAL_METRO);
    ASSERT_TRUE(terminal);
    ASSERT_TRUE(terminal->Entrada(INF_OBJ::USAR)->bloqueado);
    v.LanzaCombinacionObj(18);
    // The card is spent at once; the map follows after a pause with touch off.
    EXPECT_FALSE(v.ExisteObjetoInventario(IDs::TARJETA_METRO_VIP));
    EXPECT_FALSE(Guardado(j, IDs::TARJETA_METRO_VIP));
    EXPECT_TRUE(v.GetEstadoEvento(IDs::EVENTO_TARJETA_METRO_VIP_USADA));
    EXPECT_FALSE(terminal->Entrada(INF_OBJ::USAR)->bloqueado);
    const ObjetoMemoria* recordado = j.estado().GetObjetoMemoria(IDs::TERMINAL_METRO);
    ASSERT_TRUE(recordado && recordado->info);
    for (const auto& a : *recordado->info) {
        if (a.accion == INF_OBJ::USAR) {
            EXPECT_FALSE(a.bloqueado);
        }
    }
    EXPECT_FALSE(v.IsTouchJuegoHabilitado());
    EXPECT_FALSE(j.mapa().Abierto());
    h->advance(4100);
    EXPECT_TRUE(j.mapa().Abierto());
}

TEST(GuionesTardeJuego, TakingTheGuardsCardWakesHimOnlyAtTheNextVisit) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kLogoMs + 100);
    auto& v = j.verbos();
    // The tunnel as the fishing comic leaves it: the guard knocked down.
    v.BloqueaObjetoEnBBDD(IDs::GUARDIA, true, true);
    v.BloqueaObjetoEnBBDD(IDs::GUARDIA_TIRADO, true, false);
    Entra(j, *h, "TunelAlcantarilla");
    ASSERT_TRUE(v.IsObjetoEscenarioBloqueado(IDs::GUARDIA));
    ASSERT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::GUARDIA_TIRADO));

    v.LanzaCombinacionObj(109);
    // On screen nothing changes yet...
    EXPECT_TRUE(v.IsObjetoEscenarioBloqueado(IDs::GUARDIA));
    EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::GUARDIA_TIRADO));
    // ...while the save has him standing, with his new talk.
    const ObjetoMemoria& guardia = Recordado(j, IDs::GUARDIA);
    EXPECT_TRUE(guardia.resuelto);
    EXPECT_FALSE(guardia.bloqueado);
    ASSERT_TRUE(guardia.info);
    bool conHabla = false;
    for (const auto& a : *guardia.info)
        if (a.accion == INF_OBJ::HABLAR) {
            EXPECT_EQ(a.IDdiag, 151);
            conHabla = true;
            break;
        }
    EXPECT_TRUE(conHabla);
    EXPECT_TRUE(Recordado(j, IDs::GUARDIA_TIRADO).bloqueado);

    Entra(j, *h, "TunelAlcantarilla");
    EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::GUARDIA));
    EXPECT_TRUE(v.IsObjetoEscenarioBloqueado(IDs::GUARDIA_TIRADO));
    auto vivo = v.GetObjetoEscenario(IDs::GUARDIA);
    ASSERT_TRUE(vivo);
    ASSERT_NE(vivo->Entrada(INF_OBJ::HABLAR), nullptr);
    EXPECT_EQ(vivo->Entrada(INF_OBJ::HABLAR)->IDdiag, 151);
}

// Looking at the monitors frees one talk with the queue, chosen by whether the front of the
// queue has gone and whether the dung was used.
TEST(GuionesTardeJuego, TheMonitorsFreeTheTalkOfTheRightPartOfTheQueue) {
    struct Caso {
        bool colaBloqueada, mojonUsado;
        bool hablaCola, hablaCola3;  // whether each HABLAR action ends up free
    };
    const Caso casos[] = {
        {.colaBloqueada = false, .mojonUsado = false, .hablaCola = true, .hablaCola3 = false},
        {.colaBloqueada = false, .mojonUsado = true, .hablaCola = true, .hablaCola3 = false},
        {.colaBloqueada = true, .mojonUsado = true, .hablaCola = false, .hablaCola3 = true},
        // The front has gone but the dung is unused: nobody's talk is freed.
        {.colaBloqueada = true, .mojonUsado = false, .hablaCola = false, .hablaCola3 = false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << "queue blocked " << c.colaBloqueada << ", dung used " << c.mojonUsado);
        CarpetaTemporal datos;
        auto h = Anfitrion(datos);
        Juego j(h->platform());
        h->advance(kLogoMs + 100);
        auto& v = j.verbos();
        if (c.mojonUsado) v.SetEvento(IDs::EVENTO_MOJON_USADO, true);
        Entra(j, *h, "Cine");
        if (c.colaBloqueada) v.BloqueaObjeto(IDs::COLA_CINE, true);

        v.LanzaCombinacionObj(115);
        auto cola = v.GetObjetoEscenario(IDs::COLA_CINE), cola3 = v.GetObjetoEscenario(IDs::COLA3);
        ASSERT_TRUE(cola && cola3);
        EXPECT_EQ(!cola->Entrada(INF_OBJ::HABLAR)->bloqueado, c.hablaCola);
        EXPECT_EQ(!cola3->Entrada(INF_OBJ::HABLAR)->bloqueado, c.hablaCola3);
        // Freeing the last in line also makes it answer taps.
        EXPECT_EQ(!cola3->bloqueado, c.hablaCola3);
    }
}

TEST(GuionesTardeJuego, TheFridgeLightFollowsTheDoorAfterTheCheeseIsTaken) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kLogoMs + 100);
    Entra(j, *h, "Cocina");
    auto& v = j.verbos();
    auto luz = v.enlaces().efectos->Busca(IDs::LUZ_NEVERA);
    ASSERT_TRUE(luz);
    ASSERT_TRUE(luz->bloqueado);

    v.LanzaCombinacionObj(100);
    EXPECT_FALSE(luz->bloqueado);
    EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::QUESO));
    EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::PUERTA_NEVERA));
    // The cheese is taken from the open fridge, which is then closed.
    v.LanzaCombinacionObj(102);
    v.LanzaCombinacionObj(101);
    EXPECT_TRUE(luz->bloqueado);
    EXPECT_TRUE(v.IsObjetoEscenarioBloqueado(IDs::PUERTA_NEVERA));
    EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::PUERTA_NEVERA_CERRADA));
    // Opened again, it lights up with no cheese inside.
    v.LanzaCombinacionObj(100);
    EXPECT_FALSE(luz->bloqueado);
    v.LanzaCombinacionObj(101);
    EXPECT_TRUE(luz->bloqueado);
    EXPECT_TRUE(v.GetEstadoEvento(IDs::EVENTO_QUESO_COGIDO));
}

TEST(GuionesTardeJuego, TheCorridorExitLeavesTheLastTalkPendingForTheNextScene) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    DialogosEspia dialogos(j);
    h->advance(kLogoMs + 100);
    // Enter beside the exit, so that it is on the screen.
    j.estado().SetNodosEscenarioPosPJ("PasilloCine1", {.x = 12, .y = 1}, std::nullopt, false);
    Entra(j, *h, "PasilloCine1");
    ObjetoPtr salida;
    for (const auto& o : j.objetos().Lista()) {
        auto* abrir = o->Entrada(INF_OBJ::ABRIR_CERRAR);
        if (abrir && abrir->usarID == 146) salida = o;
    }
    ASSERT_TRUE(salida);
    ASSERT_GT(salida->x(), 0);
    ASSERT_LT(salida->x(), 1280);
    h->tap(salida->x(), salida->y());
    // The talks that follow carry the story on by themselves, so each step is read as it comes;
    // with the real texts a talk of a dozen lines runs well over a minute.
    constexpr int kEsperaMaxima = 300000;
    auto hasta = [&](auto listo) {
        for (int t = 0; t < kEsperaMaxima && !listo(); t += 50) h->advance(50);
        return listo();
    };
    ASSERT_TRUE(hasta([&] { return !dialogos.pedidas.empty(); }));
    EXPECT_EQ(j.motor().GetNombreEscenarioActual(), "PasilloCine2");
    // The build of the new scene ran the stored script, which starts the last talk and leaves
    // itself stored.
    EXPECT_EQ(dialogos.pedidas, std::vector<int>{203});
    auto pendiente = j.estado().GetCombCargaEscenario();
    ASSERT_TRUE(pendiente);
    EXPECT_EQ(pendiente->combinacion, 147);
    EXPECT_FALSE(pendiente->nombreEscenario);

    // Its one line walks the player towards the friend, who then talks; the stored script is
    // still the corridor's while he does.
    ASSERT_TRUE(hasta([&] { return dialogos.pedidas.size() > 1; }));
    EXPECT_EQ(dialogos.pedidas, (std::vector<int>{203, 202}));
    EXPECT_EQ(j.motor().GetNombreEscenarioActual(), "PasilloCine2");
    pendiente = j.estado().GetCombCargaEscenario();
    ASSERT_TRUE(pendiente);
    EXPECT_EQ(pendiente->combinacion, 147);

    // The friend's last line leads to the closing hall with its own script stored in place of
    // the corridor's, and that script starts the official's talk there.
    ASSERT_TRUE(hasta([&] { return dialogos.pedidas.size() > 2; }));
    EXPECT_EQ(dialogos.pedidas, (std::vector<int>{203, 202, 192}));
    EXPECT_EQ(j.motor().GetNombreEscenarioActual(), "CineFinal");
    pendiente = j.estado().GetCombCargaEscenario();
    ASSERT_TRUE(pendiente);
    EXPECT_EQ(pendiente->combinacion, 136);
    EXPECT_EQ(pendiente->nombreEscenario, "CineFinal");
}

TEST(GuionesTardeJuego, TheClosingHallOpensWithTheOfficialsTalk) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    DialogosEspia dialogos(j);
    h->advance(kLogoMs + 100);
    j.verbos().LanzaCombinacionObj(135);
    auto pendiente = j.estado().GetCombCargaEscenario();
    ASSERT_TRUE(pendiente);
    EXPECT_EQ(pendiente->combinacion, 136);
    EXPECT_FALSE(pendiente->nombreEscenario);
    Entra(j, *h, "CineFinal");
    EXPECT_EQ(dialogos.pedidas, std::vector<int>{192});
    EXPECT_TRUE(j.estado().GetCombCargaEscenario());
}

// The landing's street door ends the prologue with a comic the first time only; after that
// the lessons on items no longer show.
TEST(GuionesTardeJuego, TheStreetDoorEndsThePrologueOnceAndTheLessonsStop) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kLogoMs + 100);
    auto& v = j.verbos();
    Entra(j, *h, "Rellano");
    auto* ventanas = v.enlaces().servicios.menuSecundario;
    // During the prologue a lesson shows; it is closed through its buttons.
    v.LanzaCombinacionObj(151);
    h->advance(1000);
    ASSERT_TRUE(ventanas->IsAbierto());
    for (int paso = 0; paso < 10 && ventanas->IsAbierto(); ++paso) {
        if (ventanas->ExisteBotonContinuar()) {
            ventanas->PulsaBotonContinuar();
        } else {
            ventanas->PulsaBotonVolver();
        }
        h->advance(1500);
    }
    ASSERT_FALSE(ventanas->IsAbierto());

    v.LanzaCombinacionObj(93);
    ASSERT_TRUE(j.comic().IsComicAbierto());
    EXPECT_EQ(j.comic().ComicActual(), 3);
    EXPECT_FALSE(v.GetEstadoEvento(IDs::EVENTO_TERMINAR_INTRO));
    JuegaComic(j, *h);
    h->advance(2000);
    EXPECT_EQ(j.motor().GetNombreEscenarioActual(), "CalleGeneral");
    EXPECT_TRUE(v.GetEstadoEvento(IDs::EVENTO_TERMINAR_INTRO));

    Entra(j, *h, "Rellano");
    v.LanzaCombinacionObj(93);
    EXPECT_FALSE(j.comic().IsComicAbierto());
    h->advance(2000);
    EXPECT_EQ(j.motor().GetNombreEscenarioActual(), "CalleGeneral");

    for (int guion : {151, 152, 94, 99}) {
        v.LanzaCombinacionObj(guion);
        h->advance(100);
        EXPECT_FALSE(ventanas->IsAbierto()) << "script " << guion;
    }
}

TEST(GuionesTardeJuego, ANewGameShowsTheFirstLessonsOnceInTheRoom) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    VentanasEspia ventanas(j);
    h->advance(kLogoMs + 100);
    // What the menu's new-game button leads to on a fresh save.
    j.menu().PreDestroy(nullptr, false, false);
    j.verbos().IniciarCapituloNuevo();
    // The intro card, the first comic, its closing panels and the room's title card.
    h->advance(5100);
    ASSERT_TRUE(j.comic().IsComicAbierto());
    JuegaComic(j, *h);
    h->advance(6000);
    ASSERT_EQ(j.motor().GetNombreEscenarioActual(), "Habitacion");
    ASSERT_TRUE(j.motor().nivelActual().cargado);
    EXPECT_EQ(ventanas.tutoriales, (std::vector<std::vector<int>>{{598, 599}}));
    // The script cleared itself: building the room again shows no lesson.
    EXPECT_FALSE(j.estado().GetCombCargaEscenario());
    Entra(j, *h, "Habitacion");
    EXPECT_EQ(ventanas.tutoriales.size(), 1u);
}

}  // namespace
}  // namespace aventura
