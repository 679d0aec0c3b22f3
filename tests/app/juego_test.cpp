// Whole games on a headless host: start-up, a new game up to its first scene, every scene built
// and drawn at four screen sizes, a tap that walks the player under a following camera, and a
// game lost without shut-down and continued by the next one on the same save.
#include "app/juego.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/comic_ayuda.h"
#include "app/juego_ayuda.h"
#include "core/carpeta_temporal.h"
#include "platform/sdl/host.h"

namespace aventura {
namespace {

using prueba::Anfitrion;
using prueba::CarpetaTemporal;
using prueba::Entra;

constexpr double kLogoMs = 7000;
// The logo, the menu's background and title fading in, and its buttons flying in.
constexpr double kMenuListoMs = kLogoMs + 1000 + 1000 + 1375;
// A button's press animation and the menu's teardown, after which its action runs, with the
// frame steps that each of their tweens waits for.
constexpr double kBotonMenuMs = 500 + 950 + 150;

void Pulsa(plat::Host& h, const std::shared_ptr<plat::Group>& boton) {
    ASSERT_TRUE(boton);
    h.tap(boton->x, boton->y);
}

// The screen point of a walk node of the current scene.
PuntoPantalla Nodo(Juego& j, int fila, int columna) {
    return j.camara()
        .nodosActual()[static_cast<std::size_t>(fila - 1)][static_cast<std::size_t>(columna - 1)];
}

TEST(Juego, StartUpChoosesAndKeepsTheLanguageAndSilencesTheLog) {
    CarpetaTemporal datos;
    {
        auto h = Anfitrion(datos, prueba::RecursosConstruidos(), 1280, 720, "de");
        ASSERT_TRUE(h);
        Juego j(h->platform());
        EXPECT_EQ(j.idioma(), Idioma::GR);
        EXPECT_EQ(j.estado().GetIdioma(), Idioma::GR);
        EXPECT_TRUE(j.log().Contiene("INFO: Idioma del dispositivo detectado correctamente!"));
        if (!Constantes::DEBUG) {
            EXPECT_TRUE(j.log().Contiene("\nINFO: DESACTIVADOS MENSAJES POR CONSOLA\n"));
            EXPECT_FALSE(j.log().IsActivo());
        }
        EXPECT_EQ(j.motor().GetVelocidadTexto(), 70);
        EXPECT_EQ(j.dialogos().Velocidad(), 70);
        h->advance(kMenuListoMs + 100);
        EXPECT_TRUE(j.menu().ExisteMenuPrincipal());
        // No game saved yet: continue does nothing.
        Pulsa(*h, j.menu().BotonContinuar());
        h->advance(100);
        EXPECT_TRUE(j.menu().ExisteMenuPrincipal());
    }
    // The next start finds the saved language and ignores the device's.
    auto h = Anfitrion(datos, prueba::RecursosConstruidos(), 1280, 720, "fr");
    Juego j(h->platform());
    EXPECT_EQ(j.idioma(), Idioma::GR);
    EXPECT_TRUE(j.log().Contiene("INFO: Ya hay un idioma seleccionado, ignorando la deteccion de idioma"));
}

TEST(Juego, NewGameRunsTheIntroAndBuildsTheRoomWithItsFirstScript) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kMenuListoMs + 100);
    Pulsa(*h, j.menu().BotonNuevaPartida());
    h->advance(kBotonMenuMs + 150);
    EXPECT_FALSE(j.menu().ExisteMenuPrincipal());
    // The friend's contact exists from the start of the game, in the phone and in the save.
    ASSERT_EQ(j.movil().Contactos().size(), 1u);
    EXPECT_EQ(j.movil().Contactos()[0].IDnpc, IDs::COLEGA);
    ASSERT_EQ(j.estado().GetContactos().size(), 1u);
    EXPECT_EQ(j.estado().GetContactos()[0].IDdiag, 143);

    // Intro card (5 s), the first comic paged through by taps, its closing panels (0.5 s), the
    // room's title card (5 s).
    h->advance(5100);
    ASSERT_TRUE(j.comic().IsComicAbierto());
    EXPECT_EQ(j.comic().ComicActual(), 1);
    // The first comic's own track, looping, replaces the menu's, a second after it opens.
    h->advance(1000);
    ASSERT_FALSE(j.sonidos().Pistas().empty());
    EXPECT_EQ(j.sonidos().Pistas().back().nombre, "comic_musica" + GetExtAudio());
    EXPECT_FALSE(j.motor().nivelActual().cargado);
    ASSERT_TRUE(prueba::PasaComic(*h, j.comic()));
    h->advance(6000);
    EXPECT_EQ(j.motor().GetNombreEscenarioActual(), "Habitacion");
    EXPECT_TRUE(j.motor().nivelActual().cargado);
    // The comic's end stored script 149 for any scene; the room's build ran it, and it cleared
    // itself so that the next build does not show the first tutorial pages again.
    EXPECT_TRUE(j.log().Contiene("Combinacion OK"));
    EXPECT_FALSE(j.estado().GetCombCargaEscenario());
    EXPECT_TRUE(j.ventanas().IsVisibleBotonPausa());
    // The room is now the saved scene.
    auto pos = j.estado().GetPJEscenario(std::nullopt);
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->nombreEscenario, "Habitacion");
    EXPECT_FALSE(j.estado().IsPrimeraVezJuego());
}

