// The windows over a running scene and over the menu: the pause button and the options window
// (audio switches, text speed saved by either way out), the quit question in game, tutorial
// pages, the rating question, a window over a conversation, and the credits screen and roll.
#include <gtest/gtest.h>

#include "app/pantallas_ayuda.h"

namespace aventura {
namespace {

using prueba::CarpetaTemporal;
using prueba::kMenuListoMs;
using prueba::kPulsacionMs;
using prueba::Partida;

// A window slides in over 500 ms; the options window's bottom button arrives at 750 ms.
constexpr double kOpcionesListaMs = 750 + 100;
// A press and the slide-out.
constexpr double kCierreMs = kPulsacionMs + 650 + 100;

// Moves the options slider to a value with a tap on its track, as a finger does.
void PonVelocidad(Partida& p, int valor) {
    const auto& s = p.j->ventanas().Deslizador();
    ASSERT_TRUE(s);
    float x, y;
    s->screenPosition(x, y);
    const float ancho =
        s->contentBounds().width() - s->contentBounds().height();  // without the handle's overhang
    const float px = x - ancho / 2 + ancho * static_cast<float>(valor) / 100.f;
    p.h->touch(px, y, plat::Phase::Began);
    p.h->touch(px, y, plat::Phase::Ended);
    p.h->advance(50);
}

TEST(PantallasVentanas, ThePauseButtonOpensTheOptionsWindowAndItsBottomButtonGivesThePlayBack) {
    CarpetaTemporal datos;
    Partida p(datos);
    p.h->advance(kMenuListoMs);
    p.Entra("Cocina");
    auto& w = p.j->ventanas();
    ASSERT_TRUE(w.IsVisibleBotonPausa());
    p.Toca(w.BotonPausa());
    p.h->advance(kOpcionesListaMs);
    ASSERT_TRUE(w.IsAbierto());
    EXPECT_FALSE(p.j->motor().IsTouchJuegoHabilitado());
    ASSERT_TRUE(w.BotonIzquierdo());  // the quit button, in game only
    EXPECT_EQ(w.SalidaSlider()->text(), "70%");
    EXPECT_TRUE(w.InterruptorEncendido(IDs::MUSIC));
    p.Foto("opciones_juego");
    // A second pause press opens nothing more.
    p.Toca(w.BotonPausa());
    p.h->advance(100);
    EXPECT_TRUE(w.IsAbierto());

    // The back key presses the bottom button, never the quit button.
    p.h->key(plat::Key::Back);
    p.h->advance(kCierreMs);
    EXPECT_FALSE(w.IsAbierto());
    EXPECT_FALSE(w.Grupo());
    EXPECT_TRUE(p.j->motor().IsTouchJuegoHabilitado());
    EXPECT_FALSE(p.j->ventanas().IsAbierto());
    EXPECT_EQ(p.j->motor().GetNombreEscenarioActual(), "Cocina");
    // Back in play, the back key opens the options window too.
    p.h->key(plat::Key::Back);
    p.h->advance(kOpcionesListaMs);
    EXPECT_TRUE(w.IsAbierto());
}

TEST(PantallasVentanas, TheAudioSwitchesApplyAndSaveAtOnceAndShowTheSavedState) {
    CarpetaTemporal datos;
    {
        Partida p(datos);
        p.h->advance(kMenuListoMs);
        p.Entra("Cocina");
        auto& w = p.j->ventanas();
        p.Toca(w.BotonPausa());
        p.h->advance(kOpcionesListaMs);
        p.Toca(w.Interruptor(IDs::MUSIC));
        p.h->advance(50);
        EXPECT_FALSE(w.InterruptorEncendido(IDs::MUSIC));
        EXPECT_TRUE(p.j->verbos().G_IsAudioMuted(IDs::MUSIC));
        EXPECT_FALSE(p.j->verbos().G_IsAudioMuted(IDs::FX));
        EXPECT_TRUE(p.j->estado().GetEstadoEvento(IDs::MUSIC, false));
        p.Toca(w.Interruptor(IDs::FX));
        p.Toca(w.Interruptor(IDs::FX));
        p.h->advance(50);
        EXPECT_TRUE(w.InterruptorEncendido(IDs::FX));
        EXPECT_FALSE(p.j->verbos().G_IsAudioMuted(IDs::FX));
        EXPECT_FALSE(p.j->estado().GetEstadoEvento(IDs::FX, true));
        p.h->advance(100);  // a frame commits the save
    }
    // The next run restores the settings, and the window opens showing them.
    Partida p(datos);
    EXPECT_TRUE(p.j->verbos().G_IsAudioMuted(IDs::MUSIC));
    p.h->advance(kMenuListoMs);
    p.Toca(p.j->menu().Boton(MenuPrincipal::Cual::Opciones));
    p.h->advance(prueba::kBotonMenuMs + kOpcionesListaMs);
    auto& w = p.j->ventanas();
    ASSERT_TRUE(w.IsAbierto());
    EXPECT_FALSE(w.BotonIzquierdo());  // no quit button over the menu
    EXPECT_FALSE(w.InterruptorEncendido(IDs::MUSIC));
    EXPECT_TRUE(w.InterruptorEncendido(IDs::FX));
    p.Foto("opciones_menu");
    // "Back to menu" rebuilds the menu.
    p.Toca(w.BotonAbajo());
    p.h->advance(kCierreMs);
    EXPECT_FALSE(w.IsAbierto());
    EXPECT_TRUE(p.j->menu().ExisteMenuPrincipal());
}

// Either way out of the options window saves and applies a speed set with the slider; leaving
// it unchanged saves nothing.
TEST(PantallasVentanas, TheTextSpeedIsSavedAndAppliedByEitherWayOut) {
    struct Caso {
        const char* nombre;
        bool porSalir;
        int valor;
    };
    for (Caso c :
         {Caso{"bottom button", false, 30}, Caso{"quit button", true, 100}, Caso{"unchanged", false, 70}}) {
        SCOPED_TRACE(c.nombre);
        CarpetaTemporal datos;
        {
            Partida p(datos);
            p.h->advance(kMenuListoMs);
            p.Entra("Cocina");
            auto& w = p.j->ventanas();
            p.Toca(w.BotonPausa());
            p.h->advance(kOpcionesListaMs);
            PonVelocidad(p, c.valor);
            EXPECT_EQ(p.j->verbos().GetVelocidadTexto(), c.valor);
            EXPECT_EQ(w.SalidaSlider()->text(), std::to_string(c.valor) + "%");
            // Memory only until the window is left.
            EXPECT_EQ(p.j->estado().GetValorTiempoTexto(), 70);
            p.j->log().Limpia();
            if (c.porSalir) {
                p.Toca(w.BotonIzquierdo());
                p.h->advance(kCierreMs + 800);
                // The quit question follows, in its in-game form: "No" returns to the game.
                ASSERT_TRUE(w.IsAbierto());
                EXPECT_EQ(w.TextoCaja(), "Quit the game?");
                p.Foto("pregunta_salir_juego");
                p.Toca(w.BotonDerecho());
                p.h->advance(kCierreMs);
                EXPECT_FALSE(w.IsAbierto());
                EXPECT_TRUE(p.j->motor().IsTouchJuegoHabilitado());
                EXPECT_FALSE(p.j->menu().ExisteMenuPrincipal());
            } else {
                p.Toca(w.BotonAbajo());
                p.h->advance(kCierreMs);
            }
            EXPECT_FALSE(w.IsAbierto());
            EXPECT_EQ(p.j->estado().GetValorTiempoTexto(), c.valor);
            EXPECT_EQ(p.j->dialogos().Velocidad(), c.valor);
            EXPECT_EQ(p.j->log().Contiene("INFO: Valor del tiempo del texto guardado en la BBDD"),
                      c.valor != 70);
            p.h->advance(100);
        }
        Partida p(datos);
        EXPECT_EQ(p.j->verbos().GetVelocidadTexto(), c.valor);
    }
}

TEST(PantallasVentanas, TutorialPagesFollowOneAnotherAndTheBackKeyWaitsForEachToArrive) {
    CarpetaTemporal datos;
    Partida p(datos);
    p.h->advance(kMenuListoMs);
    p.Entra("Cocina");
    auto& w = p.j->ventanas();
    p.j->verbos().MuestraTutorial({598, 599});
    EXPECT_TRUE(w.IsAbierto());
    EXPECT_FALSE(p.j->motor().IsTouchJuegoHabilitado());
    // A second window is dropped.
    p.j->verbos().ConfirmaSalirJuego();
    EXPECT_TRUE(p.j->log().Contiene("Ya existe una ventana abierta, ignorando..."));
    // During the 1250 ms delay and the slide-in, the back key and taps on "Ok" do nothing.
    p.h->advance(1000);
    p.h->key(plat::Key::Back);
    p.Toca(w.BotonDerecho());
    p.h->advance(1000);
    EXPECT_EQ(w.PaginaTutorial(), 1);
    EXPECT_EQ(w.TextoCaja(), "First page");
    p.Foto("tutorial");
    p.h->key(plat::Key::Back);
    p.h->advance(kPulsacionMs);
    EXPECT_EQ(w.PaginaTutorial(), 2);
    EXPECT_EQ(w.TextoCaja(), "Second page");
    EXPECT_TRUE(w.IsAbierto());
    p.Toca(w.BotonDerecho());
    p.h->advance(kCierreMs);
    EXPECT_FALSE(w.IsAbierto());
    EXPECT_TRUE(p.j->motor().IsTouchJuegoHabilitado());
}

TEST(PantallasVentanas, ProgressPagesShowOnlyBeforeTheIntroEndsAndForTheFirstPickUp) {
    CarpetaTemporal datos;
    Partida p(datos);
    p.h->advance(kMenuListoMs);
    p.Entra("Cocina");
    auto& w = p.j->ventanas();
    auto& v = p.j->verbos();
    // With two items already held, the first pick-up page is not for this one.
    v.CreaObjetoInventario(IDs::QUESO, "Inventario/queso.png", 1);
    v.CreaObjetoInventario(IDs::PLATOS_SUCIOS, "Inventario/platos.png", 1);
    ASSERT_EQ(v.GetNumeroDeObjetosInv(), 2);
    v.TutorialConObjetos(false, false);
    EXPECT_FALSE(w.IsAbierto());
    EXPECT_FALSE(v.GetEstadoEvento(IDs::EVENTO_PRIMER_OBJ_COGIDO));
    v.EliminaObjetoInv(IDs::PLATOS_SUCIOS);
    v.TutorialConObjetos(false, true);
    ASSERT_TRUE(w.IsAbierto());
    EXPECT_TRUE(v.GetEstadoEvento(IDs::EVENTO_PRIMER_OBJ_COGIDO));
    p.h->advance(1850);
    EXPECT_EQ(w.TextoCaja(), "Pick-up page");
    p.h->key(plat::Key::Back);
    p.h->advance(kPulsacionMs);
    EXPECT_EQ(w.TextoCaja(), "Second pick-up page");
    p.h->key(plat::Key::Back);
    p.h->advance(kCierreMs);
    EXPECT_FALSE(w.IsAbierto());
    // The first pick-up page never comes again.
    v.TutorialConObjetos(false, false);
    EXPECT_FALSE(w.IsAbierto());
    // Once the intro is over, no progress page shows.
    v.SetEvento(IDs::EVENTO_TERMINAR_INTRO, true);
    v.TutorialConObjetos(true, false);
    EXPECT_FALSE(w.IsAbierto());
}

TEST(PantallasVentanas, TheRatingQuestionComesAfterItsDelayAndTheBackKeyDeclinesIt) {
    CarpetaTemporal datos;
    Partida p(datos);
    p.h->advance(kMenuListoMs);
    p.j->verbos().SetEvento(IDs::EVENTO_PREGUNTA_VOTAR, true);
    p.Entra("PasilloTrabajo");
    auto& w = p.j->ventanas();
    ASSERT_EQ(w.TipoAbierta(), VentanasMenu::Tipo::Votar);
    EXPECT_FALSE(p.j->verbos().GetEstadoEvento(IDs::EVENTO_PREGUNTA_VOTAR, true));
    p.h->advance(1400);
    p.Foto("pregunta_votar");
    EXPECT_EQ(w.TextoCaja(), "Do you like the game? Rate it!");
    p.Toca(w.BotonIzquierdo());
    p.h->advance(kCierreMs);
    EXPECT_FALSE(w.IsAbierto());
    EXPECT_TRUE(p.j->motor().IsTouchJuegoHabilitado());
    ASSERT_EQ(p.h->openedURLs().size(), 1u);

    // The next time, the back key during the delay answers with the second button.
    p.j->verbos().SetEvento(IDs::EVENTO_PREGUNTA_VOTAR, true);
    p.j->motor().CambiarNivel("PasilloTrabajo");
    p.h->advance(300);
    ASSERT_TRUE(w.IsAbierto());
    p.h->key(plat::Key::Back);
    p.h->advance(kCierreMs + 1000);
    EXPECT_FALSE(w.IsAbierto());
    EXPECT_EQ(p.h->openedURLs().size(), 1u);
    EXPECT_TRUE(p.j->motor().IsTouchJuegoHabilitado());
}

TEST(PantallasVentanas, TheCreditsScreenScrollsByDragAndItsBackButtonReturnsToTheMenu) {
    CarpetaTemporal datos;
    Partida p(datos, 800, 480);
    p.h->advance(kMenuListoMs);
    auto& m = p.j->menu();
    const auto fondo = m.fondo();
    p.Toca(m.Boton(MenuPrincipal::Cual::Creditos));
    p.h->advance(prueba::kBotonMenuMs + 800);
    auto& w = p.j->ventanas();
    ASSERT_TRUE(w.IsAbierto());
    ASSERT_TRUE(w.VistaCreditos());
    EXPECT_FALSE(w.ExisteBotonContinuar());
    p.Foto("creditos");
    // Black lines; the block is taller than the screen, so a drag scrolls it.
    const auto& bloque = w.VistaCreditos()->content().children().back();
    auto* primera = dynamic_cast<plat::Text*>(static_cast<plat::Group&>(*bloque).children().front().get());
    ASSERT_TRUE(primera);
    EXPECT_EQ(primera->text(), "Direction");
    EXPECT_EQ(primera->color.r, 0);
    ASSERT_GT(w.VistaCreditos()->maxScroll(), 0);
    p.h->touch(400, 400, plat::Phase::Began);
    p.h->touch(400, 300, plat::Phase::Moved);
    p.h->touch(400, 200, plat::Phase::Ended);
    p.h->advance(50);
    EXPECT_GT(w.VistaCreditos()->scrollY(), 50);
    EXPECT_TRUE(w.IsAbierto());
    p.h->key(plat::Key::Back);
    p.h->advance(kPulsacionMs + 600 + 100);
    EXPECT_FALSE(w.IsAbierto());
    EXPECT_TRUE(m.ExisteMenuPrincipal());
    EXPECT_EQ(m.fondo(), fondo);
}

TEST(PantallasVentanas, TheCreditsRollTakesItsTimeAndEndsInTheMenuWithContinue) {
    for (int alto : {480, 720}) {
        SCOPED_TRACE(alto);
        CarpetaTemporal datos;
        Partida p(datos, alto * 16 / 9, alto);
        prueba::GuardaPartida(*p.j);
        p.h->advance(kMenuListoMs);
        p.Entra("Cocina");
        p.j->verbos().IniciaCreditosAutomaticos();
        const auto rodillo = p.j->creditos().Rodillo();
        ASSERT_TRUE(rodillo);
        EXPECT_EQ(dynamic_cast<plat::Text&>(*rodillo->children().front()).color.r, 255);
        const double subida = 12000.0 * alto / 480;
        p.h->advance(1500 + subida - 200);
        EXPECT_FALSE(p.j->menu().ExisteMenuPrincipal());
        EXPECT_LT(rodillo->contentBounds().yMax, alto * 0.1f);
        p.h->advance(300);
        EXPECT_TRUE(rodillo->removed());
        EXPECT_TRUE(p.j->menu().ExisteMenuPrincipal());
        p.h->advance(1000 + 1000 + 1375 + 100);
        EXPECT_TRUE(p.j->menu().IsMenuTouchHabilitado());
        EXPECT_EQ(static_cast<plat::Image&>(*p.j->menu().BotonContinuar()->children().front()).path,
                  "Menu/boton.png");
    }
}

TEST(PantallasVentanas, AWindowOverAConversationLeavesTouchToTheConversation) {
    CarpetaTemporal datos;
    Partida p(datos, 1280, 720, true);
    p.h->advance(kMenuListoMs);
    p.Entra("Habitacion");
    p.j->verbos().ComienzaConversacion(143);
    p.h->advance(100);
    ASSERT_TRUE(p.j->dialogos().ExisteDialogo());
    auto& w = p.j->ventanas();
    w.VentanaConfirmar(true, nullptr, true, false);
    p.h->advance(700);
    p.Toca(w.BotonDerecho());
    p.h->advance(kCierreMs);
    EXPECT_FALSE(w.IsAbierto());
    EXPECT_TRUE(p.j->dialogos().ExisteDialogo());
    EXPECT_FALSE(p.j->motor().IsTouchJuegoHabilitado());
}

}  // namespace
}  // namespace aventura
