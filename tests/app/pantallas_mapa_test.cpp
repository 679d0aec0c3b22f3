// The metro map on a headless game: its stops, the hidden third one, a stop that changes scene
// and the current scene's stop that just closes the map.
#include <gtest/gtest.h>

#include "app/pantallas_ayuda.h"

namespace aventura {
namespace {

using prueba::CarpetaTemporal;
using prueba::kMenuListoMs;
using prueba::Partida;

// Opening 750 ms, then the press (500 ms) and the fade (1000 ms) after a stop is tapped.
constexpr double kAbreMs = 750 + 100;
constexpr double kParadaMs = 500 + 1000 + 200;

TEST(PantallasMapa, TheThirdStopShowsOnlyAfterItsEvent) {
    for (bool mercado : {false, true}) {
        SCOPED_TRACE(mercado);
        CarpetaTemporal datos;
        Partida p(datos);
        p.h->advance(kMenuListoMs);
        if (mercado) p.j->verbos().SetEvento(IDs::EVENTO_MERCADO_NEGRO, true);
        p.Entra("Metro1");
        auto& m = p.j->mapa();
        p.j->verbos().MuestraMapa();
        EXPECT_FALSE(p.j->motor().IsTouchJuegoHabilitado());
        // Taps during the opening do nothing.
        p.h->advance(300);
        p.Toca(m.Parada(1));
        p.h->advance(kAbreMs);
        ASSERT_TRUE(m.Listo());
        EXPECT_FLOAT_EQ(m.Parada(3)->alpha, mercado ? 1 : 0);
        EXPECT_FLOAT_EQ(m.Etiqueta(3)->alpha, mercado ? 1 : 0);
        EXPECT_EQ(m.Etiqueta(2)->text(), "Offices");
        // Labels 1 and 2 stand over their stops, label 3 under its own.
        EXPECT_LT(m.Etiqueta(1)->y, m.Parada(1)->y);
        EXPECT_GT(m.Etiqueta(3)->y, m.Parada(3)->y);
        p.Foto(mercado ? "mapa_tres_paradas" : "mapa");
        p.Toca(m.Parada(3));
        p.h->advance(kParadaMs);
        if (!mercado) {
            // The hidden stop's place takes no taps: the map is still waiting.
            EXPECT_TRUE(m.Abierto());
            EXPECT_TRUE(m.Listo());
        } else {
            EXPECT_FALSE(m.Abierto());
            p.h->advance(1000);
            EXPECT_EQ(p.j->motor().GetNombreEscenarioActual(), "MercadoPasillo");
        }
    }
}

TEST(PantallasMapa, AStopOfAnotherSceneTakesThePlayerThereAndSavesWhereHeComesBack) {
    CarpetaTemporal datos;
    Partida p(datos);
    p.h->advance(kMenuListoMs);
    p.Entra("Metro1");
    auto& m = p.j->mapa();
    p.j->verbos().MuestraMapa();
    p.h->advance(kAbreMs);
    p.Toca(m.Parada(2));
    // A second stop during the first one's press does nothing.
    p.h->advance(100);
    p.Toca(m.Parada(1));
    p.h->advance(kParadaMs);
    EXPECT_FALSE(m.Abierto());
    const auto pos = p.j->estado().GetPJEscenario("Metro1");
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->x, 2);
    EXPECT_EQ(pos->y, 2);
    EXPECT_EQ(pos->reductor, 100);
    p.h->advance(1200);
    EXPECT_EQ(p.j->motor().GetNombreEscenarioActual(), "Trabajo");
    EXPECT_TRUE(p.j->motor().IsTouchJuegoHabilitado());
}

TEST(PantallasMapa, TheCurrentScenesStopClosesTheMapAndGivesTouchBack) {
    CarpetaTemporal datos;
    Partida p(datos);
    p.h->advance(kMenuListoMs);
    p.Entra("CalleGeneral");
    auto& m = p.j->mapa();
    p.j->verbos().MuestraMapa();
    p.h->advance(kAbreMs);
    // The back key finds nothing to press while the map is open.
    p.h->key(plat::Key::Back);
    p.h->advance(100);
    EXPECT_FALSE(p.j->ventanas().IsAbierto());
    EXPECT_TRUE(m.Abierto());
    p.Toca(m.Parada(1));
    p.h->advance(kParadaMs);
    EXPECT_FALSE(m.Abierto());
    EXPECT_EQ(p.j->motor().GetNombreEscenarioActual(), "CalleGeneral");
    EXPECT_TRUE(p.j->motor().IsTouchJuegoHabilitado());
    const auto pos = p.j->estado().GetPJEscenario("CalleGeneral");
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->x, 2);
    EXPECT_EQ(pos->y, 2);
}

}  // namespace
}  // namespace aventura
