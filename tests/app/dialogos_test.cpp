// The conversation player in whole games on a headless host, with a small table of made-up
// conversations and their texts: timed lines beside the speaker's portrait, reactions before and
// after a line, tap-to-skip, the question list with locked and ending questions, jumps, touch at
// the end, the back key on the list, conversations that cannot be shown, and remarks.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/juego.h"
#include "core/carpeta_temporal.h"
#include "platform/sdl/host.h"

namespace aventura {
namespace {

using prueba::CarpetaTemporal;

constexpr double kLogoMs = 7000;
constexpr double kFrame = 1000.0 / 30.0;
constexpr float W = 1280, H = 720;

// Texts of the made-up conversations. At speed 70 a text of up to 37 bytes stays 2490 ms.
constexpr const char* kIngles =
    "1\tHello there.\n"
    "2\tGood morning, young man.\n"
    "3\tSee you later.\n"
    "10\tWho lives upstairs?\n"
    "11\tThe locked question.\n"
    "12\tBye.\n"
    "13\tNobody you should know.\n"
    "20\tShall we go on?\n"
    "21\tWhat do you think?\n"
    "22\tNever mind.\n"
    "23\tThis answer is never played.\n"
    "30\tThe last word.\n"
    "40\tYou again!\n"
    "41\tYes, me again.\n"
    "60\tA first question that is long enough to wrap over more than one line of the panel.\n"
    "61\tA second question that is long enough to wrap over more than one line of the panel.\n"
    "62\tA third question that is long enough to wrap over more than one line of the panel.\n"
    "63\tA fourth question that is long enough to wrap over more than one line of the panel.\n"
    "64\tA fifth question that is long enough to wrap over more than one line of the panel.\n"
    "65\tA sixth question that is long enough to wrap over more than one line of the panel.\n";
constexpr const char* kEspanol = "70\tSolo en castellano.\n";

struct Contadores {
    int antes = 0, despues = 0, inicios = 0, respuestaJugada = 0;
};

TablaDialogos Fixture(std::shared_ptr<Contadores> c) {
    TablaDialogos d;
    // Three lines; the landlady's has a reaction before it, the last one after it.
    d.Define(1, {.respuesta = {Lineas(1, 3)
                                   .Habla(NPC::Casera, {2})
                                   .Antes(2,
                                          [c](Verbos&) {
                                              ++c->antes;
                                              return 99;  // ignored before a line
                                          })
                                   .Despues(3, [c](Verbos&) { ++c->despues; })},
                 .avatares = {NPC::Casera}});
    // A list with a locked question and an ending one; the start script counts the shows.
    d.Define(2, {.pregunta = Preguntas{Pregunta(10), Pregunta(11).Bloqueada(), Pregunta(12).Salir()},
                 .respuesta = {Lineas(13, 13).Habla(NPC::Casera, {1}), {}, {}},
                 .avatares = {NPC::Casera},
                 .accionInicial = [c](Verbos&) { ++c->inicios; }});
    // A jump that wins over its own answer and its salir; a reaction whose number is a jump.
    d.Define(3,
             {.pregunta = Preguntas{Pregunta(20).IrA(4).Salir(), Pregunta(21).Con([](Verbos&) { return 5; }),
                                    Pregunta(22).Salir()},
              .respuesta = {Respuesta{Linea(NPC::Casera, 23).Antes([c](Verbos&) { ++c->respuestaJugada; })},
                            {},
                            {}},
              .avatares = {NPC::Casera}});
    // Its only line leaves touch off: what follows hands control on.
    d.Define(4, {.respuesta = {Lineas(30, 30).Despues(1, [](Verbos&) {}).SinTouch(1)}});
    // An opening line; the line's after-reaction overrides its goto.
    d.Define(5, {.respuesta = {Lineas(41, 41).IrA(6).Despues(1, [](Verbos&) { return 4; })},
                 .avatares = {NPC::Casera},
                 .inicial = Inicial{.t = 40, .npc = NPC::Casera}});
    // Lines without a text anywhere, and one only in Spanish.
    d.Define(6, {.respuesta = {Respuesta{Linea::SinTexto(), Linea(NPC::X, 51), Linea(NPC::X, 70)}}});
    // A list taller than the screen.
    d.Define(7, {.pregunta = Preguntas{Pregunta(60), Pregunta(61), Pregunta(62), Pregunta(63), Pregunta(64),
                                       Pregunta(65).Salir()},
                 .respuesta = {{}, {}, {}, {}, {}, {}}});
    return d;
}

struct Partida {
    CarpetaTemporal datos, recursos;
    std::shared_ptr<Contadores> c = std::make_shared<Contadores>();
    std::unique_ptr<plat::Host> h;
    std::unique_ptr<Juego> j;