struct Pantalla {
    int ancho, alto;
};

class TodasLasEscenas : public ::testing::TestWithParam<Pantalla> {};

TEST_P(TodasLasEscenas, EverySceneBuildsFillsTheScreenAndDraws) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos, prueba::RecursosConstruidos(), GetParam().ancho, GetParam().alto);
    ASSERT_TRUE(h);
    Juego j(h->platform());
    const float W = j.motor().constantes().anchoPantalla, H = j.motor().constantes().altoPantalla;
    // A screen wider than 16:9 is narrowed to it, so that every scene is wider than the screen.
    EXPECT_LE(W / H, 16.f / 9.f + 1e-3f);
    h->advance(kLogoMs + 100);
    j.menu().PreDestroy(nullptr, false, false);
    int construidas = 0;
    for (const auto& nombre : NombresEscenarios()) {
        SCOPED_TRACE(nombre);
        j.motor().CambiarNivel(nombre);
        h->advance(100);
        ASSERT_TRUE(j.motor().nivelActual().cargado);
        EXPECT_EQ(j.motor().GetNombreEscenarioActual(), nombre);
        const auto fondo = j.camara().fondo();
        ASSERT_TRUE(fondo);
        const auto b = fondo->contentBounds();
        EXPECT_LE(b.xMin, 0.5f);
        EXPECT_GE(b.xMax, W - 0.5f);
        EXPECT_NEAR(b.height(), H, 0.5f);
        EXPECT_TRUE(j.personaje().GetInstanciaProta());
        // Every catalogue entry became a live object: no entry stopped the build.
        const auto& cat = j.motor().nivelActual().objetos;
        EXPECT_EQ(j.objetos().Lista().size(), cat ? cat->size() : 0u);
        const auto png = datos / (nombre + ".png");
        ASSERT_TRUE(h->savePNG(png.string()));
        EXPECT_GT(std::filesystem::file_size(png), 1000u);
        ++construidas;
    }
    EXPECT_EQ(construidas, 30);
    EXPECT_FALSE(j.log().Contiene("ERROR!: tamanyo del objeto"));
    EXPECT_FALSE(j.log().Contiene("ERROR: objeto sin nombreImg"));
    EXPECT_FALSE(j.log().Contiene("ERROR: no existe el escenario"));
}

INSTANTIATE_TEST_SUITE_P(Pantallas, TodasLasEscenas,
                         ::testing::Values(Pantalla{1280, 720}, Pantalla{800, 480}, Pantalla{1024, 768},
                                           Pantalla{2400, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.ancho) + "x" + std::to_string(info.param.alto);
                         });

TEST(Juego, TapWalksThePlayerAndTheCameraFollows) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kLogoMs + 100);
    Entra(j, *h, "CalleGeneral");
    const auto inicio = j.personaje().getNodoActual();
    const float fondoAntes = j.camara().fondoX();
    // The node of the start row farthest from the player, on the screen's right side.
    const auto& rejilla = j.motor().nivelActual().pathNodes;
    const int columnas = static_cast<int>(rejilla[0].size());
    const int destino = inicio.columna <= columnas / 2 ? columnas : 1;
    const auto p = Nodo(j, inicio.fila, destino);
    const float xTap = std::clamp(p.x, 5.f, j.motor().constantes().anchoPantalla - 5.f);
    h->tap(xTap, p.y);
    h->advance(100);
    ASSERT_TRUE(j.personaje().getRutaActual());
    h->advance(20000);
    EXPECT_FALSE(j.personaje().getRutaActual());
    EXPECT_NE(j.personaje().getNodoActual(), inicio);
    EXPECT_NE(j.camara().fondoX(), fondoAntes);
    // Wherever the camera went, the player stands where the view puts him.
    const auto pj = j.personaje().GetInstanciaProta();
    const auto punto = Nodo(j, j.personaje().getNodoActual().fila, j.personaje().getNodoActual().columna);
    EXPECT_NEAR(pj->x, punto.x, 1.0f);
}

