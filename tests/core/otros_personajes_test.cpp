/*
 * These tests drive the secondary characters of a scene through a simulated platform: a level is
 * filled with entries, the character list is built from it, and the sprites, pending timers and
 * log lines are then checked. Time moves only when a test advances the bench, by milliseconds or
 * by frames, so sequence changes and positions can be compared exactly. Hidden or shown depends on
 * scene objects that share the character's id, found through a lookup passed to the constructor.
 * Most failures are checked by the log text, so rewording a message breaks these tests.
 */
#include "core/otros_personajes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "plataforma_prueba.h"

namespace aventura {
namespace {

using prueba::Banco;

// A sheet of 16 frames of 100 x 200 with two sequences; the first is the default.
OtroPersonajeCat Entrada(IDs id) {
    OtroPersonajeCat e;
    e.ID = id;
    // The name is given without its folder; the placement test expects the sheet path to have
    // "Personaje/" in front.
    e.imagen = "npc.png";
    e.anchoFrame = 100;
    e.altoFrame = 200;
    e.numFramesTotal = 16;
    // Size wanted on screen before the scene scale: 50 of 100 and 100 of 200 both give 0.5, so x
    // and y scale alike.
    e.ancho = 50;
    e.alto = 100;
    e.x = 400;
    e.y = 300;
    e.tiempo = 800;
    // Frames count from 1: the first sequence covers 1 to 8 and the second 9 to 12. Only the first
    // is marked as default, and a build needs such a mark.
    e.info = {
        {.nombreAnim = "quieto", .frameInicial = 1, .numFrames = 8, .secuencia = 0, .animPorDefecto = true},
        {.nombreAnim = "habla", .frameInicial = 9, .numFrames = 4, .secuencia = -1}};
    return e;
}

// Member order matters: npcs takes references into b and its lookup reads objetos, so both must be
// declared before it and thus outlive it.
struct NPCTest : ::testing::Test {
    Banco b;
    std::map<IDs, ObjetoPtr> objetos;
    // The lookup reads the map at each call, so objects can be registered after npcs is
    // constructed. An id that was not registered yields nullptr.
    OtrosPersonajes npcs{b.p, b.reg, b.p.stage.root(), [this](IDs id) -> ObjetoPtr {
                             auto it = objetos.find(id);
                             return it == objetos.end() ? nullptr : it->second;
                         }};
    Nivel nivel;

    // Call it before Construye when the object should decide whether its NPC starts visible. A
    // second call for the same id replaces the object.
    void Objeto(IDs id, bool bloqueado, bool resuelto) {
        auto o = std::make_shared<ObjetoEscenario>();
        o->ID = id;
        o->bloqueado = bloqueado;
        o->resuelto = resuelto;
        objetos[id] = o;
    }
    // With the default scale an entry at 400, 300 lands at 400 x 0.5 - 100 = 100 and 300 x 0.5 +
    // 10 = 160.
    void Construye(float escala = 0.5f) { npcs.New(nivel, escala, -100, 10); }
    // Only for ids in the list: an unknown id gives a null pointer, which must not be
    // dereferenced.
    plat::Sprite& Sprite(IDs id) { return *npcs.GetInstanciaNPC(id); }
};

TEST_F(NPCTest, PlacementScaleAndDefaultSequence) {
    auto e = Entrada(IDs::BARMAN);
    e.info[1].tiempo = 400;  // from this sequence on, 50 ms a frame
    e.giraNPC = true;
    nivel.infoOtroPersonaje = {e};
    // Solved but not blocked, so the character is still shown with alpha 1.
    Objeto(IDs::BARMAN, false, true);
    Construye();
    auto& s = Sprite(IDs::BARMAN);
    EXPECT_FLOAT_EQ(s.x, 400 * 0.5f - 100);
    EXPECT_FLOAT_EQ(s.y, 300 * 0.5f + 10);
    EXPECT_FLOAT_EQ(s.xScale, -0.25f);  // 50 / 100 x 0.5, mirrored
    EXPECT_FLOAT_EQ(s.yScale, 0.25f);
    EXPECT_EQ(s.sheet.path, "Personaje/npc.png");
    EXPECT_EQ(s.sequence(), "quieto");
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.alpha, 1);
    ASSERT_EQ(s.sequences.size(), 2u);
    EXPECT_EQ(s.sequences[0].time, 800);  // 8 frames of 100 ms
    EXPECT_EQ(s.sequences[1].time, 200);  // 4 frames of 50 ms
    EXPECT_EQ(s.sequences[1].loopCount, -1);
    EXPECT_TRUE(
        b.reg.Contiene("INFO: anim por defecto seteada OK, nombreAnim: quieto , NPC: 6 , numInfo: 2"));

