// The action menu: what a tap opens, what each kind of icon does, where the menu stands near
// the screen's edges, and a press made while the player is still busy with an action.
#include "world/contextual.h"

#include <gtest/gtest.h>

#include "world/objetos_mundo.h"

namespace aventura {
namespace {

using prueba::CarpetaTemporal;
using prueba::Cosa;
using prueba::Mundo;

// The open menu's box once its pop-in has ended.
plat::Bounds CajaMenu(Mundo& m) {
    // The box is still changing size during the pop-in, so the clock first runs 10 ms past its
    // end. Each call moves the clock on again, even when the same menu is measured twice.
    m.b.Avanza(MenuContextual::kMsPopIn + 10);
    return m.contextual.Grupo()->contentBounds();
}

std::shared_ptr<plat::Text> TextoEtiqueta(Mundo& m) {
    // The label is reached by position: first child of the menu's group, with its text as the
    // tenth child. Reordering either list in the menu breaks this helper, and the dynamic cast
    // then gives null if another kind of node stands there.
    auto etiqueta = std::static_pointer_cast<plat::Group>(m.contextual.Grupo()->children().front());
    return std::dynamic_pointer_cast<plat::Text>(etiqueta->children().at(9));
}

TEST(Contextual, ATapOpensTheLabelAndOneIconPerActionAboveTheObject) {
    CarpetaTemporal datos;
    Mundo m(datos);
    auto npc =
        Cosa(IDs::COLEGA, "colega", 900, 7,
             {InfoAccion{.accion = INF_OBJ::HABLAR, .IDdiag = 3}, InfoAccion{.accion = INF_OBJ::MIRAR}});
    npc.isNPC = true;
    // Still a USAR action; the flag alone swaps the icon's picture for the pushing one. Icons keep
    // the order of the entry's actions, so it comes third.
    auto empujar = InfoAccion{.accion = INF_OBJ::USAR, .isBotonEmpujar = true};
    m.entradas = {Cosa(IDs::PAPELERA, "papelera", 400, 4,
                       {InfoAccion{.accion = INF_OBJ::MIRAR}, InfoAccion{.accion = INF_OBJ::COGER}, empujar}),
                  npc};
    m.Construye();
    auto papelera = m.Obj(0);
    m.Toca(papelera);
    ASSERT_TRUE(m.contextual.HayMenu());
    EXPECT_EQ(m.contextual.ObjetoMenu(), papelera);
    EXPECT_EQ(m.contextual.TextoEtiqueta(), "papelera");
    ASSERT_EQ(m.contextual.Iconos().size(), 3u);
    EXPECT_EQ(m.contextual.Iconos()[0].imagen->path, "SistemaTexto/lupa.png");
    EXPECT_EQ(m.contextual.Iconos()[1].imagen->path, "SistemaTexto/mano.png");
    EXPECT_EQ(m.contextual.Iconos()[2].imagen->path, "SistemaTexto/empujar.png");
    // An ordinary object's menu ends at its centre.
    EXPECT_NEAR(CajaMenu(m).yMax, papelera->y(), 0.5f);
    EXPECT_NEAR((CajaMenu(m).xMin + CajaMenu(m).xMax) / 2, papelera->x(), 0.5f);

    // An NPC's menu stands on top of its box.
    auto colega = m.Obj(1);
    // The first menu is still open here, so this tap also shows that a tap on another object
    // replaces the menu without closing it first.
    m.Toca(colega);
    EXPECT_EQ(m.contextual.ObjetoMenu(), colega);
    EXPECT_NEAR(CajaMenu(m).yMax, colega->vista->contentBounds().yMin, 0.5f);
}

TEST(Contextual, AWalkingIconCarriesTheActionOutOnArrival) {
    CarpetaTemporal datos;
    Mundo m(datos);
    m.entradas = {Cosa(IDs::PAPELERA, "papelera", 700, 5)};
    m.Construye();
    m.Toca(m.Obj(0));
    m.PulsaIcono(INF_OBJ::USAR);
    EXPECT_EQ(m.personaje.getObjetoActual(), m.Obj(0));
    EXPECT_TRUE(m.personaje.getRutaActual());
    // Nothing may run at the press itself: the script has to wait until the walk to column 5 is
    // over. Script 7 is the one that the helper's default use action carries.
    EXPECT_TRUE(m.guiones.lanzados.empty());
    m.b.Frames(120);
    ASSERT_EQ(m.guiones.lanzados.size(), 1u);
    EXPECT_EQ(m.guiones.lanzados[0], 7);
    EXPECT_EQ(m.personaje.getNodoActual(), (NodoObj{.columna = 5, .fila = 1}));
    EXPECT_FALSE(m.contextual.HayMenu());
}

TEST(Contextual, ALookWithATextIsSaidAtOnceAndItsScriptRunsOnlyWhenFree) {
    struct Caso {
        bool bloqueado;
        bool corre;
    };
    // The text is said in both cases. Only the free look runs script 12; the blocked one runs
    // nothing, not even the 13 given as its blocked script.
    for (const Caso c : {Caso{false, true}, Caso{true, false}}) {
        CarpetaTemporal datos;
        Mundo m(datos);
        m.entradas = {Cosa(IDs::PAPELERA, "papelera", 700, 5,
                           {InfoAccion{.accion = INF_OBJ::MIRAR,
                                       .bloqueado = c.bloqueado,
                                       .texto = Literal("una papelera"),
                                       .usarID = 12,
                                       .bloqueadousarID = 13}})};
        m.Construye();
        m.Toca(m.Obj(0));
        m.PulsaIcono(INF_OBJ::MIRAR);
        SCOPED_TRACE(c.bloqueado);
        EXPECT_TRUE(m.Dijo("una papelera"));
        // A look that has a text is answered from where the player stands, so no route may exist
        // after the press.
        EXPECT_FALSE(m.personaje.getRutaActual());
        EXPECT_EQ(m.guiones.lanzados.size(), c.corre ? 1u : 0u);
        // The next tap after an action at once shows no hint markers; the one after does.
        m.Toca(m.Obj(0)->x() + 100, m.Obj(0)->y() + 100);
        EXPECT_FALSE(m.Obj(0)->marcaPista);
        m.Toca(m.Obj(0)->x() + 100, m.Obj(0)->y() + 100);
        EXPECT_TRUE(m.Obj(0)->marcaPista);
    }
}

TEST(Contextual, ALookWithoutATextWalksAndASecondPressDuringTheFirstDoesNothing) {
    CarpetaTemporal datos;
    Mundo m(datos);
    // Neither action has a text, so the look has to walk before it runs 20. The two different
    // numbers tell which press won.
    m.entradas = {Cosa(IDs::PAPELERA, "papelera", 700, 5,
                       {InfoAccion{.accion = INF_OBJ::MIRAR, .usarID = 20},
                        InfoAccion{.accion = INF_OBJ::USAR, .usarID = 21}})};
    m.Construye();
    m.Toca(m.Obj(0));
    // The icons must have settled before their positions are read. Both positions are taken before
    // the first tap, because that press may move or remove the icons.
    m.b.Avanza(MenuContextual::kMsPopIn + 10);
    const auto& iconos = m.contextual.Iconos();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    iconos[0].imagen->screenPosition(x0, y0);
    iconos[1].imagen->screenPosition(x1, y1);
    m.Toca(x0, y0);
    // Short enough for the first icon's press animation to be still running when the second tap
    // lands.
    m.b.Avanza(100);
    m.Toca(x1, y1);
    m.b.Frames(150);
    // Exactly one script after a long wait shows that the second press was dropped, not queued
    // behind the first.
    ASSERT_EQ(m.guiones.lanzados.size(), 1u);
    EXPECT_EQ(m.guiones.lanzados[0], 20);
}

TEST(Contextual, NearAnEdgeTheMenuStandsBesideTheObjectWithItsPointerTurned) {
    struct Caso {
        float x, y;
        float giro;
        bool aLaDerecha;
    };
    // Near the left edge, near the right edge (of the 1280 px screen), near the top.
    for (const Caso c : {Caso{0, 300, 90, true}, Caso{1230, 300, -90, false}, Caso{600, 0, 90, true}}) {
        CarpetaTemporal datos;
        Mundo m(datos);
        auto o = Cosa(IDs::PAPELERA, "papelera", c.x, 3);
        o.posY = c.y;
        m.entradas = {o};
        m.Construye();
        auto obj = m.Obj(0);
        // The boxes are 100 px wide. At x 0 the menu starts at 100, at x 1230 it ends at 1230, and
        // under the top edge at x 600 it starts at 700.
        m.verbos.MuestraAcciones(obj);
        const auto caja = CajaMenu(m);
        const auto b = obj->vista->contentBounds();
        SCOPED_TRACE(c.x);
        EXPECT_FLOAT_EQ(m.contextual.Puntero()->rotation, c.giro);
        if (c.aLaDerecha) {
            EXPECT_NEAR(caja.xMin, b.xMax, 0.5f);
        } else {
            EXPECT_NEAR(caja.xMax, b.xMin, 0.5f);
        }
        EXPECT_GE(caja.xMin, 0);
        EXPECT_LE(caja.xMax, 1280);
    }
}

TEST(Contextual, AMenuJustUnderTheTopMovesDownAndLongLabelsWrap) {
    CarpetaTemporal datos;
    float alto = 0;
    {
        Mundo m(datos);
        m.entradas = {Cosa(IDs::PAPELERA, "papelera", 600, 3)};
        m.Construye();
        m.verbos.MuestraAcciones(m.Obj(0));
        // The height is measured in a world of its own, since the object below has to be placed
        // from it before its own world is built. It carries over because both labels fit on one
        // line.
        alto = CajaMenu(m).height();
    }
    Mundo m(datos);
    // 19 characters stay on one line, while the 20 of the next object's name are enough to wrap.
    auto cerca = Cosa(IDs::PAPELERA, "1234567890123456789", 600, 3);
    // Its menu's top would stand 10 px under the screen's top, within 0.035 of its height.
    cerca.posY = alto + 10 - 50;
    auto largo = Cosa(IDs::JABON, "12345678901234567890", 900, 5);
    m.entradas = {cerca, largo};
    m.Construye();
    m.verbos.MuestraAcciones(m.Obj(0));
    // The box's centre is at posY + 50, so the menu would span from 10 to alto + 10. As 10 is
    // below 0.035 * 720 = 25.2, it moves down by 21.6 and its top ends at 31.6.
    EXPECT_NEAR(CajaMenu(m).yMin, 10 + 0.03f * 720, 0.5f);
    EXPECT_FLOAT_EQ(TextoEtiqueta(m)->wrapWidth, 0);
    m.verbos.MuestraAcciones(m.Obj(1));
    // 264 scaled by 1280 / 960 gives a wrap width of 352 px.
    EXPECT_FLOAT_EQ(TextoEtiqueta(m)->wrapWidth, 264 * 1280.f / 960.f);
}

TEST(Contextual, TheMenuSlidesWithTheSceneWhileThePlayerWalks) {
    CarpetaTemporal datos;
    Mundo m(datos);
    m.entradas = {Cosa(IDs::PAPELERA, "papelera", 700, 5)};
    m.Construye();
    auto obj = m.Obj(0);
    // A walk to the far end scrolls the corridor; the menu opens while he walks.
    m.Toca(m.NodoX(10), 600);
    m.verbos.MuestraAcciones(obj);
    const float antes = (CajaMenu(m).xMin + CajaMenu(m).xMax) / 2 - obj->x();
    const float xAntes = obj->x();
    m.b.Frames(100);
    ASSERT_TRUE(m.contextual.HayMenu());
    // Read directly, because CajaMenu would move the clock on before measuring.
    const auto caja = m.contextual.Grupo()->contentBounds();
    // Without a real scroll the next check would also pass for a menu that never moves.
    EXPECT_LT(obj->x(), xAntes - 50);  // the scene moved
    EXPECT_NEAR((caja.xMin + caja.xMax) / 2 - obj->x(), antes, 0.5f);
}

TEST(Contextual, AWalkingPressDuringARunningActionLeavesThatActionAlone) {
    CarpetaTemporal datos;
    Mundo m(datos);
    m.entradas = {Cosa(IDs::PAPELERA, "papelera", 60, 1), Cosa(IDs::JABON, "jabon", 700, 5)};
    m.Construye();
    auto papelera = m.Obj(0), jabon = m.Obj(1);
    m.Toca(jabon);
    m.b.Avanza(MenuContextual::kMsPopIn + 10);
    float x = 0, y = 0;
    m.contextual.Iconos()[2].imagen->screenPosition(x, y);  // its use
    m.Toca(x, y);
    // While the icon's press animation runs, the player starts taking the object he stands at.
    m.b.Avanza(300);
    // The take is started by hand, 300 ms into a press animation of about 500 ms. The take lasts
    // 350 ms, so at 550 ms the press has ended and has tried to start its walk while the take is
    // still running.
    m.verbos.SetObjetoActual(papelera);
    papelera->accion = INF_OBJ::COGER;
    m.personaje.AccionObjeto();
    m.b.Avanza(250);
    ASSERT_TRUE(m.personaje.IsAnimEnMarcha());
    EXPECT_EQ(m.personaje.getObjetoActual(), papelera);
    // The refused press must not leave its action on the other object, nor make that object the
    // current one.
    EXPECT_FALSE(std::holds_alternative<INF_OBJ>(jabon->accion));
    // The refused press still keeps the next tap from marking hints.
    EXPECT_TRUE(m.contextual.IsPulsado());
    m.b.Frames(60);
    EXPECT_TRUE(m.inventario.ExisteObjetoInventario(IDs::PAPELERA));
    EXPECT_TRUE(m.guiones.lanzados.empty());
    // Column 1 is where he started: he never set off for the soap at column 5, even after the take
    // had ended.
    EXPECT_EQ(m.personaje.getNodoActual(), (NodoObj{.columna = 1, .fila = 1}));
}

}  // namespace
}  // namespace aventura
