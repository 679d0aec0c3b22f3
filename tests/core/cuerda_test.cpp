/*
 * Tests the hanging rope without simulating physics. The fixture gives the platform a fake world
 * that stores the bodies, joints and forces it is asked for, plus a sprite and a hit area that the
 * rope finds through lookup functions. A test calls New, checks what was recorded or writes new
 * body states by hand, then runs a frame or sends an accelerometer event to see how the rope
 * reacts. Destroy must undo all of it and allow another New.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/cuerda_secuestro.h"
#include "plataforma_prueba.h"

namespace aventura {
namespace {

using prueba::Banco;

// Records what the rope asks of the physics world; tests move the bodies by hand.
class FisicaPrueba : public plat::Physics {
  public:
    struct Junta {
        int a, b;
        float x, y;
    };
    struct Fuerza {
        int cuerpo;
        float fx, fy, px, py;
    };
    void start() override {
        enMarcha = true;
        ++arranques;
    }
    // The recorded forces are kept on purpose of the bookkeeping: a test can still see whether a
    // force arrived after the world stopped.
    void stop() override {
        enMarcha = false;
        cuerpos.clear();
        juntas.clear();
        estados.clear();
        ++paradas;
    }
    bool running() const override { return enMarcha; }
    // Ids start at 1, so body id n is cuerpos[n - 1]. They start over after stop, since the list
    // is emptied.
    int addBody(const plat::BodyDef& def) override {
        cuerpos.push_back(def);
        int id = static_cast<int>(cuerpos.size());
        estados[id] = {def.x, def.y, 0};
        return id;
    }
    void addPivotJoint(int a, int b, float x, float y) override { juntas.push_back({a, b, x, y}); }
    void applyForce(int cuerpo, float fx, float fy, float px, float py) override {
        fuerzas.push_back({cuerpo, fx, fy, px, py});
    }
    void setGravity(float, float) override {}
    plat::BodyState state(int cuerpo) const override {
        auto it = estados.find(cuerpo);
        return it == estados.end() ? plat::BodyState{} : it->second;
    }
    // Time moves nothing here; a body stays where it was added until a test writes its entry in
    // estados.
    void step(double) override {}

    bool enMarcha = false;
    int arranques = 0, paradas = 0;
    std::vector<plat::BodyDef> cuerpos;
    std::vector<Junta> juntas;
    std::vector<Fuerza> fuerzas;
    std::map<int, plat::BodyState> estados;
};

struct CuerdaTest : ::testing::Test {
    static constexpr float W = 1272 * 0.5f, H = 800 * 0.5f;  // sx = sy = 0.5
    // Declared before cuerda, so the rope is destroyed first, while the platform it was built with
    // still exists.
    Banco b{1, static_cast<int>(W), static_cast<int>(H)};
    FisicaPrueba* fis = nullptr;
    std::shared_ptr<plat::Sprite> colega;
    ObjetoPtr objeto = std::make_shared<ObjetoEscenario>();
    std::unique_ptr<cuerda_secuestro> cuerda;

    CuerdaTest() {
        auto f = std::make_unique<FisicaPrueba>();
        // The platform takes ownership in the next step; this raw pointer lets the tests keep
        // looking at the fake.
        fis = f.get();
        b.p.physics = std::move(f);
        colega = std::make_shared<plat::Sprite>(plat::SpriteSheet{"Personaje/colega.png", 256, 256, 4},
                                                std::vector<plat::SpriteSequence>{{"cuelga", 1, 4, 400, 0}},
                                                256, 256);
        colega->xScale = colega->yScale = 0.5f;  // 128 pixels on screen
        b.p.stage.root().insert(colega);
        // The hit area is a box anchored at its top-left corner.
        auto caja = plat::newRect(60, 100);
        caja->anchor = plat::Anchor::TopLeft;
        objeto->ID = IDs::COLEGA_CELDA;
        objeto->vista = caja;
        b.p.stage.root().insert(caja);
        cuerda = std::make_unique<cuerda_secuestro>(
            b.p, b.reg, b.p.stage.root(), W, H,
            [this](IDs id) { return id == IDs::COLEGA_CELDA ? colega : nullptr; },
            [this](IDs id) { return id == IDs::COLEGA_CELDA ? objeto : nullptr; });
    }
};

TEST_F(CuerdaTest, BuildsTheBarsTheChainAndTheFriendJoinedInOrder) {
    cuerda->New();
    ASSERT_TRUE(fis->enMarcha);
    // With H = 400 the chain starts at y -199.5, just inside the top of the ceiling bar at -200,
    // and hangs at x 636 / 1.75, about 363.4.
    const float y0 = -H / 2 + 0.5f, x = W / 1.75f, sy = 0.5f;
    // Two fixed bars, 18 segments and the friend, in that order, so indexes 2 to 19 are segments
    // and 20 is the friend.
    ASSERT_EQ(fis->cuerpos.size(), 2u + 18u + 1u);
    const auto& techo = fis->cuerpos[0];
    EXPECT_EQ(techo.type, plat::BodyType::Static);
    EXPECT_FLOAT_EQ(techo.y - techo.height / 2, -H / 2);
    EXPECT_FLOAT_EQ(techo.width, W);
    const auto& suelo = fis->cuerpos[1];
    EXPECT_EQ(suelo.type, plat::BodyType::Static);
    // The floor's upper edge lies on the bottom of the screen.
    EXPECT_FLOAT_EQ(suelo.y - suelo.height / 2, H);
    for (int i = 1; i <= 18; ++i) {
        const auto& s = fis->cuerpos[1 + i];
        EXPECT_EQ(s.type, plat::BodyType::Dynamic);
        EXPECT_FLOAT_EQ(s.x, x);
        // The spacing is scaled, 35 * 0.5 = 17.5 pixels, so the last segment is at -199.5 + 17 *
        // 17.5 = 98. The segment sizes checked next are not scaled.
        EXPECT_FLOAT_EQ(s.y, y0 + 35 * sy * (i - 1)) << i;
        EXPECT_FLOAT_EQ(s.width, 10);
        EXPECT_FLOAT_EQ(s.height, 25);
        EXPECT_FLOAT_EQ(s.density, 1.5f);
    }
    const auto& amigo = fis->cuerpos[20];
    EXPECT_FLOAT_EQ(amigo.radius, 128) << "half the frame height, unscaled";
    EXPECT_FLOAT_EQ(amigo.density, 0.5f);
    EXPECT_FLOAT_EQ(amigo.x, x);
    // 612.5 is 17 gaps of 35 plus the last 17.5, which gives the joint at y 106.75. The friend's
    // centre is 0.85 of his 64 pixel half height below it, at 161.15.
    EXPECT_FLOAT_EQ(amigo.y, y0 + 612.5f * sy + 0.85f * 64);
    EXPECT_FLOAT_EQ(colega->y, amigo.y);

    // Each segment hangs from the body above it at its own centre; the friend from the last
    // segment, 17.5 reference pixels below that segment's centre.
    ASSERT_EQ(fis->juntas.size(), 19u);
    int arriba = 1;  // the ceiling bar, the first body made
    for (int i = 0; i < 18; ++i) {
        const auto& j = fis->juntas[i];
        EXPECT_EQ(j.a, arriba);
        EXPECT_EQ(j.b, cuerda->Segmentos()[i]);
        // Subtracting 1 turns the body id into its index in cuerpos.
        EXPECT_FLOAT_EQ(j.y, fis->cuerpos[j.b - 1].y);
        arriba = j.b;
    }
    EXPECT_EQ(fis->juntas[18].a, cuerda->Segmentos().back());
    EXPECT_EQ(fis->juntas[18].b, cuerda->CuerpoColega());
    EXPECT_FLOAT_EQ(fis->juntas[18].y, fis->cuerpos[19].y + 17.5f * sy);
    EXPECT_FLOAT_EQ(fis->juntas[18].x, x);
}

TEST_F(CuerdaTest, ATiltPushesEveryBodyAtTheFriendsCentreAndFlatPushesNothing) {
    cuerda->New();
    // Only yGravity counts for the push: a reading with xGravity alone records no force.
    b.p.stage.dispatchAccel({.xGravity = 0.3f, .yGravity = 0, .zGravity = -1});
    EXPECT_TRUE(fis->fuerzas.empty());
    int amigo = cuerda->CuerpoColega();
    // The friend is moved away from where he was built, so the check shows that the point of
    // application is read from his current state.
    fis->estados[amigo] = {420, 300, 10};
    b.p.stage.dispatchAccel({.xGravity = 0, .yGravity = 0.5f, .zGravity = -0.8f});
    // One force for the friend and one for each of the 18 segments, all with the same point. Each
    // is -4 times the tilt 0.5 times the scale 0.5, so -1.
    ASSERT_EQ(fis->fuerzas.size(), 19u);
    for (const auto& f : fis->fuerzas) {
        EXPECT_FLOAT_EQ(f.fx, -4 * 0.5f * 0.5f);
        EXPECT_FLOAT_EQ(f.fy, 0);
        EXPECT_FLOAT_EQ(f.px, 420);
        EXPECT_FLOAT_EQ(f.py, 300);
    }
    EXPECT_EQ(fis->fuerzas[0].cuerpo, amigo);
}

TEST_F(CuerdaTest, EachFrameTheImagesAndTheFriendsHitAreaFollowTheBodies) {
    cuerda->New();
    int amigo = cuerda->CuerpoColega();
    int seg = cuerda->Segmentos()[5];
    fis->estados[amigo] = {250, 260, 30};
    fis->estados[seg] = {300, 40, -15};
    b.Frames(1);
    EXPECT_FLOAT_EQ(colega->x, 250);
    EXPECT_FLOAT_EQ(colega->y, 260);
    EXPECT_FLOAT_EQ(colega->rotation, 30);
    // The box is anchored at a corner, so its x and y are not its centre; the bounds tell whether
    // it is centred on the body.
    auto caja = objeto->vista->contentBounds();
    EXPECT_FLOAT_EQ((caja.xMin + caja.xMax) / 2, 250);
    EXPECT_FLOAT_EQ((caja.yMin + caja.yMax) / 2, 260);
    bool segmentoMovido = false;
    for (auto& n : b.p.stage.root().children())
        if (n->name == "cuerda 6") segmentoMovido = n->x == 300 && n->y == 40 && n->rotation == -15;
    EXPECT_TRUE(segmentoMovido);
}

TEST_F(CuerdaTest, DestroyStopsTheWorldAndTheHandlers) {
    cuerda->Destroy();  // no rope up: nothing happens
    EXPECT_EQ(fis->paradas, 0);
    cuerda->New();
    cuerda->Destroy();
    EXPECT_FALSE(fis->enMarcha);
    EXPECT_FALSE(cuerda->IsActiva());
    // rfind from position 0 matches only at the start, so this tests that no child's name begins
    // with "cuerda".
    for (auto& n : b.p.stage.root().children()) EXPECT_EQ(n->name.rfind("cuerda", 0), std::string::npos);
    float x = colega->x;
    // Both an accelerometer event and frames are sent, because each drives a separate handler that
    // has to be gone.
    b.p.stage.dispatchAccel({.xGravity = 0, .yGravity = 1, .zGravity = 0});
    b.Frames(2);
    EXPECT_TRUE(fis->fuerzas.empty());
    EXPECT_FLOAT_EQ(colega->x, x);
    // A second Destroy must not stop the world again, as the world may be stopped only once per
    // New.
    cuerda->Destroy();
    EXPECT_EQ(fis->paradas, 1);

    // Built again on a later visit, from a clean world.
    cuerda->New();
    // 21 and not 42: the first set of bodies went with stop.
    EXPECT_EQ(fis->cuerpos.size(), 21u);
    EXPECT_EQ(fis->arranques, 2);
}

// New has to give up before it needs the sprite or the object, since both lookups return null
// here. Destroy must also be accepted after that failed New.
TEST(CuerdaSinFisicaTest, WithoutAWorldItLogsAndStaysDown) {
    Banco b;
    cuerda_secuestro c(
        b.p, b.reg, b.p.stage.root(), 1280, 720, [](IDs) { return nullptr; }, [](IDs) { return nullptr; });
    c.New();
    EXPECT_FALSE(c.IsActiva());
    EXPECT_TRUE(b.reg.Contiene("ERROR: no hay mundo fisico para la cuerda"));
    c.Destroy();
}

}  // namespace
}  // namespace aventura
