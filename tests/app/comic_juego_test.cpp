// Comics in whole games on a headless host: the opening comic of a new game paged through by
// taps into the room, a comic over a scene with the back key and its end function, and the
// story's last comic, which loads no scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/comic_ayuda.h"
#include "app/juego.h"
#include "app/juego_ayuda.h"
#include "core/carpeta_temporal.h"
#include "platform/sdl/host.h"

namespace aventura {
namespace {

using prueba::Anfitrion;
using prueba::CarpetaTemporal;
using prueba::Entra;

constexpr double kLogoMs = 7000;

std::string Captura(const std::string& nombre) {
    const auto carpeta = std::filesystem::path(AVENTURA_BUILD_DIR) / "capturas";
    std::filesystem::create_directories(carpeta);
    return (carpeta / nombre).string();
}

TEST(ComicJuego, NewGameOpensTheFirstComicOverBlackAndPagesIntoTheRoom) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kLogoMs + 100);
    j.menu().PreDestroy(nullptr, false, false);
    j.verbos().IniciarCapituloNuevo();
    h->advance(5100);
    auto& c = j.comic();
    ASSERT_TRUE(c.IsComicAbierto());
    EXPECT_EQ(c.ComicActual(), 1);
    // From black: the first bubble comes 1500 ms after the vignette.
    h->advance(1500);
    ASSERT_TRUE(c.Bocadillo());
    EXPECT_EQ(c.Bocadillo()->numVinyeta, 1);
    h->advance(300);
    EXPECT_TRUE(h->savePNG(Captura("comic_vinyeta.png")));
    EXPECT_FALSE(j.motor().IsTouchJuegoHabilitado());

    ASSERT_TRUE(prueba::PasaComic(*h, c));
    h->advance(6000);
    EXPECT_EQ(j.motor().GetNombreEscenarioActual(), "Habitacion");
    EXPECT_TRUE(j.motor().nivelActual().cargado);
    EXPECT_EQ(h->platform().stage.root().children().end(),
              std::find_if(h->platform().stage.root().children().begin(),
                           h->platform().stage.root().children().end(),
                           [](const auto& n) { return n->name == "vinyeta" || n->name == "bocadillo"; }));
}

TEST(ComicJuego, ComicOverASceneTearsItDownPagesBackWithTheBackKeyAndEndsInItsScene) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kLogoMs + 100);
    Entra(j, *h, "Bar");
    ASSERT_TRUE(j.motor().nivelActual().cargado);
    bool terminado = false;
    std::string escenaAlTerminar;
    j.verbos().LanzaComic(
        4, OpcionesMusica{.reproduceMusica = "comic_musica", .stopMusica = "bar_filtro", .loop = -1}, [&] {
            terminado = true;
            escenaAlTerminar = j.motor().GetNombreEscenarioActual();
        });
    auto& c = j.comic();
    h->advance(1600);
    // The scene has faded out and been torn down under the comic; its name stays.
    EXPECT_FALSE(j.motor().nivelActual().cargado);
    EXPECT_EQ(j.motor().GetNombreEscenarioActual(), "Bar");
    h->advance(1500);
    ASSERT_TRUE(c.Bocadillo());
    h->advance(300);
    EXPECT_TRUE(h->savePNG(Captura("comic_bocadillo_con_cola.png")));

    // The back key while a bubble shows does nothing.
    h->key(plat::Key::Back);
    h->advance(100);
    EXPECT_EQ(c.VinyetaActual(), 1);
    // Page to vignette 2 and through its bubbles; then the back key pages back.
    while (c.Bocadillo()) {
        h->advance(1100);
        h->tap(5, 5);
    }
    h->advance(1100);
    h->tap(c.BotonNext()->x, c.BotonNext()->y);
    h->advance(1100);
    EXPECT_EQ(c.VinyetaActual(), 2);
    while (c.Bocadillo()) {
        h->advance(1100);
        h->tap(5, 5);
    }
    h->advance(500);  // the previous arrow is still fading in
    EXPECT_FALSE(c.IsBotonPrevVisible());
    h->key(plat::Key::Back);
    h->advance(100);
    EXPECT_EQ(c.VinyetaActual(), 2);
    h->advance(600);
    ASSERT_TRUE(c.IsBotonPrevVisible());
    h->key(plat::Key::Back);
    h->advance(1100);
    EXPECT_EQ(c.VinyetaActual(), 1);

    ASSERT_TRUE(prueba::PasaComic(*h, c));
    EXPECT_TRUE(terminado);
    // The end function ran when the panels closed, before the bank was built.
    EXPECT_EQ(escenaAlTerminar, "Bar");
    h->advance(1000);
    EXPECT_EQ(j.motor().GetNombreEscenarioActual(), "Banco");
    EXPECT_TRUE(j.motor().nivelActual().cargado);
}

TEST(ComicJuego, TheLastComicClosesItselfAndLoadsNoScene) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kLogoMs + 100);
    Entra(j, *h, "Cine");
    int fin = 0;
    j.verbos().LanzaComic(11, std::nullopt, [&] { ++fin; });
    ASSERT_TRUE(prueba::PasaComic(*h, j.comic()));
    EXPECT_EQ(fin, 1);
    EXPECT_FALSE(j.motor().IsTouchJuegoHabilitado());
    EXPECT_EQ(j.motor().GetNombreEscenarioActual(), "Cine");
    EXPECT_FALSE(j.motor().nivelActual().cargado);
}

}  // namespace
}  // namespace aventura
