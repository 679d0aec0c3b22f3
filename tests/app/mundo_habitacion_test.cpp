// Whole games in the room, played with taps and drags on a headless host: an object's menu and
// its icons, the inventory pulled open by its handle, a drag onto the scene, and the items
// coming back after the game is lost and started again. Screenshots of the menu and the open
// inventory are kept beside the test program for a look by eye.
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

class Sala {
  public:
    explicit Sala(const CarpetaTemporal& datos, const CarpetaTemporal& recursos) {
        std::filesystem::create_directories(recursos / "Textos");
        recursos.Escribe(
            "Textos/EN_textosPJ.tsv",
            "4\tComputer\n46\tBin\n47\tIt won't budge.\n48\tMy old computer.\n49\tNot now.\n"
            "50\tToo heavy.\n470\tNo.\n471\tNope.\n472\tNo way.\n473\tNever.\n474\tHardly.\n"
            "475\tNot that.\n511\tUse \n512\t with \n201\tPot\n202\tCable\n203\tTequila\n"
            "52\tPhone\n205\tCard\n317\tGot her number.\n301\tA key.\n302\tA rope.\n303\tA bottle.\n");
        plat::HostOptions o;
        o.headless = true;
        o.silent = true;
        o.seed = 5;
        o.language = "en";
        o.dataFolder = datos.str();
        o.resourceFolder = recursos.str() + "/";
        h = plat::newHost(o);
        j = std::make_unique<Juego>(h->platform());
        h->advance(8000);
        if (j->menu().ExisteMenuPrincipal()) j->menu().PreDestroy(nullptr, false, false);
        h->advance(1000);
        j->motor().CambiarNivel("Habitacion");
        h->advance(500);
    }
    ~Sala() {
        j.reset();
        h.reset();
    }

    void Toca(const ObjetoPtr& o) { h->tap(o->x(), o->y()); }
    // Taps the icon of an action kind once the menu has popped in, and lets its press end.
    void Icono(INF_OBJ tipo) {
        h->advance(MenuContextual::kMsPopIn + 50);
        for (const auto& i : j->contextual().Iconos()) {
            if (i.accion.accion != tipo) continue;
            float x = 0, y = 0;
            i.imagen->screenPosition(x, y);
            h->touch(x, y, plat::Phase::Began);
            h->touch(x, y, plat::Phase::Ended);
            h->tap(x, y);
            h->advance(600);
            return;
        }
        ADD_FAILURE() << "no icon of kind " << static_cast<int>(tipo);
    }
    std::string Comentario() {
        const auto b = j->dialogos().bocadillos().Bocadillo();
        return b ? b->texto : std::string();
    }
    void Arrastra(float x0, float y0, const std::vector<std::pair<float, float>>& puntos) {
        h->touch(x0, y0, plat::Phase::Began);
        for (const auto& [x, y] : puntos) {
            h->advance(50);
            h->touch(x, y, plat::Phase::Moved);
        }
        h->touch(puntos.back().first, puntos.back().second, plat::Phase::Ended);
    }
    void AbrePorElAsa() {
        float x = 0, y = 0;
        j->inventario().Asa()->screenPosition(x, y);
        Arrastra(x, y, {{x + j->inventario().AnchoFondo() / 3, y}});
        h->advance(1100);
    }
    void Foto(const std::string& nombre) {
        const auto carpeta = std::filesystem::path(AVENTURA_BUILD_DIR) / "capturas";
        std::filesystem::create_directories(carpeta);
        EXPECT_TRUE(h->savePNG((carpeta / (nombre + ".png")).string()));
    }

    std::unique_ptr<plat::Host> h;
    std::unique_ptr<Juego> j;
};

TEST(MundoHabitacion, AnObjectsMenuLooksAtOnceAndWalksForItsOtherActions) {
    CarpetaTemporal datos, recursos;
    Sala s(datos, recursos);
    ASSERT_TRUE(s.j->motor().nivelActual().cargado);
    auto pc = s.j->objetos().GetObjeto(IDs::PC_MAX);
    ASSERT_TRUE(pc);
    s.Toca(pc);
    ASSERT_TRUE(s.j->contextual().HayMenu());
    EXPECT_EQ(s.j->contextual().TextoEtiqueta(), "Computer");
    EXPECT_EQ(s.j->contextual().Iconos().size(), 3u);
    s.h->advance(500);
    s.Foto("mundo_menu_ordenador");

    const NodoObj antes = s.j->personaje().getNodoActual();
    s.Icono(INF_OBJ::MIRAR);
    EXPECT_EQ(s.Comentario(), "My old computer.");
    EXPECT_EQ(s.j->personaje().getNodoActual(), antes);
    EXPECT_FALSE(s.j->personaje().getRutaActual());
    s.h->advance(MenuContextual::kMsCierre);
    EXPECT_FALSE(s.j->contextual().HayMenu());

    // The bin's take is refused, and said only once he stands at it.
    auto papelera = s.j->objetos().GetObjeto(IDs::PAPELERA);
    s.h->advance(3000);
    s.Toca(papelera);
    s.Icono(INF_OBJ::COGER);
    EXPECT_TRUE(s.j->personaje().getRutaActual() || s.j->personaje().IsAnimEnMarcha());
    EXPECT_NE(s.Comentario(), "It won't budge.");
    // The remark comes once he has got there.
    for (int i = 0; i < 100 && s.Comentario() != "It won't budge."; ++i) s.h->advance(100);
    EXPECT_EQ(s.Comentario(), "It won't budge.");
    EXPECT_EQ(s.j->personaje().getNodoActual(), papelera->nodo);
    EXPECT_FALSE(s.j->inventario().ExisteObjetoInventario(IDs::PAPELERA));
}

