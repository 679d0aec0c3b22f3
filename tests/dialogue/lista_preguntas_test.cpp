// The question list on a bare platform: layout, the arrows, dragging and the chosen item.
#include "dialogue/lista_preguntas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/plataforma_prueba.h"

namespace aventura {
namespace {

using prueba::Banco;

// The layout expectations are fractions of these: H / 20 is 36, H / 8 is 90 and H / 480 is 1.5.
constexpr float W = 1280, H = 720;

// Members are built in the order written, and it matters: the group needs the bench's stage and
// the list needs both. The callback given to the list captures this, so a Fijo must stay where it
// was built.
struct Fijo {
    Banco b{1, static_cast<int>(W), static_cast<int>(H)};
    std::shared_ptr<plat::Group> capa = [this] {
        auto g = plat::newGroup();
        b.p.stage.root().insert(g);
        return g;
    }();
    ListaPreguntas lista{b.p, b.reg, *capa, W, H};
    std::vector<int> elegidas;

    void Construye(int n, const std::string& texto = "una pregunta") {
        std::vector<ItemPregunta> items;
        // The index is twice the position, so three items carry 2, 4 and 6, and a test can tell an
        // item's own number from its place in the list.
        for (int i = 1; i <= n; ++i) items.push_back({.texto = texto, .indice = i * 2});
        lista.Construye(std::move(items), [this](ItemPregunta it) { elegidas.push_back(it.indice); });
    }
    // Leaves the finger down, so a test can look at the list in mid-drag and call Suelta
    // afterwards. The steps are equal and the last lands on hasta: from y0 to y0 - 100 in 10
    // steps, each move is 10 up.
    void Arrastra(float desde, float hasta, int pasos) {
        b.p.stage.dispatchTouch({.x = W / 2, .y = desde, .phase = plat::Phase::Began});
        for (int i = 1; i <= pasos; ++i)
            b.p.stage.dispatchTouch(
                {.x = W / 2,
                 .y = desde + (hasta - desde) * static_cast<float>(i) / static_cast<float>(pasos),
                 .phase = plat::Phase::Moved});
    }
    void Suelta() { b.p.stage.dispatchTouch({.x = W / 2, .y = 0, .phase = plat::Phase::Ended}); }
};

TEST(ListaPreguntas, ItemsStackFromTheTopRestWithGaps) {
    Fijo f;
    f.Construye(3);
    ASSERT_TRUE(f.lista.IsMostrandose());
    const auto items = f.lista.Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FLOAT_EQ(f.lista.Arriba(), H / 20);
    EXPECT_FLOAT_EQ(items[0].y - items[0].alto / 2, H / 20);
    EXPECT_NEAR(items[1].y - items[1].alto / 2, items[0].y + items[0].alto / 2 + H / 20, 0.01);
    EXPECT_EQ(items[2].indice, 6);
    // The item reaches from a quarter of the selector's width to 0.9 of the screen.
    const float selector = H / 8 * 167.0f / 123.0f;
    EXPECT_NEAR(items[0].x - items[0].ancho / 2, selector / 4, 0.01);
    EXPECT_NEAR(items[0].x + items[0].ancho / 2, 0.9f * W, 0.01);
    EXPECT_FALSE(f.lista.Desborda());
    EXPECT_FALSE(f.lista.FlechaArribaVisible());
    EXPECT_FALSE(f.lista.FlechaAbajoVisible());
}

TEST(ListaPreguntas, OneTapChoosesAfterThePulseAndLaterTapsAreSwallowed) {
    Fijo f;
    f.Construye(3);
    const auto items = f.lista.Items();
    f.b.p.stage.dispatchTap({items[1].x, items[1].y, 1});
    f.b.Avanza(100);
    f.b.p.stage.dispatchTap({items[0].x, items[0].y, 1});
    // 100 + 350 ms is still short of the 500 ms pulse, and 60 more pass it. The long wait at the
    // end shows that the second tap was dropped, not just delayed.
    f.b.Avanza(350);
    EXPECT_TRUE(f.elegidas.empty()) << "the pulse takes 500 ms";
    f.b.Avanza(60);
    EXPECT_EQ(f.elegidas, std::vector<int>{4});
    f.b.Avanza(1000);
    EXPECT_EQ(f.elegidas, std::vector<int>{4});
}

TEST(ListaPreguntas, ATallListShowsItsArrowsAndSettlesAtTheNearerRest) {
    Fijo f;
    f.Construye(8, std::string(120, 'x'));
    ASSERT_TRUE(f.lista.Desborda());
    EXPECT_GT(f.lista.Alto(), H);
    EXPECT_TRUE(f.lista.FlechaAbajoVisible());
    EXPECT_FALSE(f.lista.FlechaArribaVisible());

    // Dragged up by a little, it follows; released, it settles back at the top.
    const float y0 = f.lista.Items()[0].y;
    f.Arrastra(y0, y0 - 100, 10);
    EXPECT_NEAR(f.lista.Arriba(), H / 20 - 100, 0.01);
    EXPECT_TRUE(f.lista.FlechaArribaVisible());
    f.Suelta();
    f.b.Avanza(600);
    EXPECT_NEAR(f.lista.Arriba(), H / 20, 0.01);
    EXPECT_FALSE(f.lista.FlechaArribaVisible());

    // Dragged far up, its top passes the middle rule and it settles at the bottom rest.
    const float lejos = f.lista.Alto() - H / 2;
    float yItem = 0;
    // The finger goes down on the last item whose centre is on screen, so the drag starts on the
    // list itself.
    for (const auto& it : f.lista.Items())
        if (it.y < H) yItem = it.y;
    f.Arrastra(yItem, yItem - lejos, 20);
    f.Suelta();
    f.b.Avanza(600);
    EXPECT_NEAR(f.lista.Arriba() + f.lista.Alto(), H - H / 20, 0.01);
    EXPECT_FALSE(f.lista.FlechaAbajoVisible());
    EXPECT_TRUE(f.lista.FlechaArribaVisible());
}

TEST(ListaPreguntas, AShortListCreepsPastTheTopZoneAndComesBack) {
    Fijo f;
    f.Construye(2);
    const float sy = H / 480;
    // Down: follows the finger while its top is above H/10, then creeps.
    f.Arrastra(100, 100 + H / 10, 1);
    // The one step of 72 starts with the top at 36, still above H / 10 = 72, so it is followed
    // whole and ends at 108. Smaller steps would begin to creep partway.
    const float tras = f.lista.Arriba();
    EXPECT_NEAR(tras, H / 20 + H / 10, 0.01);
    f.b.p.stage.dispatchTouch({.x = W / 2, .y = 100 + H / 10 + 50, .phase = plat::Phase::Moved});
    // A finger move of 50 now shifts the list by only 0.25 * 1.5 = 0.375.
    EXPECT_NEAR(f.lista.Arriba(), tras + 0.25f * sy, 0.01);
    f.Suelta();
    f.b.Avanza(600);
    EXPECT_NEAR(f.lista.Arriba(), H / 20, 0.01);
    EXPECT_FALSE(f.lista.FlechaArribaVisible());
    EXPECT_FALSE(f.lista.FlechaAbajoVisible());

    f.lista.Borra();
    EXPECT_FALSE(f.lista.IsMostrandose());
    EXPECT_TRUE(f.lista.Items().empty());
}

}  // namespace
}  // namespace aventura