TEST(Juego, TappingAnExitWalksThePlayerOutToTheNextScene) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kLogoMs + 100);
    // Enter the street near its right-hand exit, so that the exit is on the screen.
    j.estado().SetNodosEscenarioPosPJ("CalleGeneral", {.x = 14, .y = 1}, std::nullopt, false);
    Entra(j, *h, "CalleGeneral");
    auto salida = j.verbos().GetObjetoEscenario(IDs::CONT_CALLE_PRINCIPAL);
    ASSERT_TRUE(salida);
    ASSERT_TRUE(salida->isContinuaEscenario);
    ASSERT_GT(salida->x(), 0);
    ASSERT_LT(salida->x(), 1280);
    h->tap(salida->x(), salida->y());
    // No menu: the exit becomes the player's goal at once and its arrow flashes.
    EXPECT_EQ(j.personaje().getObjetoActual(), salida);
    EXPECT_FLOAT_EQ(salida->flecha->alpha, 0.8f);
    EXPECT_FALSE(j.log().Contiene("PENDIENTE: menu de acciones"));
    h->advance(10000);
    EXPECT_EQ(j.motor().GetNombreEscenarioActual(), "EntradaBar");
    EXPECT_TRUE(j.motor().IsTouchJuegoHabilitado());
}

TEST(Juego, AGameLostWithoutShutDownContinuesOnTheNodeOfItsLastWalk) {
    CarpetaTemporal datos;
    NodoObj llegada;
    {
        auto h = Anfitrion(datos);
        auto j = std::make_unique<Juego>(h->platform());
        h->advance(kLogoMs + 100);
        Entra(*j, *h, "Rellano");
        const auto inicio = j->personaje().getNodoActual();
        const auto& rejilla = j->motor().nivelActual().pathNodes;
        const int columnas = static_cast<int>(rejilla[0].size());
        const int destino = inicio.columna <= columnas / 2 ? columnas - 1 : 2;
        const auto p = Nodo(*j, inicio.fila, destino);
        h->tap(std::clamp(p.x, 5.f, 1275.f), p.y);
        h->advance(20000);
        llegada = j->personaje().getNodoActual();
        ASSERT_NE(llegada, inicio);
        // Lost: no exit event, no closing of the save.
        j.reset();
    }
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kMenuListoMs + 100);
    ASSERT_TRUE(j.menu().ExisteMenuPrincipal());
    Pulsa(*h, j.menu().BotonContinuar());
    h->advance(kBotonMenuMs + 200);
    EXPECT_EQ(j.motor().GetNombreEscenarioActual(), "Rellano");
    EXPECT_EQ(j.personaje().getNodoActual(), llegada);
    // The cover hides the build and fades away over 2.5 s.
    ASSERT_TRUE(j.cubierta().Cubierta());
    h->advance(2600);
    EXPECT_FALSE(j.cubierta().Cubierta() && !j.cubierta().Cubierta()->removed());
}

TEST(Juego, TheBankDressesThePlayerAndTheCellHangsTheRope) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kLogoMs + 100);
    Entra(j, *h, "Banco");
    EXPECT_TRUE(j.personaje().isAtraco());
    j.motor().CambiarNivel("Celda");
    EXPECT_FALSE(j.personaje().isAtraco());
    EXPECT_TRUE(j.cuerda().IsActiva());
    j.motor().CambiarNivel("GuaridaMalotes");
    EXPECT_FALSE(j.cuerda().IsActiva());
}

TEST(Juego, OnlyWebAddressesAreOpened) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego::Opciones o;
    o.enlaces.tienda = "file:///etc/passwd";
    o.enlaces.social = "javascript:alert(1)";
    Juego j(h->platform(), o);
    EXPECT_FALSE(j.verbos().AbreEnlace(Enlace::Tienda));
    EXPECT_FALSE(j.verbos().AbreEnlace(Enlace::Social));
    EXPECT_TRUE(j.log().Contiene("ERROR: enlace rechazado, no es una direccion web: file:///etc/passwd"));
}

TEST(Juego, BackKeyOnTheMenuAsksToQuitAndExitClosesTheSave) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kMenuListoMs + 100);
    h->key(plat::Key::Back);
    h->advance(1000);
    EXPECT_TRUE(j.ventanas().IsAbierto());
    EXPECT_FALSE(j.menu().ExisteMenuPrincipal());
    // The background stays under the quit question.
    EXPECT_TRUE(j.menu().fondo());
    h->system(plat::SystemEventType::Exit);
    EXPECT_TRUE(j.log().Contiene("INFO: BBDD cerrada sin forzar"));
    EXPECT_FALSE(j.estado().Abierta());
}

}  // namespace
}  // namespace aventura
