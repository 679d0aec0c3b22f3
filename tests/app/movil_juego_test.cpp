// The phone in whole games on a headless host, driven by taps and the back key: it opens over
// a scene, switches tabs, calls a contact and closes when the call ends, gives touch back,
// keeps one contact per person in the save, and reveals hints.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/juego.h"
#include "app/juego_ayuda.h"
#include "core/carpeta_temporal.h"
#include "platform/sdl/host.h"

namespace aventura {
namespace {

using prueba::Anfitrion;
using prueba::CarpetaTemporal;
using prueba::Entra;
using Pestanya = MovilPantalla::Pestanya;

constexpr double kLogoMs = 7000;

std::string Captura(const std::string& nombre) {
    const auto carpeta = std::filesystem::path(AVENTURA_BUILD_DIR) / "capturas";
    std::filesystem::create_directories(carpeta);
    return (carpeta / nombre).string();
}

void Toca(plat::Host& h, const std::shared_ptr<plat::Node>& n) {
    ASSERT_TRUE(n);
    const auto b = n->contentBounds();
    h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
}

void TocaPestanya(plat::Host& h, Juego& j, Pestanya p) {
    Toca(h, j.movil().BotonesPestanya()[static_cast<std::size_t>(p)]);
}

TEST(MovilJuego, OpensSwitchesTabsCallsTheFriendAndClosesGivingTouchBack) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kLogoMs + 100);
    Entra(j, *h, "Rellano");
    j.verbos().CreaContactoMovil(j.verbos().Texto(99), IDs::COLEGA, 143);
    j.verbos().CreaContactoMovil(j.verbos().Texto(69), IDs::VIEJA, 4);
    ASSERT_TRUE(j.motor().IsTouchJuegoHabilitado());

    j.verbos().MuestraMovil();
    EXPECT_FALSE(j.motor().IsTouchJuegoHabilitado());
    // The back key during the opening zoom does nothing.
    h->key(plat::Key::Back);
    h->advance(600);
    ASSERT_TRUE(j.movil().IsAbierto());
    EXPECT_TRUE(h->savePNG(Captura("movil_reloj.png")));

    TocaPestanya(*h, j, Pestanya::Pistas);
    h->advance(600);
    EXPECT_EQ(j.movil().PestanyaActual(), Pestanya::Pistas);
    EXPECT_TRUE(h->savePNG(Captura("movil_pistas.png")));
    TocaPestanya(*h, j, Pestanya::Camara);
    h->advance(600);
    EXPECT_EQ(j.movil().PestanyaActual(), Pestanya::Camara);
    EXPECT_TRUE(h->savePNG(Captura("movil_camara.png")));
    TocaPestanya(*h, j, Pestanya::Contactos);
    h->advance(600);
    EXPECT_EQ(j.movil().PestanyaActual(), Pestanya::Contactos);
    ASSERT_EQ(j.movil().FilasContactos().size(), 2u);
    EXPECT_TRUE(h->savePNG(Captura("movil_contactos.png")));

    // The friend is called: the call screen zooms in, the counter runs, his conversation plays.
    Toca(*h, j.movil().FilasContactos()[0]);
    EXPECT_TRUE(j.movil().IsEnLlamada());
    h->advance(450);
    ASSERT_TRUE(j.movil().PantallaLlamada());
    ASSERT_TRUE(j.movil().Contador());
    EXPECT_EQ(j.movil().Contador()->text(), "00:00");
    EXPECT_TRUE(h->savePNG(Captura("movil_llamada.png")));
    // The taps of the other controls go nowhere during the call.
    TocaPestanya(*h, j, Pestanya::Pistas);
    EXPECT_EQ(j.movil().PestanyaActual(), Pestanya::Contactos);
    // The phone closes when the conversation ends; tap its lines away as a player would.
    for (int i = 0; i < 300 && j.movil().IsAbierto(); ++i) {
        h->advance(1100);
        h->tap(640, 100);
    }
    EXPECT_FALSE(j.movil().IsAbierto());
    EXPECT_FALSE(j.movil().PantallaLlamada());
    // The friend's first call may end on the phone's tutorial pages, which give touch back when
    // they are pressed away; otherwise the phone gives it back itself.
    for (int i = 0; i < 50 && !j.motor().IsTouchJuegoHabilitado(); ++i) {
        h->advance(600);
        if (j.ventanas().IsAbierto() && j.ventanas().BotonDerecho()) Toca(*h, j.ventanas().BotonDerecho());
    }
    h->advance(600);
    EXPECT_TRUE(j.motor().IsTouchJuegoHabilitado());
}

TEST(MovilJuego, TheBackKeyClosesThePhoneAndContactsStayOnePerPersonInTheSave) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kLogoMs + 100);
    Entra(j, *h, "CalleGeneral");
    j.verbos().CreaContactoMovil("Colega", IDs::COLEGA, 143);
    j.verbos().CreaContactoMovil("Casera", IDs::VIEJA, 4);
    j.verbos().CreaContactoMovil("Colega", IDs::COLEGA, 200);
    ASSERT_EQ(j.movil().Contactos().size(), 2u);
    EXPECT_EQ(j.movil().Contactos()[0].IDdiag, 200);
    const auto guardados = j.estado().GetContactos();
    ASSERT_EQ(guardados.size(), 2u);
    EXPECT_EQ(guardados[0].IDnpc, IDs::COLEGA);
    EXPECT_EQ(guardados[0].IDdiag, 200);

    j.verbos().MuestraMovil();
    h->advance(600);
    h->key(plat::Key::Back);
    EXPECT_TRUE(j.movil().IsEnAnim());
    h->advance(600);
    EXPECT_FALSE(j.movil().IsAbierto());
    EXPECT_TRUE(j.motor().IsTouchJuegoHabilitado());
}

TEST(MovilJuego, TheHintButtonRevealsTheNextHint) {
    CarpetaTemporal datos;
    auto h = Anfitrion(datos);
    Juego j(h->platform());
    h->advance(kLogoMs + 100);
    Entra(j, *h, "CalleGeneral");
    j.verbos().MuestraMovil();
    h->advance(600);
    EXPECT_EQ(j.movil().SinPistas()->alpha, 1);
    TocaPestanya(*h, j, Pestanya::Pistas);
    h->advance(600);
    const int antes = j.estado().GetPistas().pistaActual;
    Toca(*h, j.movil().BotonProxPista());
    EXPECT_EQ(j.movil().SinPistas()->alpha, 0);
    EXPECT_EQ(j.movil().LineasPistas()[0]->alpha, 1);
    EXPECT_EQ(j.movil().LineasPistas()[0]->text().rfind("- ", 0), 0u);
    EXPECT_EQ(j.movil().LineasPistas()[1]->alpha, 0);
    // The hint was revealed and saved.
    EXPECT_EQ(j.estado().GetPistas().pistaActual, antes + 1);
    // Reopened, the phone lists it again.
    j.movil().Destroy();
    j.verbos().MuestraMovil();
    h->advance(600);
    EXPECT_EQ(j.movil().SinPistas()->alpha, 0);
    EXPECT_EQ(j.movil().LineasPistas()[0]->alpha, 1);
    TocaPestanya(*h, j, Pestanya::Pistas);
    h->advance(600);
    h->advance(300);
    EXPECT_TRUE(h->savePNG(Captura("movil_pista_revelada.png")));
}

}  // namespace
}  // namespace aventura
