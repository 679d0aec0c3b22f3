// The logo and the main menu on a headless game: the fly-in, a new game with and without a
// saved one, continue, the language flags and the back key.
#include <gtest/gtest.h>

#include "app/pantallas_ayuda.h"

namespace aventura {
namespace {

using prueba::CarpetaTemporal;
using prueba::kBotonMenuMs;
using prueba::kMenuListoMs;
using prueba::Partida;
using Cual = MenuPrincipal::Cual;

std::string Etiqueta(const std::shared_ptr<plat::Group>& boton) {
    for (const auto& n : boton->children())
        if (auto* t = dynamic_cast<plat::Text*>(n.get())) return t->text();
    return {};
}

std::string Imagen(const std::shared_ptr<plat::Group>& boton) {
    return static_cast<plat::Image&>(*boton->children().front()).path;
}

TEST(PantallasMenu, TheLogoLeadsToAMenuThatFliesInAndOnlyThenTakesPresses) {
    CarpetaTemporal datos;
    Partida p(datos);
    auto& m = p.j->menu();
    p.h->advance(3000);
    p.Foto("logo");
    EXPECT_FALSE(m.ExisteMenuPrincipal());
    p.h->advance(4100);
    EXPECT_TRUE(m.ExisteMenuPrincipal());
    EXPECT_FALSE(m.IsMenuTouchHabilitado());
    // The back key while the menu is still coming in does nothing.
    p.h->key(plat::Key::Back);
    p.h->advance(kMenuListoMs - 7100);
    EXPECT_TRUE(m.ExisteMenuPrincipal());
    EXPECT_FALSE(p.j->ventanas().IsAbierto());
    ASSERT_TRUE(m.IsMenuTouchHabilitado());
    p.Foto("menu");

    // Labels from the general texts; with no game saved, continue is the disabled picture.
    EXPECT_EQ(Etiqueta(m.Boton(Cual::NuevaPartida)), "New game");
    EXPECT_EQ(Etiqueta(m.Boton(Cual::Opciones)), "Options");
    EXPECT_EQ(Imagen(m.Boton(Cual::Continuar)), "Menu/disabled.png");
    EXPECT_FLOAT_EQ(m.Boton(Cual::Continuar)->alpha, 0.75f);
    // The row stands under the new game button, and every button is on the screen.
    EXPECT_GT(m.Boton(Cual::Creditos)->y, m.Boton(Cual::NuevaPartida)->y);
    EXPECT_LT(m.Boton(Cual::Continuar)->x, m.Boton(Cual::Creditos)->x);
    EXPECT_LT(m.Boton(Cual::Creditos)->x, m.Boton(Cual::Opciones)->x);
    for (int i = 0; i < MenuPrincipal::kNumBotones; ++i) {
        const auto b = m.Boton(static_cast<Cual>(i))->contentBounds();
        EXPECT_GE(b.yMin, 0);
        EXPECT_LE(b.yMax, 720);
    }
    // The selected language's flag stands out.
    EXPECT_FLOAT_EQ(m.Bandera(1)->xScale, 1.3f);
    EXPECT_FLOAT_EQ(m.Bandera(2)->alpha, 0.6f);

    // The disabled continue button does nothing; the tap is still taken.
    p.Toca(m.Boton(Cual::Continuar));
    p.h->advance(kBotonMenuMs);
    EXPECT_TRUE(m.ExisteMenuPrincipal());
    EXPECT_TRUE(m.IsMenuTouchHabilitado());
}

TEST(PantallasMenu, NewGameWithoutASavedGameStartsAtOnce) {
    CarpetaTemporal datos;
    Partida p(datos);
    p.h->advance(kMenuListoMs);
    p.Toca(p.j->menu().Boton(Cual::NuevaPartida));
    // A second press during the first one's animation is ignored.
    p.h->advance(100);
    p.Toca(p.j->menu().Boton(Cual::Opciones));
    p.h->advance(kBotonMenuMs);
    EXPECT_FALSE(p.j->menu().ExisteMenuPrincipal());
    EXPECT_FALSE(p.j->ventanas().IsAbierto());
    EXPECT_FALSE(p.j->menu().fondo());
    EXPECT_TRUE(p.j->log().Contiene("INFO: lanzando INTRO"));
}

TEST(PantallasMenu, NewGameOverASavedGameAsksFirst) {
    struct Caso {
        bool si;
    };
    for (Caso c : {Caso{true}, Caso{false}}) {
        SCOPED_TRACE(c.si ? "yes" : "no");
        CarpetaTemporal datos;
        Partida p(datos);
        prueba::GuardaPartida(*p.j);
        p.h->advance(kMenuListoMs);
        auto& m = p.j->menu();
        auto& w = p.j->ventanas();
        EXPECT_EQ(Imagen(m.Boton(Cual::Continuar)), "Menu/boton.png");
        const auto fondo = m.fondo();
        p.Toca(m.Boton(Cual::NuevaPartida));
        p.h->advance(kBotonMenuMs + 600);
        ASSERT_EQ(w.TipoAbierta(), VentanasMenu::Tipo::NuevaPartida);
        EXPECT_EQ(w.TextoCaja(), "Start again and lose the saved game?");
        EXPECT_EQ(Etiqueta(w.BotonIzquierdo()), "Yes");
        // The background stays under the question.
        EXPECT_EQ(m.fondo(), fondo);
        if (c.si) p.Foto("pregunta_nueva_partida");
        p.Toca(c.si ? w.BotonIzquierdo() : w.BotonDerecho());
        // The press, the slide-out and the background's fade.
        p.h->advance(prueba::kPulsacionMs + 650 + 500 + 200);
        EXPECT_FALSE(w.IsAbierto());
        if (c.si) {
            // The save is wiped, the background and its music go, and the new game begins.
            EXPECT_TRUE(p.j->estado().IsPrimeraVezJuego());
            EXPECT_FALSE(m.ExisteMenuPrincipal());
            EXPECT_TRUE(fondo->removed());
            EXPECT_FALSE(m.fondo());
            EXPECT_TRUE(p.j->log().Contiene("INFO: lanzando INTRO"));
        } else {
            // The menu again, over the same background, which does not fade in again.
            EXPECT_FALSE(p.j->estado().IsPrimeraVezJuego());
            EXPECT_TRUE(m.ExisteMenuPrincipal());
            EXPECT_EQ(m.fondo(), fondo);
            EXPECT_FLOAT_EQ(fondo->alpha, 1);
            EXPECT_FALSE(p.j->log().Contiene("INFO: lanzando INTRO"));
        }
    }
}

TEST(PantallasMenu, ContinueResumesTheSavedScene) {
    CarpetaTemporal datos;
    Partida p(datos);
    prueba::GuardaPartida(*p.j, "Cocina");
    p.h->advance(kMenuListoMs);
    p.Toca(p.j->menu().Boton(Cual::Continuar));
    p.h->advance(kBotonMenuMs + 200);
    EXPECT_FALSE(p.j->menu().ExisteMenuPrincipal());
    EXPECT_FALSE(p.j->menu().fondo());
    EXPECT_EQ(p.j->motor().GetNombreEscenarioActual(), "Cocina");
    // The menu's music has been asked to stop.
    for (const auto& pista : p.j->sonidos().Pistas()) EXPECT_NE(pista.nombre, "menu" + GetExtAudio());
}

TEST(PantallasMenu, AFlagSavesItsLanguageAndRebuildsTheMenuOverTheSameBackground) {
    CarpetaTemporal datos;
    Partida p(datos);
    p.h->advance(kMenuListoMs);
    auto& m = p.j->menu();
    const auto fondo = m.fondo();
    const auto ingles = m.Bandera(1), espanyol = m.Bandera(2);
    // The selected flag does nothing.
    p.Toca(ingles);
    p.h->advance(100);
    EXPECT_TRUE(m.IsMenuTouchHabilitado());

    p.Toca(espanyol);
    p.h->advance(400 + 950 + 100);
    EXPECT_EQ(p.j->estado().GetIdioma(), Idioma::ES);
    EXPECT_EQ(p.j->verbos().GetIdiomaSeleccionado(), Idioma::ES);
    p.h->advance(1000 + 1375 + 100);
    ASSERT_TRUE(m.IsMenuTouchHabilitado());
    EXPECT_EQ(Etiqueta(m.Boton(Cual::NuevaPartida)), "Nueva partida");
    // Same background and flags; the music was not started again.
    EXPECT_EQ(m.fondo(), fondo);
    EXPECT_EQ(m.Bandera(2), espanyol);
    EXPECT_FLOAT_EQ(espanyol->xScale, 1.3f);
    EXPECT_FLOAT_EQ(ingles->alpha, 0.6f);
    EXPECT_TRUE(
        p.j->log().Contiene("La misma musica aun se esta reproduciendo, ignorando: menu" + GetExtAudio()));
}

TEST(PantallasMenu, TheQuitQuestionFromTheMenu) {
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "yes" : "no");
        CarpetaTemporal datos;
        Partida p(datos);
        p.h->advance(kMenuListoMs);
        auto& w = p.j->ventanas();
        const bool porTecla = !si;
        if (porTecla)
            p.h->key(plat::Key::Back);
        else
            p.Toca(p.j->menu().Boton(Cual::Salir));
        p.h->advance((porTecla ? 0 : prueba::kPulsacionMs) + 950 + 700);
        ASSERT_TRUE(w.IsAbierto());
        EXPECT_EQ(w.TextoCaja(), "Quit the game?");
        EXPECT_TRUE(p.j->menu().fondo());
        if (si) {
            p.Foto("pregunta_salir");
            p.Toca(w.BotonIzquierdo());
            p.h->advance(prueba::kPulsacionMs + 800);
            EXPECT_TRUE(p.h->platform().device->exitRequested());
            EXPECT_FALSE(p.j->estado().Abierta());
            EXPECT_TRUE(p.j->sonidos().Pistas().empty());
        } else {
            // The back key answers "No", and the menu comes back.
            p.h->key(plat::Key::Back);
            p.h->advance(prueba::kPulsacionMs + 800);
            EXPECT_FALSE(w.IsAbierto());
            EXPECT_TRUE(p.j->menu().ExisteMenuPrincipal());
            EXPECT_FALSE(p.h->platform().device->exitRequested());
        }
    }
}

}  // namespace
}  // namespace aventura
