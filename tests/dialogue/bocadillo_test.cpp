// The speech bubble, the portraits and the display-time rule, on a bare platform.
#include "dialogue/bocadillo.h"

#include <gtest/gtest.h>

#include <string>

#include "core/plataforma_prueba.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {
namespace {

using prueba::Banco;

// Checks how long a text stays up, where its bubble is placed and when it goes, and how the
// portraits slide in and out. Every test but the timing table builds a fresh Fijo, asks Bocadillos
// for a bubble or a portrait, moves the bench's clock with Avanza and reads the state back. Fades
// and slides run on that clock, so a step often needs time to pass before its effect shows. Within
// a test each step starts from what the last one left.
constexpr float W = 1280, H = 720;

TEST(TiempoTexto, FollowsTheTextSpeedAndCountsBytes) {
    struct Caso {
        int velocidad;
        std::string texto;
        double ms;
    };
    // The figures fit one formula: (100 - speed) percent of the larger of 8300 ms and 220 ms a
    // byte, with the speed capped at 95. At 70, five bytes give 8300 * 0.3 = 2490 and 100 bytes
    // give 22000 * 0.3 = 6600.
    const Caso casos[] = {
        {70, "corto", 2490},                // the minimum wins
        {70, std::string(100, 'a'), 6600},  // 66 ms a byte
        {95, std::string(100, 'a'), 1100},
        {95, "a", 415},
        {100, "a", 415},  // counts as 95
        {0, "a", 8300},
        {0, std::string(50, 'a'), 11000},
        {70, std::string(20, 'a') + std::string(20, '\xc3') /* 40 bytes */, 2640},
    };
    for (const auto& c : casos) {
        TiempoTexto t;
        t.Update(c.velocidad);
        EXPECT_DOUBLE_EQ(t.Get(c.texto), c.ms) << c.velocidad << " " << c.texto.size();
    }
    // Without an Update the minimum is 2500 and a byte counts 65 ms, close to speed 70 but not
    // equal to it.
    TiempoTexto inicial;  // before the first setting
    EXPECT_DOUBLE_EQ(inicial.Get("a"), 2500);
    EXPECT_DOUBLE_EQ(inicial.Get(std::string(100, 'a')), 6500);
}

// Members are built in the order written. The layer is inserted through b, and bo takes both b and
// capa, so bo has to stay below them.
struct Fijo {
    Banco b{1, static_cast<int>(W), static_cast<int>(H)};
    std::shared_ptr<plat::Group> capa = [this] {
        auto g = plat::newGroup();
        b.p.stage.root().insert(g);
        return g;
    }();
    bool inventario = false;
    // The callback reads the flag through this at the time it is called, so a test can flip
    // inventario between two bubbles.
    Bocadillos bo{b.p, b.reg, *capa, W, H, {.inventarioAbierto = [this] { return inventario; }}};