    Partida() {
        std::filesystem::create_directories(recursos / "Textos");
        recursos.Escribe("Textos/dialogos_english.tsv", kIngles);
        recursos.Escribe("Textos/dialogos_spanish.tsv", kEspanol);
        plat::HostOptions o;
        o.width = static_cast<int>(W);
        o.height = static_cast<int>(H);
        o.headless = true;
        o.silent = true;
        o.seed = 7;
        o.language = "en";
        o.dataFolder = datos.str();
        o.resourceFolder = recursos.str() + "/";
        h = plat::newHost(o);
        j = std::make_unique<Juego>(h->platform(),
                                    Juego::Opciones{.conversaciones = [c = c] { return Fixture(c); }});
        h->advance(kLogoMs + 100);
        j->menu().PreDestroy(nullptr, false, false);
        j->motor().CambiarNivel("Rellano");
        h->advance(200);
    }

    Verbos& v() { return j->verbos(); }
    aventura::dialogos& d() { return j->dialogos(); }
    std::optional<Bocadillos::InfoBocadillo> Bocadillo() { return d().bocadillos().Bocadillo(); }
    std::string Texto() {
        auto b = Bocadillo();
        return b ? b->texto : std::string("<ninguno>");
    }
    void Frames(int n) { h->advance(n * kFrame); }
    // A screen point that no object takes, so that a tap reaches the screen-wide handlers.
    void TapLibre() {
        for (float y = 10; y < H; y += 37)
            for (float x = 10; x < W; x += 41)
                if (h->platform().stage.hitsAt(x, y).empty()) {
                    h->tap(x, y);
                    return;
                }
        FAIL() << "no free point on the screen";
    }
    void Elige(int indice) {
        for (const auto& it : d().lista().Items())
            if (it.indice == indice) {
                h->tap(it.x, it.y);
                return;
            }
        FAIL() << "question " << indice << " is not listed";
    }
    bool Touch() { return j->motor().IsTouchJuegoHabilitado(); }
    std::optional<Bocadillos::InfoAvatar> Avatar(NPC n) {
        for (const auto& a : d().bocadillos().Avatares())
            if (a.ID == RutaAvatar(n)) return a;
        return std::nullopt;
    }
};

TEST(Dialogos, LinesStandBesideTheirSpeakerForTheirTimeAndTouchComesBack) {
    Partida p;
    ASSERT_TRUE(p.Touch());
    p.v().ComienzaConversacion(1);
    EXPECT_FALSE(p.Touch());
    EXPECT_TRUE(p.d().ExisteDialogo());
    EXPECT_TRUE(
        p.j->log().Contiene("INFO: IDnpc = false, usando direccion IZQUIERDA ( comienzaconversacion )"));
    // The protagonist's first line, beside his portrait on the left.
    EXPECT_EQ(p.Texto(), "Hello there.");
    p.Frames(40);
    auto b = *p.Bocadillo();
    auto x = *p.Avatar(NPC::X);
    EXPECT_TRUE(b.esDialogo);
    EXPECT_EQ(b.dir, -1);
    EXPECT_FLOAT_EQ(x.x, x.ancho / 2);
    EXPECT_FLOAT_EQ(b.x, x.ancho + b.ancho / 2);
    EXPECT_FLOAT_EQ(b.y, x.y);
    EXPECT_EQ(b.cola, Bocadillos::COLA_SUAVE);
    EXPECT_FALSE(b.tiempoTotal) << "a conversation text has no timer of its own";
    ASSERT_TRUE(p.h->savePNG((p.datos / "linea.png").string()));

    // A second conversation is dropped while this one runs.
    p.v().ComienzaConversacion(2);
    EXPECT_TRUE(
        p.j->log().Contiene("INFO: \xc2\xa1\xc2\xa1"
                            "Conversacion ignorada, ya que existe una en curso!!"));
    EXPECT_EQ(p.d().IDdiagActual(), 1);

    // 2490 ms at speed 70, then the landlady's line, her reaction run just before it.
    EXPECT_EQ(p.c->antes, 0);
    p.h->advance(2490 - 40 * kFrame - 60);
    EXPECT_EQ(p.Texto(), "Hello there.");
    p.h->advance(100);
    EXPECT_EQ(p.Texto(), "Good morning, young man.");
    EXPECT_EQ(p.c->antes, 1);
    p.Frames(40);
    b = *p.Bocadillo();
    auto casera = *p.Avatar(NPC::Casera);
    EXPECT_EQ(casera.direccion, Orientacion::DERECHA);
    EXPECT_FLOAT_EQ(casera.x, W - casera.ancho / 2);
    EXPECT_EQ(b.dir, 1);
    EXPECT_FLOAT_EQ(b.x + b.ancho / 2, W - casera.ancho);  // left of a right portrait

    // The last line's reaction runs after it; then the end gives touch back.
    p.h->advance(2490);
    EXPECT_EQ(p.Texto(), "See you later.");
    EXPECT_EQ(p.c->despues, 0);
    p.h->advance(2490);
    EXPECT_EQ(p.c->despues, 1);
    EXPECT_FALSE(p.d().ExisteDialogo());
    EXPECT_FALSE(p.Bocadillo());
    EXPECT_TRUE(p.Touch());
    EXPECT_FALSE(p.Avatar(NPC::Casera)) << "NPC portraits go at the end";
    EXPECT_TRUE(p.Avatar(NPC::X));
    EXPECT_EQ(p.c->antes, 1);
}

TEST(Dialogos, ATapSkipsOnlyAfterASecondUnlessThePreviousTextWasSkipped) {
    Partida p;
    p.v().ComienzaConversacion(1);
    // Ticked by hand to the millisecond; the host's own frames then catch up.
    auto& pl = p.h->platform();
    const double t0 = pl.clock.now();
    plat::tick(pl, t0 + 999);
    p.TapLibre();
    EXPECT_TRUE(p.j->log().Contiene("IGNORANDO TAP false 999"));
    EXPECT_EQ(p.Texto(), "Hello there.");
    plat::tick(pl, t0 + 1001);
    p.TapLibre();
    EXPECT_EQ(p.Texto(), "Good morning, young man.");
    // Having skipped, the very next tap skips at once.
    p.TapLibre();
    EXPECT_EQ(p.Texto(), "See you later.");
    p.h->advance(1100);
    EXPECT_EQ(p.Texto(), "See you later.");
    // A line that runs out on its own clears the quick skip; the end comes by its timer.
    p.h->advance(2490);
    EXPECT_FALSE(p.d().ExisteDialogo());
    EXPECT_TRUE(p.Touch());

    // Lines of a fresh conversation: the first tap before a second is ignored again.
    p.v().ComienzaConversacion(1);
    p.Frames(3);
    p.TapLibre();
    EXPECT_EQ(p.Texto(), "Hello there.");
}

TEST(Dialogos, TheListLeavesOutLockedQuestionsAndComesBackAfterAnAnswer) {
    Partida p;
    p.v().ComienzaConversacion(2);
    EXPECT_EQ(p.c->inicios, 1);
    ASSERT_TRUE(p.d().IsPreguntasMostrandose());
    p.Frames(20);
    EXPECT_TRUE(p.d().VentanaVisible());
    auto items = p.d().lista().Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].indice, 1);
    EXPECT_EQ(items[1].indice, 3) << "the locked question leaves no gap and the next keeps its index";
    EXPECT_EQ(items[1].texto, "Bye.");
    ASSERT_TRUE(p.h->savePNG((p.datos / "lista.png").string()));
    // A tap beside the items does nothing while the list waits.
    p.TapLibre();
    EXPECT_TRUE(p.d().IsPreguntasMostrandose());

