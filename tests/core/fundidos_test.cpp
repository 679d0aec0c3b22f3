/*
 * Drives the three screen transitions (the four closing panels, the black title card and the
 * opening cover) on a test platform whose clock the tests move by hand, and checks what happens at
 * which millisecond. The fixture's callbacks write their events with the time into one timeline,
 * and scene builds also go into a list of names. The panels hold the title card and start it once
 * they have shut, so the card's timings shift by 500 ms in a change with a title. A scene build
 * puts a full-size rectangle on the stage, which shows whether the transition lifts itself back on
 * top.
 */
#include "core/fundidos.h"

#include <gtest/gtest.h>

#include <vector>

#include "plataforma_prueba.h"

namespace aventura {
namespace {

using prueba::Banco;

// Records when each callback ran, in ms from the start of the transition.
struct Cronologia {
    std::vector<std::pair<std::string, double>> eventos;
    const plat::Clock* reloj = nullptr;
    double inicio = 0;
    // Reads the clock at the moment of the call, so reloj must be set before the first event
    // arrives.
    void Anota(std::string que) { eventos.emplace_back(std::move(que), reloj->now() - inicio); }
    // Gives the time of the first matching event; a later repeat stays unseen. An event that never
    // came gives nullopt, which equals no time, not even 0.
    std::optional<double> Cuando(const std::string& que) const {
        for (auto& [q, t] : eventos)
            if (q == que) return t;
        return std::nullopt;
    }
};

// Members are built in the order they stand here: the timeline takes the bench's clock, and the
// panels take the card. Moving one above what it uses would hand it an object that is not built
// yet.
struct FundidosTest : ::testing::Test {
    Banco b{1, 800, 480};
    Cronologia c{.eventos = {}, .reloj = &b.p.clock, .inicio = 0};
    bool touchJuego = false, touchInventario = false;
    fundido_ingame tarjeta{b.p, 800, 480,
                           [this](bool v) {
                               touchInventario = v;
                               c.Anota(v ? "inventario on" : "inventario off");
                           },
                           [this](bool v) {
                               touchJuego = v;
                               c.Anota(v ? "juego on" : "juego off");
                           }};
    std::vector<std::string> construidas;
    FundidoEscenario paneles{
        b.p, 800, 480, tarjeta,
        FundidoEscenario::Entorno{.DestruyeComic = [this] { c.Anota("comic"); },
                                  .CambiarNivel =
                                      [this](const std::string& n) {
                                          construidas.push_back(n);
                                          c.Anota("cambia");
                                          // The new scene is drawn above whatever was there.
                                          b.p.stage.root().insert(plat::newRect(800, 480));
                                      },
                                  .GetTextoIdm = [](int id) { return "titulo " + std::to_string(id); }}};