    // The protagonist's portrait is first in the list without any CreaAvatares call. It comes back
    // by value, so ask again after time has moved.
    Bocadillos::InfoAvatar Prota() const { return bo.Avatares().front(); }
};

TEST(Bocadillo, WrapWidthByByteLengthAndKind) {
    Fijo f;
    struct Caso {
        std::size_t bytes;
        bool esDialogo;
        float corte;
    };
    // Remarks change at 26 bytes, from 0 to a third of the screen, and are still there at 56.
    // Dialogue lines change at 56, from that third to 1.65 times it, which is 704.
    const Caso casos[] = {
        {25, false, 0},    {26, false, W / 3},        {56, false, W / 3},
        {55, true, W / 3}, {56, true, W / 3 * 1.65f}, {13, false, 0},
    };
    for (const auto& c : casos) {
        f.bo.CreaBocadillo(std::string(c.bytes, 'a'), 300, 400, 50, 100, c.esDialogo, false);
        ASSERT_TRUE(f.bo.Bocadillo());
        EXPECT_FLOAT_EQ(f.bo.Bocadillo()->corte, c.corte) << c.bytes << " " << c.esDialogo;
    }
    // Thirteen two-byte letters make 26 bytes, so this text wraps although the 13 plain letters in
    // the table do not.
    std::string acentos;
    for (int i = 0; i < 13; ++i) acentos += "\xc3\xa9";
    f.bo.CreaBocadillo(acentos, 300, 400, 50, 100, false, false);
    EXPECT_FLOAT_EQ(f.bo.Bocadillo()->corte, W / 3);
    // A new bubble replaces the old one: there is only ever one on screen.
    int bocadillos = 0;
    for (const auto& n : f.capa->children()) bocadillos += n->name.starts_with("bocadillo");
    EXPECT_EQ(bocadillos, 1);
}

TEST(Bocadillo, RemarkStandsRightOfThePlayerOrLeftNearTheEdge) {
    Fijo f;
    f.bo.CreaBocadillo("hola", 300, 400, 60, 200, false, false);
    auto b = *f.bo.Bocadillo();
    EXPECT_EQ(b.dir, -1);
    // x is the centre of both sprite and bubble: the sprite's right edge is at 330 and the
    // bubble's left edge touches it.
    EXPECT_FLOAT_EQ(b.x, 300 + 30 + b.ancho / 2);
    EXPECT_FLOAT_EQ(b.y, 400 - 100);  // level with the top of the sprite
    EXPECT_EQ(b.cola, Bocadillos::COLA_PUNTIAGUDA);

    // The sprite now spans 1210 to 1270, with 10 pixels left on its right, so the bubble ends at
    // 1210 on the other side.
    f.bo.CreaBocadillo("hola", W - 40, 400, 60, 200, false, false);
    b = *f.bo.Bocadillo();
    EXPECT_EQ(b.dir, 1);
    EXPECT_FLOAT_EQ(b.x, W - 40 - 30 - b.ancho / 2);
    EXPECT_LE(b.x + b.ancho / 2, W);
}

TEST(Bocadillo, RemarkTimesOutAndClosesOnATapOnlyAfterItsFadeIn) {
    Fijo f;
    f.bo.tiempo().Update(70);
    f.bo.CreaBocadillo("hola", 300, 400, 60, 200, false, false);
    // The waits land 10 ms either side of a limit: first the end of the fade-in, then the end of
    // the 2490 ms, which are counted from the end of the fade-in and not from the creation.
    f.b.Avanza(Bocadillos::FUNDIDO_BOCADILLO_MS - 10);
    EXPECT_FALSE(f.bo.Bocadillo()->aceptaToque);
    const auto b = *f.bo.Bocadillo();
    f.b.p.stage.dispatchTap({b.x, b.y, 1});
    ASSERT_TRUE(f.bo.Bocadillo()) << "a tap during the fade-in does not close it";
    f.b.Avanza(20);
    ASSERT_TRUE(f.bo.Bocadillo()->aceptaToque);
    EXPECT_DOUBLE_EQ(*f.bo.Bocadillo()->tiempoTotal, 2490);
    f.b.Avanza(2490 - 20);
    EXPECT_TRUE(f.bo.Bocadillo());
    f.b.Avanza(20);
    EXPECT_FALSE(f.bo.Bocadillo());

    f.bo.CreaBocadillo("otra", 300, 400, 60, 200, false, false);
    f.b.Avanza(300);
    f.b.p.stage.dispatchTap({f.bo.Bocadillo()->x, f.bo.Bocadillo()->y, 1});
    EXPECT_FALSE(f.bo.Bocadillo());
}

TEST(Bocadillo, WithTheInventoryOpenTheRemarkStandsUnderThePortrait) {
    Fijo f;
    f.inventario = true;
    f.bo.CreaBocadillo("con el inventario abierto", 300, 400, 60, 200, false, false);
    // Long enough for the portrait to come to rest, short enough for the bubble to be still up.
    f.b.Avanza(1300);
    auto b = *f.bo.Bocadillo();
    const auto prota = f.Prota();
    EXPECT_TRUE(b.isAvatar);
    EXPECT_EQ(b.dir, 1);
    EXPECT_EQ(b.cola, Bocadillos::COLA_SUAVE);
    EXPECT_EQ(prota.direccion, Orientacion::DERECHA);
    EXPECT_FALSE(prota.espejo);
    EXPECT_FLOAT_EQ(prota.x, W - prota.ancho / 2);  // slid in to the right edge
    EXPECT_FLOAT_EQ(prota.y, H / 2.5f);
    // This puts the bubble's right edge at the portrait's centre.
    EXPECT_FLOAT_EQ(b.x, W - b.ancho / 2 - prota.ancho / 2);
    EXPECT_FLOAT_EQ(b.y - b.alto / 2, prota.y + prota.alto / 2);  // just under the portrait
    // An inventory drag leaves a portrait bubble alone.
    f.bo.BorrarBocadilloAbrirInv();
    EXPECT_TRUE(f.bo.Bocadillo());

    // The next remark with the inventory closed goes beside the sprite and the portrait leaves.
    f.inventario = false;
    f.bo.CreaBocadillo("ya cerrado", 300, 400, 60, 200, false, false);
    EXPECT_FALSE(f.bo.Bocadillo()->isAvatar);
    f.b.Avanza(500);
    EXPECT_FLOAT_EQ(f.Prota().x, W + f.Prota().ancho / 2);
    f.bo.BorrarBocadilloAbrirInv();
    EXPECT_FALSE(f.bo.Bocadillo());
}

TEST(Bocadillo, FollowsTheWalkingPlayerAndGoesAtTheEdge) {
    Fijo f;
    f.bo.CreaBocadillo("hola", 300, 400, 60, 200, false, false);
    // Before its timer starts it does not follow.
    f.bo.onScrollBocadillo({.x = 500, .y = 400, .contentWidth = 60, .contentHeight = 200});
    const float x0 = f.bo.Bocadillo()->x;
    EXPECT_FLOAT_EQ(x0, 300 + 30 + f.bo.Bocadillo()->ancho / 2);
    f.b.Avanza(300);
    f.bo.onScrollBocadillo({.x = 500, .y = 380, .contentWidth = 60, .contentHeight = 200});
    auto b = *f.bo.Bocadillo();
    EXPECT_FLOAT_EQ(b.x, 500 + 30 + b.ancho / 2);
    EXPECT_FLOAT_EQ(b.y, 280);
    // Walked to the right edge, it is removed rather than flipped.
    f.bo.onScrollBocadillo({.x = W - 50, .y = 380, .contentWidth = 60, .contentHeight = 200});
    EXPECT_FALSE(f.bo.Bocadillo());
}

TEST(Avatares, PlacedBySideAndLoadedOnce) {
    Fijo f;
    const std::string casera = RutaAvatar(NPC::Casera);
    f.bo.CreaAvatares({casera}, Orientacion::IZQUIERDA, 123.0f);
    // The portrait is already loaded, so the new side and the missing height are ignored. The
    // values checked below are those of the first call.
    f.bo.CreaAvatares({casera}, Orientacion::DERECHA, std::nullopt);
    EXPECT_TRUE(f.b.reg.Contiene("INFO: a imagen de avatar para cargar ya existe en memoria, ignorando..."));
    auto avs = f.bo.Avatares();
    ASSERT_EQ(avs.size(), 2u);
    EXPECT_EQ(avs[1].ID, casera);
    EXPECT_TRUE(avs[1].espejo);
    EXPECT_FLOAT_EQ(avs[1].y, 123);
    EXPECT_FLOAT_EQ(avs[1].x, -avs[1].ancho / 2);
    EXPECT_FLOAT_EQ(avs[1].alto, H / 3);

    // The protagonist at the top when he stands low, at the bottom when high, near the bottom on
    // a call.
    const std::string& x = f.bo.IdProta();
    // H / 6 is 120, so the two heights are 156 and 564. A y of 500 gives 156 and a y of 200 gives
    // 564; with the last argument true, even 500 gives 564.
    f.bo.PosicionaAvatar(x, Orientacion::DERECHA, AnclaPJ{.x = 600, .y = 500}, false);
    EXPECT_FLOAT_EQ(f.Prota().y, 1.3f * H / 6);
    f.bo.PosicionaAvatar(x, Orientacion::DERECHA, AnclaPJ{.x = 600, .y = 200}, false);
    EXPECT_FLOAT_EQ(f.Prota().y, H - 1.3f * H / 6);
    f.bo.PosicionaAvatar(x, Orientacion::DERECHA, AnclaPJ{.x = 600, .y = 500}, true);
    EXPECT_FLOAT_EQ(f.Prota().y, H - 1.3f * H / 6);

    f.bo.MuestraAvatar(casera);
    f.b.Avanza(Bocadillos::ENTRA_AVATAR_MS);
    EXPECT_FLOAT_EQ(f.bo.Avatares()[1].x, f.bo.Avatares()[1].ancho / 2);
    EXPECT_EQ(f.bo.AvatarVisible(), casera);
    // Showing another slides this one out.
    f.bo.MuestraAvatar(x);
    f.b.Avanza(Bocadillos::ENTRA_AVATAR_MS);
    EXPECT_FLOAT_EQ(f.bo.Avatares()[1].x, -f.bo.Avatares()[1].ancho / 2);
    EXPECT_FLOAT_EQ(f.Prota().x, W - f.Prota().ancho / 2);

    f.bo.BorraAvataresNPC();
    EXPECT_EQ(f.bo.Avatares().size(), 1u);
    f.bo.PosicionaAvatar("Personaje/Avatares/nadie.png", Orientacion::DERECHA, std::nullopt, false);
    EXPECT_TRUE(f.b.reg.Contiene("ERROR: avatar invalido para ponerle la posicion"));
    f.bo.CreaBocadillo(std::nullopt, 0, 0, 0, 0, false, false);
    EXPECT_TRUE(f.b.reg.Contiene("ERROR: texto para creaBocadillo() incorrecto!"));
}

}  // namespace
}  // namespace aventura
