/*
 * Tests the lights of a scene and the ripples left by taps, on a bench whose clock moves only when
 * told to. EfectosEscenario builds its images from catalogue entries, and each light is steady,
 * flickers or pulses by its kind. The tests advance time in small steps and watch the alpha, since
 * the loops pick random durations and can only be checked against ranges. Blocking a light or
 * destroying the set must also cancel its timers and tweens. The last test follows EfectoPulsado
 * from a tap to the end of its ripple.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/efecto_pulsado.h"
#include "core/efectos_escenario.h"
#include "plataforma_prueba.h"

namespace aventura {
namespace {

using prueba::Banco;

// Without a kind the light is steady. Tests change the remaining fields on the returned copy.
EfectoEscenarioCat Luz(IDs id, std::optional<IDs> tipo = std::nullopt) {
    EfectoEscenarioCat e;
    e.imagen = "1/Escenarios/Bar/luz.png";
    e.posX = 200;
    e.posY = 100;
    e.tamX = 80;
    e.tamY = 40;
    e.ID = id;
    e.tipoFade = tipo;
    return e;
}

struct EfectosTest : ::testing::Test {
    // A fixed seed repeats the same random sequence on every run; the default value lets the test
    // framework build the fixture without arguments.
    explicit EfectosTest(std::uint32_t semilla = 7) : b(semilla) {}
    Banco b;
    std::map<IDs, bool> bloqueados;
    // Must come after b, whose platform it is built from. Reading bloqueados with [] adds a
    // missing id as false, so objects are unblocked unless a test says otherwise.
    EfectosEscenario efectos{b.p, b.reg, b.p.stage.root(), [this](IDs id) { return bloqueados[id]; }};

    // The result of Busca is used unchecked, so the effect must have been built with New first.
    plat::Image& Img(IDs id) { return *efectos.Busca(id)->imagen; }

    // Times (ms from now) at which the effect's alpha changes, over the given span.
    std::vector<std::pair<double, float>> Cambios(IDs id, double ms) {
        std::vector<std::pair<double, float>> r;
        double inicio = b.Ahora();
        float a = Img(id).alpha;
        while (b.Ahora() < inicio + ms) {
            // One millisecond per step fixes the precision of the times returned; a light that
            // changed and changed back within a step would go unnoticed.
            b.Avanza(1);
            if (Img(id).alpha != a) {
                a = Img(id).alpha;
                r.emplace_back(b.Ahora() - inicio, a);
            }
        }
        return r;
    }
};

TEST_F(EfectosTest, PlacementAndSteadyLight) {
    efectos.New({Luz(IDs::LUZ_NEVERA)}, 0.5f, -300, 20);
    auto& i = Img(IDs::LUZ_NEVERA);
    // Catalogue positions are scaled and then shifted: 200 * 0.5 - 300 = -200 across and 100 * 0.5
    // + 20 = 70 down.
    EXPECT_FLOAT_EQ(i.x, 200 * 0.5f - 300);
    EXPECT_FLOAT_EQ(i.y, 100 * 0.5f + 20);
    EXPECT_FLOAT_EQ(i.contentWidth(), 40);
    EXPECT_FLOAT_EQ(i.contentHeight(), 20);
    EXPECT_FLOAT_EQ(i.alpha, 1);
    EXPECT_TRUE(Cambios(IDs::LUZ_NEVERA, 2000).empty());
    // The first argument is added to x; the second has no effect on y.
    efectos.onScroll(-12, 50);
    EXPECT_FLOAT_EQ(i.x, 200 * 0.5f - 312);
    EXPECT_FLOAT_EQ(i.y, 100 * 0.5f + 20);
}

TEST_F(EfectosTest, LinkedLightFollowsItsObjectAtBuild) {
    struct Caso {
        bool objetoBloqueado, inverso;
        float alpha;
    };
    // The light is off when exactly one of the two flags is set: a blocked object puts it out, and
    // the inverse flag swaps the result.
    for (Caso c : {Caso{true, false, 0}, Caso{false, false, 1}, Caso{true, true, 1}, Caso{false, true, 0}}) {
        Banco banco;
        EfectosEscenario e(banco.p, banco.reg, banco.p.stage.root(),
                           [&](IDs id) { return id == IDs::PUERTA_NEVERA && c.objetoBloqueado; });
        auto luz = Luz(IDs::LUZ_NEVERA);
        luz.bloqueadoEnlace = IDs::PUERTA_NEVERA;
        luz.inversoBloqueadoEnlace = c.inverso;
        e.New({luz}, 1, 0, 0);
        EXPECT_FLOAT_EQ(e.Busca(IDs::LUZ_NEVERA)->imagen->alpha, c.alpha)
            << "object blocked " << c.objetoBloqueado << ", inverse " << c.inverso;
        EXPECT_EQ(e.Busca(IDs::LUZ_NEVERA)->bloqueado, c.alpha == 0);
    }
}

TEST_F(EfectosTest, FastFlickerTogglesEvery100To250Ms) {
    efectos.New({Luz(IDs::LUZ_NEVERA, IDs::EFECTO_PARPADEO_ESTATICO)}, 1, 0, 0);
    EXPECT_FLOAT_EQ(Img(IDs::LUZ_NEVERA).alpha, 0) << "the first step runs at once";
    auto cambios = Cambios(IDs::LUZ_NEVERA, 10000);
    // At the slowest pace of 250 ms, 10 seconds hold 40 changes, so more than 40 means that
    // shorter steps occurred too.
    ASSERT_GT(cambios.size(), 40u);
    double antes = 0;
    // The first step already ran inside New, so the light starts this measurement off.
    float a = 0;
    for (auto [t, alpha] : cambios) {
        EXPECT_GE(t - antes, 100);
        EXPECT_LE(t - antes, 250);
        EXPECT_NE(alpha, a);
        antes = t;
        a = alpha;
    }
}

TEST_F(EfectosTest, FlickerRestsNowAndThenButNeverTwiceInARow) {
    for (bool soloEncendido : {false, true}) {
        Banco banco(soloEncendido ? 11 : 12);
        EfectosEscenario e(banco.p, banco.reg, banco.p.stage.root(), [](IDs) { return false; });
        auto luz = Luz(IDs::LUZ_NEVERA, IDs::EFECTO_PARPADEO);
        luz.soloEncendido = soloEncendido;
        e.New({luz}, 1, 0, 0);
        auto& img = *e.Busca(IDs::LUZ_NEVERA)->imagen;
        double antes = 0;
        float a = img.alpha;
        bool largoAntes = false;
        int largosEncendida = 0, largosApagada = 0;
        // Two minutes leave room for many rests of 5 to 7 seconds, enough to see them in each
        // state where they are allowed.
        while (banco.Ahora() < 120000) {
            banco.Avanza(1);
            if (img.alpha == a) continue;
            double dura = banco.Ahora() - antes;
            // A hold must be 100 to 300 ms or 5000 to 7000 ms. Anything between, such as 2000,
            // counts as short and fails the upper limit.
            bool largo = dura >= 5000;
            // Here a is still the alpha of the hold that has just ended, so the rest is counted
            // for that state and not for the new one.
            if (largo) {
                EXPECT_LE(dura, 7000);
                EXPECT_FALSE(largoAntes) << "two long holds in a row at " << banco.Ahora();
                (a == 1 ? largosEncendida : largosApagada)++;
            } else {
                EXPECT_GE(dura, 100);
                EXPECT_LE(dura, 300);
            }
            largoAntes = largo;
            antes = banco.Ahora();
            a = img.alpha;
        }
        EXPECT_GT(largosEncendida, 0);
        if (soloEncendido)
            EXPECT_EQ(largosApagada, 0) << "only rests while lit";
        else
            EXPECT_GT(largosApagada, 0);
    }
}

TEST_F(EfectosTest, TelevisionPulsesBetweenFullAndHalfWithRandomTints) {
    auto tele = Luz(IDs::LUZ_NEVERA, IDs::EFECTO_TELE);
    tele.cambiaColor = true;
    efectos.New({tele}, 1, 0, 0);
    auto& i = Img(IDs::LUZ_NEVERA);
    b.Avanza(250);
    EXPECT_NEAR(i.alpha, 0.75f, 0.01f);  // linear, 500 ms a half-cycle
    b.Avanza(250);
    EXPECT_NEAR(i.alpha, 0.5f, 0.01f);
    b.Avanza(500);
    EXPECT_NEAR(i.alpha, 1.0f, 0.01f);
    std::set<int> rojos;
    // Each turn covers one half-cycle of the pulse. The tint stays at 155 or more in all channels,
    // and the set collects the distinct reds seen.
    for (int k = 0; k < 60; ++k) {
        b.Avanza(500);
        EXPECT_GE(i.tint.r, 155);
        EXPECT_GE(i.tint.g, 155);
        EXPECT_GE(i.tint.b, 155);
        rojos.insert(i.tint.r);
    }
    EXPECT_GT(rojos.size(), 3u) << "tints change";
}

TEST_F(EfectosTest, BlockingStopsTheLoopAndUnblockingRestartsIt) {
    efectos.New({Luz(IDs::LUZ_NEVERA, IDs::EFECTO_PARPADEO), Luz(IDs::VENTANA, IDs::EFECTO_TELE)}, 1, 0, 0);
    efectos.BloqueaEfecto(IDs::LUZ_NEVERA);  // absent counts as blocked
    efectos.BloqueaEfecto(IDs::VENTANA, true);
    EXPECT_FLOAT_EQ(Img(IDs::LUZ_NEVERA).alpha, 0);
    EXPECT_FLOAT_EQ(Img(IDs::VENTANA).alpha, 0);
    EXPECT_TRUE(Cambios(IDs::LUZ_NEVERA, 8000).empty());
    EXPECT_TRUE(Cambios(IDs::VENTANA, 100).empty());
    // Empty lists show that the loops were cancelled, and not merely hidden behind a zero alpha.
    EXPECT_EQ(b.p.timers.size(), 0u);
    EXPECT_EQ(b.p.tweens.size(), 0u);

    // Unblocked, the flicker is lit and its first step at once puts it out; the television
    // starts from full toward half.
    efectos.BloqueaEfecto(IDs::LUZ_NEVERA, false);
    efectos.BloqueaEfecto(IDs::VENTANA, false);
    EXPECT_FLOAT_EQ(Img(IDs::LUZ_NEVERA).alpha, 0);
    EXPECT_FALSE(efectos.Busca(IDs::LUZ_NEVERA)->bloqueado);
    b.Avanza(250);
    EXPECT_NEAR(Img(IDs::VENTANA).alpha, 0.75f, 0.01f);
    EXPECT_FALSE(Cambios(IDs::LUZ_NEVERA, 8000).empty());

    // Starting a kind on a blocked light shows it at its first step and keeps it blocked.
    efectos.BloqueaEfecto(IDs::LUZ_NEVERA, true);
    efectos.ActivaEfectoFade(IDs::LUZ_NEVERA, IDs::EFECTO_PARPADEO_ESTATICO);
    EXPECT_FLOAT_EQ(Img(IDs::LUZ_NEVERA).alpha, 1);
    EXPECT_TRUE(efectos.Busca(IDs::LUZ_NEVERA)->bloqueado);
    // Restarting a running light leaves it a single loop: no step comes sooner than 100 ms.
    efectos.ActivaEfectoFade(IDs::LUZ_NEVERA, IDs::EFECTO_PARPADEO_ESTATICO);
    // The restart's immediate step has already run, so the first gap is measured from it, like the
    // later ones.
    auto c = Cambios(IDs::LUZ_NEVERA, 3000);
    double antes = 0;
    for (auto [t, a] : c) {
        EXPECT_GE(t - antes, 100);
        antes = t;
    }

    efectos.Destroy();
    EXPECT_TRUE(efectos.Lista().empty());
    EXPECT_EQ(b.p.timers.size(), 0u);
    EXPECT_EQ(b.p.tweens.size(), 0u);
}

TEST_F(EfectosTest, UnknownKindsAndIds) {
    // PUERTA_NEVERA is a valid id but not a kind of effect: the light is built, stays lit and only
    // a warning is logged.
    efectos.New({Luz(IDs::LUZ_NEVERA, IDs::PUERTA_NEVERA)}, 1, 0, 0);
    EXPECT_TRUE(b.reg.Contiene("WARNING: no existe ningun efecto para ponerle al objeto"));
    EXPECT_FLOAT_EQ(Img(IDs::LUZ_NEVERA).alpha, 1);
    // VENTANA was never built, so starting it logs an error, while blocking it passes silently.
    efectos.ActivaEfectoFade(IDs::VENTANA, IDs::EFECTO_TELE);
    EXPECT_TRUE(b.reg.Contiene("ERROR: No encuentro el efecto que se quiere activar!!"));
    efectos.BloqueaEfecto(IDs::VENTANA, false);  // ignored
    efectos.Destroy();
    efectos.New({}, 1, 0, 0);
    EXPECT_TRUE(b.reg.Contiene("INFO: no hay efectos en este escenario"));
}

TEST(EfectoPulsadoTest, EachUntakenTapLeavesARippleThatGoesOldestFirst) {
    Banco b(1, 1280, 640);
    EfectoPulsado pulsado(b.p, 640);
    // The size follows the screen height given to the constructor: 640 yields 128.
    EXPECT_FLOAT_EQ(pulsado.Tamanyo(), 128);
    int tocar = 0;
    b.p.stage.addTapListener([&](const plat::TapEvent&) {
        ++tocar;
        // Returning false leaves the tap untaken, so this listener counts it without preventing
        // the ripple.
        return false;
    });
    auto boton = plat::newRect(100, 100);
    boton->x = 1000;
    boton->y = 500;
    boton->onTap = [](const plat::TapEvent&) { return true; };
    b.p.stage.root().insert(boton);

    b.p.stage.dispatchTap({.x = 100, .y = 100});
    ASSERT_EQ(pulsado.Ondas().size(), 1u);
    // Held here so the ripple can still be asked about after it has left Ondas.
    auto primera = pulsado.Ondas()[0];
    EXPECT_FLOAT_EQ(primera->xScale, 0.4f);
    EXPECT_FLOAT_EQ(primera->alpha, 0.45f);
    EXPECT_EQ(tocar, 1) << "the walk handler still gets the tap";
    b.p.stage.dispatchTap({.x = 1000, .y = 500});  // taken by the button
    EXPECT_EQ(pulsado.Ondas().size(), 1u);
    b.Avanza(300);
    b.p.stage.dispatchTap({.x = 200, .y = 100});
    b.Avanza(300);
    b.p.stage.dispatchTap({.x = 300, .y = 100});
    ASSERT_EQ(pulsado.Ondas().size(), 3u);
    // Live ripples move sideways with the scene: the third goes from 300 to 250, while its y stays
    // at 100.
    pulsado.Scroll(-50, 20, 1);
    EXPECT_FLOAT_EQ(pulsado.Ondas()[2]->x, 250);
    EXPECT_FLOAT_EQ(pulsado.Ondas()[2]->y, 100);
    b.Avanza(200);  // the first has grown for 800 ms
    // The scale grows evenly from 0.4 to 1 over 1000 ms, so at 800 ms it is 0.88.
    EXPECT_NEAR(primera->xScale, 0.4f + 0.6f * 0.8f, 0.01f);
    // Now at 1001 ms the first ripple has ended. The others began at 300 and 600 ms, so the second
    // moves to the front, at 200 - 50 = 150.
    b.Avanza(201);
    ASSERT_EQ(pulsado.Ondas().size(), 2u);
    EXPECT_TRUE(primera->removed());
    EXPECT_FLOAT_EQ(pulsado.Ondas()[0]->x, 150);
    // The clock reaches 1701 ms, past the end of the last ripple at 1600.
    b.Avanza(700);
    EXPECT_TRUE(pulsado.Ondas().empty());
}

}  // namespace
}  // namespace aventura