    p.Elige(1);
    p.Frames(16);  // the item's pulse
    EXPECT_FALSE(p.d().IsPreguntasMostrandose());
    EXPECT_FALSE(p.d().VentanaVisible());
    EXPECT_EQ(p.Texto(), "Who lives upstairs?");
    p.h->advance(2490 + 50);
    EXPECT_EQ(p.Texto(), "Nobody you should know.");
    // Unlocked now, the question shows the next time the list is built.
    p.v().SetBloqueoPregunta(2, 2, false);
    EXPECT_TRUE(p.j->log().Contiene("INFO: bloqueo de pregunta seteado OK, bloqueo = false"));
    p.h->advance(2490 + 50);
    ASSERT_TRUE(p.d().IsPreguntasMostrandose());
    EXPECT_EQ(p.c->inicios, 2) << "the start script runs each time the list comes back";
    EXPECT_EQ(p.d().lista().Items().size(), 3u);

    // The ending question without an answer: the protagonist says it, then the end.
    p.Elige(3);
    p.Frames(16);
    EXPECT_EQ(p.Texto(), "Bye.");
    EXPECT_FALSE(p.Touch());
    p.h->advance(2490 + 50);
    EXPECT_FALSE(p.d().ExisteDialogo());
    EXPECT_TRUE(p.Touch());