TEST(MundoHabitacion, TheInventoryOpensByItsHandleTakesDragsAndComesBackAfterARestart) {
    CarpetaTemporal datos, recursos;
    {
        Sala s(datos, recursos);
        // Three items handed over by scripts.
        s.j->verbos().CreaObjetoInventario(IDs::OLLA, "Inventario/olla.png", 201, {}, {}, 301);
        s.j->verbos().CreaObjetoInventario(IDs::CABLE, "Inventario/cable.png", 202, {}, {}, 302);
        s.j->verbos().CreaObjetoInventario(IDs::TEQUILA, "Inventario/tequila.png", 203, {}, {}, 303);
        s.h->advance(3000);
        s.AbrePorElAsa();
        ASSERT_TRUE(s.j->inventario().IsInventarioAbierto());
        s.Foto("mundo_inventario_abierto");

        // The cable, dragged out past the panel's edge onto the bin, which takes nothing.
        float x = 0, y = 0;
        s.j->inventario().Busca(IDs::CABLE)->imagen->screenPosition(x, y);
        auto papelera = s.j->objetos().GetObjeto(IDs::PAPELERA);
        s.Arrastra(x, y,
                   {{x + 40, y}, {s.j->inventario().AnchoFondo() + 30, y}, {papelera->x(), papelera->y()}});
        EXPECT_FALSE(s.j->inventario().IsInventarioAbierto());
        const std::string dicho = s.Comentario();
        EXPECT_TRUE(dicho == "No." || dicho == "Nope." || dicho == "No way." || dicho == "Never." ||
                    dicho == "Hardly." || dicho == "Not that.")
            << dicho;
        s.h->advance(1000);
        // Lost without a shut-down, a moment later.
        s.h->advance(200);
    }
    Sala s(datos, recursos);
    auto& inv = s.j->inventario();
    ASSERT_EQ(inv.GetNumeroDeObjetos(), 3);
    EXPECT_EQ(inv.EnHueco(1, 1)->obj->ID, IDs::OLLA);
    EXPECT_EQ(inv.EnHueco(1, 2)->obj->ID, IDs::CABLE);
    EXPECT_EQ(inv.EnHueco(1, 3)->obj->ID, IDs::TEQUILA);
    EXPECT_EQ(inv.EnHueco(1, 1)->obj->nombre, "Pot");
    // An item's look is said at once from its own menu.
    s.AbrePorElAsa();
    float x = 0, y = 0;
    inv.EnHueco(1, 3)->imagen->screenPosition(x, y);
    s.h->touch(x, y, plat::Phase::Began);
    s.h->touch(x, y, plat::Phase::Ended);
    s.h->tap(x, y);
    ASSERT_TRUE(s.j->contextual().HayMenu());
    s.h->advance(500);
    s.Foto("mundo_menu_objeto_inventario");
    s.Icono(INF_OBJ::MIRAR);
    EXPECT_EQ(s.Comentario(), "A bottle.");
    EXPECT_TRUE(inv.IsInventarioAbierto());
}

TEST(MundoHabitacion, ACardDroppedOnThePhoneWalksThereAndRunsItsScriptOnArrival) {
    CarpetaTemporal datos, recursos;
    Sala s(datos, recursos);
    s.j->verbos().CreaObjetoInventario(IDs::TARJETA_VISITA, "Inventario/tarjeta.png", 205, {}, {}, 301);
    s.h->advance(3000);
    s.AbrePorElAsa();
    float x = 0, y = 0;
    s.j->inventario().Busca(IDs::TARJETA_VISITA)->imagen->screenPosition(x, y);
    auto movil = s.j->objetos().GetObjeto(IDs::MOVIL);
    ASSERT_TRUE(movil);
    const float fuera = s.j->inventario().AnchoFondo() + 30;
    s.h->touch(x, y, plat::Phase::Began);
    s.h->advance(50);
    s.h->touch(fuera, y, plat::Phase::Moved);
    s.h->advance(50);
    s.h->touch(movil->x(), movil->y(), plat::Phase::Moved);
    EXPECT_EQ(s.j->contextual().TextoEtiqueta(), "Use card with phone");
    s.h->advance(500);
    s.Foto("mundo_arrastre_tarjeta");
    s.h->touch(movil->x(), movil->y(), plat::Phase::Ended);
    EXPECT_EQ(s.j->personaje().getObjetoActual(), movil);
    EXPECT_TRUE(s.j->inventario().ExisteObjetoInventario(IDs::TARJETA_VISITA));
    for (int i = 0; i < 150 && s.j->inventario().ExisteObjetoInventario(IDs::TARJETA_VISITA); ++i)
        s.h->advance(100);
    // On arrival the card's script ran: the card is gone and the landlady's number is saved.
    EXPECT_EQ(s.j->personaje().getNodoActual(), movil->nodo);
    EXPECT_FALSE(s.j->inventario().ExisteObjetoInventario(IDs::TARJETA_VISITA));
    bool vieja = false;
    for (const auto& c : s.j->estado().GetContactos()) vieja = vieja || c.IDnpc == IDs::VIEJA;
    EXPECT_TRUE(vieja);
}

}  // namespace
}  // namespace aventura