    npcs.GiraNPC(IDs::BARMAN);
    npcs.GiraNPC(IDs::BARMAN);
    EXPECT_FLOAT_EQ(s.xScale, -0.25f);  // twice leaves it as built
    // The scroll is a shift added to the current x, 100 - 30 = 70, not a new offset. The second
    // argument leaves y at 160.
    npcs.onScroll(-30, 99);
    EXPECT_FLOAT_EQ(s.x, 400 * 0.5f - 130);
    EXPECT_FLOAT_EQ(s.y, 300 * 0.5f + 10);
}

TEST_F(NPCTest, AlternationStepsStayWithinTheirRandomBounds) {
    // 3000 ms with a lower bound of 2000: random whole ms in [2000, 3000]; 2000 with the same
    // bound: not smaller, so exactly 2000.
    for (std::uint32_t semilla : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // A fresh bench per seed gives each run its own clock, timers and repeatable random draws.
        Banco banco(semilla);
        OtrosPersonajes otros(banco.p, banco.reg, banco.p.stage.root(), [](IDs) { return nullptr; });
        Nivel n;
        auto e = Entrada(IDs::BARMAN);
        e.alternaSec = {"habla", "quieto"};
        e.tiempoAlterna = {3000, 2000};
        e.randomTiempo = 2000;
        n.infoOtroPersonaje = {e};
        otros.New(n, 1, 0, 0);
        auto s = otros.GetInstanciaNPC(IDs::BARMAN);
        // The cycle replaces the default sequence from the very first frame.
        ASSERT_EQ(s->sequence(), "habla");
        double inicio = banco.Ahora();
        std::vector<std::pair<double, std::string>> cambios;
        std::string actual = s->sequence();
        // The longest round is 3000 + 2000 ms, so even then changes come at 3000, 5000, 8000 and
        // 10000: at least the four required below.
        while (banco.Ahora() < inicio + 12000) {
            // Steps of 1 ms record each change at its exact millisecond; a coarser step would blur
            // the exact 2000 checked below.
            banco.Avanza(1);
            if (s->sequence() != actual) {
                actual = s->sequence();
                cambios.emplace_back(banco.Ahora() - inicio, actual);
            }
        }
        ASSERT_GE(cambios.size(), 4u) << "seed " << semilla;
        double antes = 0;
        for (std::size_t i = 0; i < cambios.size(); ++i) {
            double dura = cambios[i].first - antes;
            antes = cambios[i].first;
            // Each record names the sequence that begins, so the time since the previous record
            // belongs to the other one.
            if (cambios[i].second == "quieto") {  // "habla" has just ended
                EXPECT_GE(dura, 2000) << "seed " << semilla;
                EXPECT_LE(dura, 3000) << "seed " << semilla;
            } else {
                EXPECT_EQ(dura, 2000) << "seed " << semilla;
            }
        }
    }
}

TEST_F(NPCTest, ABlockedSolvedObjectHidesItsNpcUntilUnblocked) {
    auto e = Entrada(IDs::GATO);
    e.alternaSec = {"habla"};
    e.tiempoAlterna = {1000};
    nivel.infoOtroPersonaje = {e, Entrada(IDs::BARMAN), Entrada(IDs::NOVIA)};
    // Both flags are needed to hide: the same blocked state without solved leaves the barman
    // visible.
    Objeto(IDs::GATO, true, true);
    Objeto(IDs::BARMAN, true, false);  // blocked but not solved: shown
    Construye();
    EXPECT_FLOAT_EQ(Sprite(IDs::GATO).alpha, 0);
    EXPECT_FALSE(Sprite(IDs::GATO).isPlaying());
    EXPECT_TRUE(npcs.Busca(IDs::GATO)->pausado);
    EXPECT_FALSE(npcs.IsNpcEnEscenario(IDs::GATO));
    // Only this entry has an alternation, so the timer count stands for its cycle alone.
    EXPECT_EQ(b.p.timers.size(), 0u) << "a hidden NPC starts without its cycle";
    EXPECT_TRUE(npcs.IsNpcEnEscenario(IDs::BARMAN));
    // A sprite without a hit area is always shown.
    EXPECT_TRUE(npcs.IsNpcEnEscenario(IDs::NOVIA));
    EXPECT_TRUE(Sprite(IDs::NOVIA).isPlaying());
    // A missing object is logged as an error, yet the answer is still to show the character.
    EXPECT_TRUE(b.reg.Contiene("ERROR: (ShouldMostrarNpc). No encuentro el npc en el escenario actual"));

    // Resuming everything leaves a hidden NPC paused and hidden.
    npcs.ResumeAllAnim();
    EXPECT_FALSE(Sprite(IDs::GATO).isPlaying());
    // Absent: plays without being shown.
    npcs.BloqueaNPC(IDs::GATO, std::nullopt);
    EXPECT_TRUE(Sprite(IDs::GATO).isPlaying());
    EXPECT_FLOAT_EQ(Sprite(IDs::GATO).alpha, 0);
    EXPECT_EQ(Sprite(IDs::GATO).sequence(), "habla");
    std::size_t timers = b.p.timers.size();
    EXPECT_EQ(timers, 1u);
    // false: shown; the pending step keeps a second cycle from starting.
    npcs.BloqueaNPC(IDs::GATO, false);
    EXPECT_FLOAT_EQ(Sprite(IDs::GATO).alpha, 1);
    EXPECT_EQ(b.p.timers.size(), timers);
    // true: paused, hidden and the cycle stopped.
    npcs.BloqueaNPC(IDs::GATO, true);
    EXPECT_FLOAT_EQ(Sprite(IDs::GATO).alpha, 0);
    EXPECT_FALSE(Sprite(IDs::GATO).isPlaying());
    EXPECT_FALSE(b.p.timers.pending(npcs.Busca(IDs::GATO)->animAlter));
    EXPECT_TRUE(b.reg.Contiene("INFO: instancia con ID: 8 pausada OK"));
}

TEST_F(NPCTest, PausedVisibleNpcsResumeAndRestartTheirCycleUnlessTold) {
    auto gato = Entrada(IDs::GATO);
    gato.alternaSec = {"habla", "quieto"};
    gato.tiempoAlterna = {500, 500};
    auto barman = gato;
    barman.ID = IDs::BARMAN;
    barman.ignoraAutoResume = true;
    nivel.infoOtroPersonaje = {gato, barman};
    Construye();
    // The first step ends at 500 ms, so at 600 "quieto" is showing and the next change would be
    // due at 1000.
    b.Avanza(600);  // both on their second step, "quieto"
    EXPECT_TRUE(npcs.PausaAnim(IDs::GATO));
    EXPECT_TRUE(npcs.PausaAnim(IDs::BARMAN));
    // An id that is not in the list is answered with false.
    EXPECT_FALSE(npcs.PausaAnim(IDs::RATA));
    EXPECT_FLOAT_EQ(Sprite(IDs::GATO).alpha, 1);  // pausing alone does not hide
    b.Avanza(2000);
    EXPECT_EQ(Sprite(IDs::GATO).sequence(), "quieto");
    npcs.ResumeAllAnim();
    EXPECT_TRUE(Sprite(IDs::GATO).isPlaying());
    EXPECT_TRUE(Sprite(IDs::BARMAN).isPlaying());
    // The cycle goes on with the name after the last one shown; the one that ignores the
    // general resume keeps its sequence.
    EXPECT_EQ(Sprite(IDs::GATO).sequence(), "habla");
    EXPECT_EQ(Sprite(IDs::BARMAN).sequence(), "quieto");
    // ResumeAnimacion restarts even that one's cycle.
    npcs.ResumeAnimacion(IDs::BARMAN);
    EXPECT_EQ(Sprite(IDs::BARMAN).sequence(), "habla");
}

// Building stops at the first entry without a default: the one before it stays, and the one after
// it is never created, even though it is valid.
TEST_F(NPCTest, AnEntryWithoutADefaultSequenceEndsTheBuild) {
    auto sinDefecto = Entrada(IDs::BARMAN);
    sinDefecto.info[0].animPorDefecto = false;
    auto vieja = Entrada(IDs::VIEJA);
    vieja.infoAnimComp = true;
    nivel.infoOtroPersonaje = {Entrada(IDs::GATO), sinDefecto, vieja};
    Construye();
    ASSERT_EQ(npcs.Lista().size(), 1u);
    EXPECT_EQ(npcs.Lista()[0]->ID, IDs::GATO);
    EXPECT_TRUE(b.reg.Contiene("ERROR: no se ha seteado la animacion por defecto del NPC"));
    b.Frames(3);  // nobody sways
}

TEST_F(NPCTest, TheLandladySwaysOneScaledPixelPerFrame) {
    auto vieja = Entrada(IDs::VIEJA);
    vieja.infoAnimComp = true;
    nivel.infoOtroPersonaje = {vieja, Entrada(IDs::GATO)};
    // The sway step follows the scene scale, so 0.5 here means half a unit per frame.
    Construye(0.5f);
    auto spVieja = npcs.GetInstanciaNPC(IDs::VIEJA);  // held past the teardown below
    auto& s = *spVieja;
    const float x0 = s.x, gato = Sprite(IDs::GATO).x;
    std::vector<float> xs;
    // One full sway is 21 frames out, 42 across to the other side and 21 back, 84 in all, so the
    // last sample is at the start again.
    for (int i = 0; i < 84; ++i) {
        b.Frames(1);
        xs.push_back(s.x - x0);
    }
    // Right first, 21 steps out, back through the middle, 21 steps to the left and home.
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_FLOAT_EQ(std::abs(xs[i] - xs[i - 1]), 0.5f) << i;
    EXPECT_FLOAT_EQ(xs[0], 0.5f);
    EXPECT_FLOAT_EQ(*std::max_element(xs.begin(), xs.end()), 21 * 0.5f);
    EXPECT_FLOAT_EQ(*std::min_element(xs.begin(), xs.end()), -21 * 0.5f);
    EXPECT_FLOAT_EQ(xs.back(), 0);
    EXPECT_FLOAT_EQ(Sprite(IDs::GATO).x, gato) << "only the landlady sways";

    // Paused she stays put, and resumes from where she was with the same direction.
    b.Frames(5);
    npcs.PausaAnim(IDs::VIEJA);
    float quieta = s.x;
    b.Frames(10);
    EXPECT_FLOAT_EQ(s.x, quieta);
    npcs.ResumeAnimacion(IDs::VIEJA);
    b.Frames(1);
    EXPECT_FLOAT_EQ(s.x, quieta + 0.5f);

    npcs.Destroy();
    EXPECT_TRUE(npcs.Lista().empty());
    EXPECT_TRUE(s.removed());
    EXPECT_TRUE(b.reg.Contiene("INFO: personajes secundarios borrados OK; numero despues de borrado: 0"));
    // Frames after the teardown must no longer move her; the held pointer keeps the sprite
    // readable for this check.
    b.Frames(3);
    EXPECT_FLOAT_EQ(s.x, quieta + 0.5f);
}

TEST_F(NPCTest, OrderingAnimationsAndRemoval) {
    auto delante = Entrada(IDs::GATO);
    delante.delanteProta = true;
    auto luces = Entrada(IDs::BARMAN);
    luces.delanteEfectos = true;
    nivel.infoOtroPersonaje = {delante, luces};
    Construye();
    auto prota = plat::newRect(10, 10);
    // Inserted after the build, the protagonist starts as the last child, in front of both
    // characters, so each call has to move its own character past it.
    b.p.stage.root().insert(prota);
    npcs.SetAlFrente();
    EXPECT_EQ(b.p.stage.root().children().back().get(), &Sprite(IDs::GATO));
    EXPECT_TRUE(npcs.SetAlFrenteEfectos());
    EXPECT_EQ(b.p.stage.root().children().back().get(), &Sprite(IDs::BARMAN));

    npcs.LanzaAnimacion(IDs::GATO, "habla");
    EXPECT_EQ(Sprite(IDs::GATO).sequence(), "habla");
    EXPECT_TRUE(Sprite(IDs::GATO).isPlaying());

    // Taken before the removal, because afterwards the list can no longer hand out this sprite.
    auto gato = npcs.GetInstanciaNPC(IDs::GATO);
    npcs.EliminaNPC(IDs::GATO);
    EXPECT_TRUE(gato->removed());
    EXPECT_EQ(npcs.Lista().size(), 1u);
    EXPECT_TRUE(b.reg.Contiene("INFO: NPC eliminado. IDnpc: 8"));
}

TEST_F(NPCTest, UnknownIdsAreLoggedAndAnsweredWithNothing) {
    nivel.infoOtroPersonaje = {Entrada(IDs::GATO)};
    Construye();
    EXPECT_FALSE(npcs.IsNpcEnEscenario(IDs::RATA));
    npcs.GiraNPC(IDs::RATA);
    EXPECT_EQ(npcs.GetInstanciaNPC(IDs::RATA), nullptr);
    npcs.ResumeAnimacion(IDs::RATA);
    npcs.EliminaNPC(IDs::RATA);
    npcs.LanzaAnimacion(IDs::RATA, "habla");
    npcs.LanzaAnimacion(IDs::GATO, "");
    // Both failed launches share one message, so the index and name lines tell them apart. The
    // index is logged counting from 1, and as nil for an id that is not in the list.
    for (const char* linea :
         {"ERROR: el npc que se quiere consultar no existe(IsNpcEnEscenario)",
          "ERROR: el npc que se quiere girar no existe(GiraNPC)",
          "ERROR: No encuentro el NPC para devolver su instancia(GetInstanciaNPC)",
          "ERROR: No se puede reanudar la animacion ( ResumeAnimacion )",
          "ERROR: el npc que se quiere borrar no existe",
          "ERROR: no encuentro el indice del NPC para lanzar la animacion o no se ha pasado "
          "nombre de animacion",
          "indice: nil", "nombreAnim: habla", "indice: 1", "nombreAnim: nil"})
        EXPECT_TRUE(b.reg.Contiene(linea)) << linea;
    // The rejected launches leave the running sequence untouched.
    EXPECT_EQ(Sprite(IDs::GATO).sequence(), "quieto");

    Nivel vacio;
    // The same object can be built again after Destroy; a level without characters only logs an
    // information line.
    npcs.Destroy();
    npcs.New(vacio, 1, 0, 0);
    EXPECT_TRUE(b.reg.Contiene("INFO: no hay personajes secundarios en este escenario"));
}

}  // namespace
}  // namespace aventura