    p.v().SetBloqueoPregunta(2, 4, true);
    p.v().SetBloqueoPregunta(150, 1, true);
    EXPECT_TRUE(p.j->log().Contiene("ERROR: IDdiag o indicePregunta invalidos para desbloquear pregunta!"));
}

TEST(Dialogos, JumpsWinOverAnswersAndAReactionsNumberOverAGoto) {
    Partida p;
    p.v().ComienzaConversacion(3);
    p.Elige(1);
    p.Frames(16);
    EXPECT_EQ(p.Texto(), "Shall we go on?");
    p.h->advance(2490 + 50);
    EXPECT_EQ(p.d().IDdiagActual(), 4);
    EXPECT_EQ(p.Texto(), "The last word.");
    EXPECT_EQ(p.c->respuestaJugada, 0);
    // Conversation 4 ends on a line that keeps touch off.
    p.h->advance(2490 + 50);
    EXPECT_FALSE(p.d().ExisteDialogo());
    EXPECT_FALSE(p.Touch());
    EXPECT_EQ(p.c->respuestaJugada, 0);

    p.v().HabilitaTouchJuego(true);
    p.v().ComienzaConversacion(3);
    p.Elige(2);
    p.Frames(16);
    p.h->advance(2490 + 50);
    // The question's reaction gave 5, which opens with the landlady's line.
    EXPECT_EQ(p.d().IDdiagActual(), 5);
    EXPECT_EQ(p.Texto(), "You again!");
    EXPECT_EQ(p.d().bocadillos().AvatarVisible(), RutaAvatar(NPC::Casera));
    // An opening line yields to the first tap; skipping it does not make the next one quick.
    p.Frames(3);
    p.TapLibre();
    EXPECT_EQ(p.Texto(), "Yes, me again.");
    p.Frames(3);
    p.TapLibre();
    EXPECT_EQ(p.Texto(), "Yes, me again.");
    // Its after-reaction returns 4 instead of the line's goto 6.
    p.h->advance(2490);
    EXPECT_EQ(p.d().IDdiagActual(), 4);
}

TEST(Dialogos, WhatCannotBeShownEndsTheConversationAndGivesTouchBack) {
    Partida p;
    p.v().ComienzaConversacion(150);
    EXPECT_TRUE(
        p.j->log().Contiene("YQ_ERROR: no tengo ID de dialogo para mostrar o no has creado la conversacion "
                            "que se intenta mostrar"));
    EXPECT_TRUE(p.j->log().Contiene("refIDdiag: 150"));
    EXPECT_FALSE(p.d().ExisteDialogo());
    EXPECT_TRUE(p.Touch());
    // A talk that names no conversation at all.
    p.v().ComienzaConversacion(std::nullopt);
    EXPECT_TRUE(p.j->log().Contiene("refIDdiag: nil\tIDdiag: nil"));
    EXPECT_FALSE(p.d().ExisteDialogo());
    EXPECT_TRUE(p.Touch());
    // Later conversations are not dropped.
    p.v().ComienzaConversacion(6);
    // Two lines with no text are passed over; the third falls back to Spanish.
    EXPECT_TRUE(p.j->log().Contiene("ERROR: No tengo texto para mostrar!! (ConstruyeTexto)"));
    EXPECT_EQ(p.Texto(), "Solo en castellano.");
    EXPECT_FALSE(p.Touch());
    p.h->advance(2490 + 50);
    EXPECT_FALSE(p.d().ExisteDialogo());
    EXPECT_TRUE(p.Touch());
}

TEST(Dialogos, TheBackKeyClosesTheListAndEndsTheConversation) {
    Partida p;
    p.v().ComienzaConversacion(2);
    p.Frames(5);
    ASSERT_TRUE(p.d().IsPreguntasMostrandose());
    // Cancelling does nothing while the list waits.
    p.v().CancelaDialogoActual();
    EXPECT_TRUE(p.d().IsPreguntasMostrandose());
    p.h->key(plat::Key::Back);
    EXPECT_FALSE(p.d().IsPreguntasMostrandose());
    EXPECT_FALSE(p.d().ExisteDialogo());
    EXPECT_TRUE(p.Touch());

    // Cancelled during a line, it ends with touch left off.
    p.v().ComienzaConversacion(1);
    p.Frames(5);
    p.v().CancelaDialogoActual();
    EXPECT_FALSE(p.d().ExisteDialogo());
    EXPECT_FALSE(p.Bocadillo());
    EXPECT_FALSE(p.Touch());
}

