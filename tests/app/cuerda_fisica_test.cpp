// The cell's rope on the real physics world: it hangs, a tilt swings it, and its links hold.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/juego.h"
#include "core/carpeta_temporal.h"
#include "platform/sdl/host.h"

namespace aventura {
namespace {

struct Punto {
    float x, y;
};

std::vector<Punto> Cadena(plat::Physics& f, const cuerda_secuestro& c) {
    std::vector<Punto> v;
    for (int id : c.Segmentos()) v.push_back({f.state(id).x, f.state(id).y});
    v.push_back({f.state(c.CuerpoColega()).x, f.state(c.CuerpoColega()).y});
    return v;
}

float Distancia(Punto a, Punto b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(CuerdaFisica, HangsSwingsOnATiltAndHoldsTogether) {
    prueba::CarpetaTemporal datos;
    plat::HostOptions o;
    o.headless = true;
    o.silent = true;
    o.seed = 3;
    o.dataFolder = datos.str();
    o.resourceFolder = std::string(AVENTURA_BUILD_DIR) + "/assets/";
    auto h = plat::newHost(o);
    ASSERT_TRUE(h);
    Juego j(h->platform());
    h->advance(7100);
    j.menu().PreDestroy(nullptr, false, false);
    j.motor().CambiarNivel("Celda");
    h->advance(200);
    auto& cuerda = j.cuerda();
    ASSERT_TRUE(cuerda.IsActiva());
    ASSERT_GT(cuerda.CuerpoColega(), 0);
    auto& fisica = *h->platform().physics;

    // The links as built: the longest gap between neighbours bounds any sound stretch.
    const auto inicial = Cadena(fisica, cuerda);
    float paso = 0;
    for (std::size_t i = 1; i + 1 < inicial.size(); ++i)
        paso = std::max(paso, Distancia(inicial[i - 1], inicial[i]));
    ASSERT_GT(paso, 0);
    auto enteras = [&](const std::vector<Punto>& c) {
        for (std::size_t i = 1; i + 1 < c.size(); ++i)
            if (Distancia(c[i - 1], c[i]) > paso * 1.5f) return false;
        return true;
    };

    // Left alone it hangs straight below its anchor, and it comes to rest.
    h->advance(4000);
    const auto quieta = Cadena(fisica, cuerda);
    EXPECT_TRUE(enteras(quieta));
    EXPECT_NEAR(quieta.back().x, cuerda.AnclaColegaX(), 10);
    EXPECT_GT(quieta.back().y, quieta.front().y);

    // Tilting pushes him aside; the links hold through the swing.
    float maxDesvio = 0;
    for (int i = 0; i < 60; ++i) {
        h->accel(0, 0.8f, 0);
        h->advance(plat::kFrameMs);
        const auto c = Cadena(fisica, cuerda);
        ASSERT_TRUE(enteras(c)) << "a link stretched at frame " << i;
        maxDesvio = std::max(maxDesvio, std::fabs(c.back().x - quieta.back().x));
    }
    EXPECT_GT(maxDesvio, 20);

    // Levelled again, it keeps swinging but never reaches further than the chain is long.
    float largo = 0;
    for (std::size_t i = 1; i < inicial.size(); ++i) largo += Distancia(inicial[i - 1], inicial[i]);
    h->accel(0, 0, -1);
    for (int i = 0; i < 180; ++i) {
        h->advance(plat::kFrameMs);
        const auto c = Cadena(fisica, cuerda);
        ASSERT_TRUE(enteras(c)) << "a link stretched after the tilt, at frame " << i;
        ASSERT_LT(Distancia(c.front(), c.back()), largo * 1.05f);
    }
}

}  // namespace
}  // namespace aventura