    // Puts the timeline's zero at the present, so it has to run before New for a time such as 500
    // to count from the start of the transition.
    void Empieza() { c.inicio = b.Ahora(); }
};

TEST_F(FundidosTest, PanelsCloseOver500MsChangeTheSceneAndOpenOver500Ms) {
    Empieza();
    paneles.New("Bar");
    ASSERT_TRUE(paneles.IsActivo());
    auto grupo = paneles.Grupo();
    ASSERT_EQ(grupo->numChildren(), 4u);
    auto izq = grupo->children()[0], der = grupo->children()[1], arr = grupo->children()[2],
         aba = grupo->children()[3];
    EXPECT_FLOAT_EQ(izq->x, 0);
    EXPECT_FLOAT_EQ(izq->contentWidth(), 400);
    EXPECT_FLOAT_EQ(izq->contentHeight(), 480);
    b.Avanza(250);
    // Half of the 500 ms close has passed, so each panel is halfway: the left one at 200 on its
    // way from 0 to 400.
    EXPECT_NEAR(izq->x, 200, 1);
    EXPECT_NEAR(der->x, 600, 1);
    EXPECT_NEAR(arr->y, 120, 1);
    EXPECT_NEAR(aba->y, 360, 1);
    // Closed, the four cover the screen.
    b.Hasta(500);
    auto cubre = [&](float x, float y) {
        for (auto& p : grupo->children())
            if (p->contentBounds().contains(x, y)) return true;
        return false;
    };
    // One pixel in from each corner, and the centre, where the four panels meet.
    for (auto [x, y] : {std::pair{1.f, 1.f}, {799.f, 1.f}, {1.f, 479.f}, {799.f, 479.f}, {400.f, 240.f}})
        EXPECT_TRUE(cubre(x, y)) << x << "," << y;
    EXPECT_EQ(c.Cuando("comic"), 500);
    EXPECT_TRUE(construidas.empty());
    // The build waits 50 ms after the panels have shut: nothing at 549, the scene at 550.
    b.Hasta(549);
    EXPECT_TRUE(construidas.empty());
    b.Hasta(550);
    ASSERT_EQ(construidas, std::vector<std::string>{"Bar"});
    // Lifted above the scene that was just built.
    EXPECT_EQ(b.p.stage.root().children().back(), grupo);
    b.Hasta(800);
    // The opening starts with the build at 550, so at 800 it is 250 ms in and the left panel is
    // back at 400 - 200 = 200. It ends at 1050.
    EXPECT_NEAR(izq->x, 400 - 400 * 250 / 500.0, 2);
    b.Hasta(1051);
    EXPECT_FALSE(paneles.IsActivo());
    EXPECT_TRUE(grupo->removed());
}

TEST_F(FundidosTest, TitleCardTimingsWithAndWithoutText) {
    struct Caso {
        std::optional<std::string> texto;
        double touch;
        // Empty when the final callback must never run, as for a card without text.
        std::optional<double> fin;
    };
    for (const Caso& caso : {Caso{std::nullopt, 3500, std::nullopt}, Caso{"Un dia cualquiera", 4500, 5000}}) {
        // A new bench for each case starts the clock again and leaves no node of the previous card
        // on the stage.
        Banco banco(1, 800, 480);
        Cronologia crono{.eventos = {}, .reloj = &banco.p.clock, .inicio = banco.Ahora()};
        fundido_ingame t(
            banco.p, 800, 480, [&](bool v) { crono.Anota(v ? "inventario on" : "inventario off"); },
            [&](bool v) { crono.Anota(v ? "juego on" : "juego off"); });
        t.CreaFundido([&] { crono.Anota("negro"); }, caso.texto, [&] { crono.Anota("fin"); });
        auto negro = std::dynamic_pointer_cast<plat::Rect>(banco.p.stage.root().children().back());
        ASSERT_TRUE(negro);
        EXPECT_FLOAT_EQ(negro->alpha, 0);
        banco.Hasta(500);
        EXPECT_NEAR(negro->alpha, 0.5f, 0.01f);
        banco.Hasta(6000);
        EXPECT_EQ(crono.Cuando("negro"), 1000);
        EXPECT_EQ(crono.Cuando("inventario on"), caso.touch);
        EXPECT_EQ(crono.Cuando("juego on"), caso.touch);
        EXPECT_EQ(crono.Cuando("fin"), caso.fin);
        EXPECT_TRUE(negro->removed());
        EXPECT_EQ(banco.p.stage.root().numChildren(), 0u);
    }
}

TEST_F(FundidosTest, TitleTextIsOneCentredLineThatFadesInAndOut) {
    tarjeta.CreaFundido(nullptr, std::string("Un texto bastante largo que no se parte en lineas"), nullptr);
    b.Hasta(1001);
    // The text appears once the black is complete at 1000 ms, so at 1001 it is the topmost node.
    auto texto = std::dynamic_pointer_cast<plat::Text>(b.p.stage.root().children().back());
    ASSERT_TRUE(texto);
    EXPECT_EQ(texto->font, "Minya Nouvelle");
    // The size follows the stage height: 30 * 480 / 320 = 45.
    EXPECT_FLOAT_EQ(texto->size, 30 * 480 / 320.0f);
    EXPECT_FLOAT_EQ(texto->wrapWidth, 0);
    EXPECT_FLOAT_EQ(texto->x, 400);
    EXPECT_FLOAT_EQ(texto->y, 240);
    b.Hasta(1500);
    // The fade in runs from 1000 to 2000 and the fade out from 4000 to 5000, so alpha is one half
    // at 1500 and again at 4500.
    EXPECT_NEAR(texto->alpha, 0.5f, 0.01f);
    b.Hasta(3900);
    EXPECT_FLOAT_EQ(texto->alpha, 1);
    b.Hasta(4500);
    EXPECT_NEAR(texto->alpha, 0.5f, 0.01f);
    b.Hasta(5001);
    EXPECT_TRUE(texto->removed());
}

TEST_F(FundidosTest, SceneChangeWithTitleGivesTouchBackBeforeTheBuildAndPanelsSwallowTaps) {
    int tocar = 0;
    b.p.stage.addTapListener([&](const plat::TapEvent&) {
        ++tocar;
        return true;
    });
    Empieza();
    // The panels shut at 500, the card ends at 500 + 5000 = 5500, the build follows at 5550 and
    // the opening is over at 6050.
    paneles.New("Celda", 570);
    b.Hasta(500);
    EXPECT_EQ(c.Cuando("comic"), 500);
    b.Hasta(5499);
    // The card starts when the panels have closed: touch back at 500 + 4500.
    EXPECT_EQ(c.Cuando("juego on"), 5000);
    EXPECT_EQ(c.Cuando("inventario on"), 5000);
    EXPECT_TRUE(construidas.empty());
    // Touch is on again but the old scene under the panels gets no tap.
    b.p.stage.dispatchTap({.x = 100, .y = 100});
    EXPECT_EQ(tocar, 0);
    b.Hasta(5550);
    EXPECT_EQ(c.Cuando("cambia"), 5550);
    EXPECT_EQ(b.p.stage.root().children().back(), paneles.Grupo());
    b.Hasta(6051);
    EXPECT_FALSE(paneles.IsActivo());
    b.p.stage.dispatchTap({.x = 100, .y = 100});
    EXPECT_EQ(tocar, 1);
}

TEST_F(FundidosTest, ASecondChangeDuringTheFirstLeavesNoPanelBehind) {
    paneles.New("Bar");
    // The first change is still closing here with its build ahead. That build has to be dropped
    // together with its panels, or Bar would appear in construidas.
    b.Hasta(300);
    auto primero = paneles.Grupo();
    paneles.New("Cocina");
    EXPECT_TRUE(primero->removed());
    // The second change starts its own 1050 ms at 300, so it is over by 1350.
    b.Hasta(2000);
    EXPECT_EQ(construidas, std::vector<std::string>{"Cocina"});
    EXPECT_FALSE(paneles.IsActivo());
    for (auto& n : b.p.stage.root().children()) EXPECT_NE(n->name, "panel");
}

TEST_F(FundidosTest, OpeningCoverHidesAtOnceBuildsAfter50MsAndFadesOver2500Ms) {
    FundidoInicial inicial(b.p, 800, 480);
    Empieza();
    inicial.New("Mercado", [&](const std::string& n) {
        construidas.push_back(n);
        c.Anota("cambia");
        b.p.stage.root().insert(plat::newRect(800, 480));
    });
    auto cubierta = inicial.Cubierta();
    b.Hasta(1);
    EXPECT_FLOAT_EQ(cubierta->alpha, 1);
    EXPECT_FLOAT_EQ(cubierta->contentWidth(), 800);
    b.Hasta(49);
    EXPECT_TRUE(construidas.empty());
    b.Hasta(51);
    EXPECT_EQ(construidas, std::vector<std::string>{"Mercado"});
    EXPECT_EQ(b.p.stage.root().children().back(), cubierta);
    b.Hasta(1300);
    // The fade starts with the build at 50, so 1300 is 1250 ms into its 2500, exactly half. It
    // ends at 2550.
    EXPECT_NEAR(cubierta->alpha, 0.5f, 0.01f);
    b.Hasta(2600);
    EXPECT_TRUE(cubierta->removed());
    EXPECT_FALSE(touchJuego) << "the cover changes no touch switch";
}

}  // namespace
}  // namespace aventura