TEST(Dialogos, APhoneConversationClosesThePhoneAndOneThatKeepsTheInventoryLeavesTouchOff) {
    Partida p;
    p.v().MuestraMovil();
    p.h->advance(1500);
    ASSERT_TRUE(p.j->movil().IsAbierto());
    p.v().ComienzaConversacion(1, std::monostate{}, false, true, false);
    // Near the bottom on a call, whatever the protagonist's height.
    EXPECT_FLOAT_EQ(p.Avatar(NPC::X)->y, H - 1.3f * H / 6);
    p.h->advance(3 * 2490 + 100);
    EXPECT_FALSE(p.d().ExisteDialogo());
    EXPECT_FALSE(p.j->movil().IsAbierto());

    p.h->advance(1000);
    p.v().HabilitaTouchJuego(true);
    p.v().ComienzaConversacion(1, std::monostate{}, false, false, true);
    p.h->advance(3 * 2490 + 100);
    EXPECT_FALSE(p.d().ExisteDialogo());
    EXPECT_FALSE(p.Touch());
    // The flag lasted for that conversation only.
    p.v().HabilitaTouchJuego(true);
    p.v().ComienzaConversacion(1);
    p.h->advance(3 * 2490 + 100);
    EXPECT_TRUE(p.Touch());
}

TEST(Dialogos, ATallListCanBeDraggedToItsLastQuestion) {
    Partida p;
    p.v().ComienzaConversacion(7);
    p.Frames(20);
    ASSERT_TRUE(p.d().lista().Desborda());
    EXPECT_TRUE(p.d().lista().FlechaAbajoVisible());
    ASSERT_TRUE(p.h->savePNG((p.datos / "lista_larga.png").string()));
    const auto items = p.d().lista().Items();
    const float y0 = items.front().y;
    p.h->touch(W / 2, y0, plat::Phase::Began);
    for (int i = 1; i <= 20; ++i) p.h->touch(W / 2, y0 - static_cast<float>(i) * 40, plat::Phase::Moved);
    p.h->touch(W / 2, y0 - 800, plat::Phase::Ended);
    p.h->advance(600);
    const auto ultimo = p.d().lista().Items().back();
    EXPECT_LT(ultimo.y + ultimo.alto / 2, H);
    EXPECT_EQ(ultimo.indice, 6);
    p.Elige(6);
    p.Frames(16);
    p.h->advance(p.d().bocadillos().tiempo().Get(ultimo.texto) + 50);
    EXPECT_FALSE(p.d().ExisteDialogo());
    EXPECT_TRUE(p.Touch());
}

TEST(Dialogos, RemarksStandBesideThePlayerOrUnderHisPortraitWithTheInventoryOpen) {
    Partida p;
    const AnclaPJ a = p.v().GetAnimActualPJ();
    p.v().MuestraTextoPJ(std::string("A remark."));
    auto b = *p.Bocadillo();
    EXPECT_FALSE(b.esDialogo);
    EXPECT_FALSE(b.isAvatar);
    EXPECT_FLOAT_EQ(b.y, a.y - a.contentHeight / 2);
    if (b.dir == -1)
        EXPECT_FLOAT_EQ(b.x, a.x + a.contentWidth / 2 + b.ancho / 2);
    else
        EXPECT_FLOAT_EQ(b.x, a.x - a.contentWidth / 2 - b.ancho / 2);
    p.h->advance(250 + 2490 + 100);
    EXPECT_FALSE(p.Bocadillo());

    p.v().MuestraInventario(true);
    p.h->advance(100);
    p.v().MuestraTextoPJ(std::string("Under my portrait."));
    p.h->advance(1300);
    ASSERT_TRUE(p.Bocadillo());
    EXPECT_TRUE(p.Bocadillo()->isAvatar);
    const auto x = *p.Avatar(NPC::X);
    EXPECT_FLOAT_EQ(x.x, W - x.ancho / 2);
    ASSERT_TRUE(p.h->savePNG((p.datos / "comentario_inventario.png").string()));
}

}  // namespace
}  // namespace aventura
