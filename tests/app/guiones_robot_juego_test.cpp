// The push on the market's guard robot played in the real game on a headless host: without the
// box beside it the robot only wobbles and comes back upright where it stood; with the box in
// its last place it tips over along its two tweens and the market changes for good.
#include <gtest/gtest.h>

#include <algorithm>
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

constexpr double kLogoMs = 7000;
// Both tweens of a push, with a few frames to spare for the conversation that follows.
constexpr double kEmpujonMs = 2 * 200 + 100;
constexpr float kTolerancia = 0.5f;

bool NodoBloqueado(Juego& j, int fila, int columna) {
    return j.motor()
        .nivelActual()
        .pathNodes[static_cast<std::size_t>(fila - 1)][static_cast<std::size_t>(columna - 1)]
        .bloqueado;
}

// Row 2, columns 9 to 12: where the fallen robot lies.
std::vector<bool> FilaDelRobot(Juego& j) {
    return {NodoBloqueado(j, 2, 9), NodoBloqueado(j, 2, 10), NodoBloqueado(j, 2, 11),
            NodoBloqueado(j, 2, 12)};
}

// The furthest the sprite got from where it started while a push played out.
struct Recorrido {
    float maxRotacion = 0, maxDx = 0, maxSubida = 0;
};

Recorrido Empuja(Juego& j, plat::Host& h, const plat::Sprite& robot) {
    const float x0 = robot.x, y0 = robot.y;
    Recorrido r;
    j.verbos().LanzaCombinacionObj(58);
    EXPECT_FALSE(j.verbos().IsTouchJuegoHabilitado()) << "the push runs with the player's touch off";
    for (double t = 0; t < kEmpujonMs; t += 10) {
        h.advance(10);
        r.maxRotacion = std::max(r.maxRotacion, robot.rotation);
        r.maxDx = std::max(r.maxDx, robot.x - x0);
        r.maxSubida = std::max(r.maxSubida, y0 - robot.y);
    }
    return r;
}

struct Mercado {
    CarpetaTemporal datos;
    std::unique_ptr<plat::Host> h = Anfitrion(datos);
    Juego j{h->platform()};
    std::unique_ptr<DialogosEspia> espia;
    std::shared_ptr<plat::Sprite> robot;

    Mercado() {
        h->advance(kLogoMs + 100);
        if (j.menu().ExisteMenuPrincipal()) j.menu().PreDestroy(nullptr, false, false);
        j.motor().CambiarNivel("Mercado");
        h->advance(200);
        espia = std::make_unique<DialogosEspia>(j);
        robot = j.verbos().GetInstanciaNPC(IDs::ROBOT);
    }
};

TEST(GuionesRobotJuego, WithoutTheBoxBesideItThePushOnlyWobblesTheRobotBackUpright) {
    Mercado m;
    ASSERT_EQ(m.j.motor().GetNombreEscenarioActual(), "Mercado");
    ASSERT_TRUE(m.robot);
    auto& v = m.j.verbos();
    ASSERT_TRUE(v.IsObjetoEscenarioBloqueado(IDs::CAJA_ROBOT3));
    const float x0 = m.robot->x, y0 = m.robot->y;
    const float h = m.robot->contentHeight(), w = m.robot->contentWidth();
    const std::vector<bool> antes = FilaDelRobot(m.j);

    const Recorrido r = Empuja(m.j, *m.h, *m.robot);

    // It leans to 15 degrees, a tenth of its width right and a twentieth of its height up...
    EXPECT_NEAR(r.maxRotacion, 15, kTolerancia);
    EXPECT_NEAR(r.maxDx, w / 10, kTolerancia);
    EXPECT_NEAR(r.maxSubida, h / 20, kTolerancia);
    // ...and stands again, upright, where it stood.
    EXPECT_NEAR(m.robot->rotation, 0, 1e-3);
    EXPECT_NEAR(m.robot->x, x0, 1e-3);
    EXPECT_NEAR(m.robot->y, y0, 1e-3);
    EXPECT_EQ(m.espia->pedidas, std::vector<int>{181});
    // Nothing of the market has changed.
    EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::ROBOT));
    EXPECT_TRUE(v.IsObjetoEscenarioBloqueado(IDs::ROBOT_ROTO));
    EXPECT_TRUE(v.IsObjetoEscenarioBloqueado(IDs::BRAZO_ROBOT));
    EXPECT_TRUE(v.IsNpcEnEscenario(IDs::ROBOT));
    EXPECT_EQ(FilaDelRobot(m.j), antes);
    EXPECT_FALSE(v.GetEstadoEvento(IDs::EVENTO_ROBOT_ROTO));
    EXPECT_EQ(m.j.estado().GetObjetoMemoria(IDs::ROBOT), nullptr);
}

TEST(GuionesRobotJuego, WithTheBoxInItsLastPlaceTheRobotFallsAndTheMarketChanges) {
    Mercado m;
    ASSERT_TRUE(m.robot);
    auto& v = m.j.verbos();
    v.LanzaCombinacionObj(122);
    v.LanzaCombinacionObj(123);
    ASSERT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::CAJA_ROBOT3));
    const float x0 = m.robot->x, y0 = m.robot->y, h = m.robot->contentHeight();

    const Recorrido r = Empuja(m.j, *m.h, *m.robot);

    // First up by a twelfth of its height and half of it right, then down and right by h/2.5.
    EXPECT_NEAR(r.maxSubida, h / 12, kTolerancia);
    EXPECT_NEAR(m.robot->rotation, 105, 1e-3);
    EXPECT_NEAR(m.robot->x, x0 + h / 2 + h / 2.5f, 1e-2);
    EXPECT_NEAR(m.robot->y, y0 - h / 12 + h / 2.5f, 1e-2);

    EXPECT_TRUE(v.IsObjetoEscenarioBloqueado(IDs::ROBOT));
    EXPECT_FALSE(v.IsNpcEnEscenario(IDs::ROBOT));
    EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::ROBOT_ROTO));
    EXPECT_TRUE(v.IsNpcEnEscenario(IDs::ROBOT_ROTO));
    EXPECT_FALSE(v.IsObjetoEscenarioBloqueado(IDs::BRAZO_ROBOT));
    EXPECT_EQ(FilaDelRobot(m.j), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(v.GetEstadoEvento(IDs::EVENTO_ROBOT_ROTO));
    EXPECT_EQ(m.espia->pedidas, std::vector<int>{182});

    // The arms seller has a new default talk, and it is saved.
    const ObjetoMemoria* vendedor = m.j.estado().GetObjetoMemoria(IDs::VENDEDOR_ARMAS);
    ASSERT_NE(vendedor, nullptr);
    ASSERT_TRUE(vendedor->info);
    const auto hablar = std::find_if(vendedor->info->begin(), vendedor->info->end(),
                                     [](const InfoMemoria& i) { return i.accion == INF_OBJ::HABLAR; });
    ASSERT_NE(hablar, vendedor->info->end());
    EXPECT_EQ(hablar->IDdiag, 195);
}

}  // namespace
}  // namespace aventura
