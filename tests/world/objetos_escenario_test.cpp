// Live scene objects in a small corridor: the box rule, the blocked and solved flags, what a
// tap does on an object or an exit, the hint markers, and the remembered state across builds.
#include "world/objetos_escenario.h"

#include <gtest/gtest.h>

#include "world/objetos_mundo.h"

namespace aventura {
namespace {

using prueba::CarpetaTemporal;
using prueba::Cosa;
using prueba::Mundo;
using prueba::Salida;

TEST(ObjetosEscenario, ABoxIsAtLeastAMarkWideAndStartsAtTheEntrysCorner) {
    CarpetaTemporal datos;
    Mundo m(datos);
    auto o = Cosa(IDs::PAPELERA, "papelera", 200, 2);
    o.tamX = 40;
    m.entradas = {o};
    m.Construye();
    const auto obj = m.Obj(0);
    const auto caja = obj->vista->contentBounds();
    EXPECT_FLOAT_EQ(caja.xMin, 200);
    EXPECT_FLOAT_EQ(caja.xMax, 264);
    EXPECT_FLOAT_EQ(caja.yMin, 300);
    EXPECT_FLOAT_EQ(caja.yMax, 400);
    const auto dibujo =
        std::static_pointer_cast<plat::Group>(obj->vista)->children().front()->contentBounds();
    EXPECT_FLOAT_EQ(dibujo.xMin, 212);
    EXPECT_FLOAT_EQ(dibujo.xMax, 252);
    // A tap on the transparent part of the mark reaches no object: the player only walks.
    m.Toca(205, 350);
    EXPECT_FALSE(m.contextual.HayMenu());
    m.Toca(230, 350);
    EXPECT_TRUE(m.contextual.HayMenu());
}

TEST(ObjetosEscenario, BlockedObjectsHideOnlyWhenSolvedAndIgnoreTapsMarkersAndDrops) {
    struct Caso {
        bool resuelto;
        float alfa;
    };
    for (const Caso c : {Caso{true, 0.f}, Caso{false, 1.f}}) {
        CarpetaTemporal datos;
        Mundo m(datos);
        auto o = Cosa(IDs::PAPELERA, "papelera", 400, 4);
        o.bloqueado = true;
        o.resuelto = c.resuelto;
        o.ImgAnim = "Sala/llama.png";
        o.anchoFrame = o.altoFrame = 32;
        o.numFramesTotal = 6;
        o.tiempo = 600;
        m.entradas = {o};
        m.Construye();
        const auto obj = m.Obj(0);
        SCOPED_TRACE(c.resuelto);
        EXPECT_FLOAT_EQ(obj->vista->alpha, c.alfa);
        EXPECT_FALSE(obj->anim->isPlaying());
        if (!c.resuelto) {
            EXPECT_EQ(obj->anim->frame(), 6);  // its last frame, held
        }
        m.Toca(obj);
        EXPECT_FALSE(m.contextual.HayMenu());
        EXPECT_TRUE(m.personaje.getRutaActual());  // the tap walked the player instead
        m.Toca(obj->x() + 150, obj->y());
        EXPECT_FALSE(obj->marcaPista);
        EXPECT_EQ(m.objetos.QueObjetoDebajo(obj->x(), obj->y()), nullptr);
    }
}

TEST(ObjetosEscenario, UnblockingPlaysAHiddenAnimationAndBlockingPausesIt) {
    CarpetaTemporal datos;
    Mundo m(datos);
    auto o = Cosa(IDs::PAPELERA, "papelera", 400, 4);
    o.bloqueado = true;
    o.ImgAnim = "Sala/llama.png";
    o.anchoFrame = o.altoFrame = 32;
    o.numFramesTotal = 6;
    o.tiempo = 600;
    m.entradas = {o};
    m.Construye();
    auto obj = m.Obj(0);
    m.verbos.BloqueaObjeto(IDs::PAPELERA, false);
    EXPECT_FLOAT_EQ(obj->vista->alpha, 1);
    EXPECT_TRUE(obj->anim->isPlaying());
    m.verbos.BloqueaObjeto(IDs::PAPELERA, true);
    EXPECT_FLOAT_EQ(obj->anim->alpha, 0);
    EXPECT_FALSE(obj->anim->isPlaying());
}

TEST(ObjetosEscenario, AnEntryWithoutASizeEndsTheBuild) {
    CarpetaTemporal datos;
    Mundo m(datos);
    for (int i = 0; i < 6; ++i)
        m.entradas.push_back(Cosa(IDs::PAPELERA, "cosa", 100.f * static_cast<float>(i), 1));
    m.entradas[5].tamY.reset();
    m.entradas.push_back(Cosa(IDs::JABON, "jabon", 900, 6));
    m.Construye();
    EXPECT_EQ(m.objetos.Lista().size(), 5u);
    EXPECT_TRUE(
        m.b.reg.Contiene("ERROR!: tamanyo del objeto del escenario sin setear en niveles, saliendo..."));
}

TEST(ObjetosEscenario, HintMarkersShowAroundATapButNotOnTheObjectTapped) {
    CarpetaTemporal datos;
    Mundo m(datos);
    // Centres at x 450 and 650; a tap at 550 is 100 px from both.
    m.entradas = {Cosa(IDs::PAPELERA, "papelera", 400, 3), Cosa(IDs::JABON, "jabon", 600, 4),
                  Cosa(IDs::QUESO, "queso", 1100, 8)};
    m.Construye();
    m.Toca(550, 350);
    EXPECT_TRUE(m.Obj(0)->marcaPista);
    EXPECT_TRUE(m.Obj(1)->marcaPista);
    EXPECT_FALSE(m.Obj(2)->marcaPista);
    // Tapping again while they grow restarts the growth from where they are.
    m.b.Avanza(500);
    const float escala = m.Obj(0)->marcaPista->xScale;
    EXPECT_GT(escala, 0.1f);
    m.Toca(550, 350);
    m.b.Avanza(1);
    EXPECT_NEAR(m.Obj(0)->marcaPista->xScale, escala, 0.01f);
    // A marker runs its course and goes.
    m.b.Avanza(2100);
    EXPECT_FALSE(m.Obj(0)->marcaPista);
}

TEST(ObjetosEscenario, AnExitTapWalksAtOnceWithAFlash) {
    CarpetaTemporal datos;
    Mundo m(datos);
    m.entradas = {Salida(1300, 9)};
    m.Construye();
    auto salida = m.Obj(0);
    ASSERT_TRUE(salida->isContinuaEscenario);
    m.Toca(salida);
    EXPECT_FALSE(m.contextual.HayMenu());
    EXPECT_EQ(m.personaje.getObjetoActual(), salida);
    EXPECT_FLOAT_EQ(salida->flecha->alpha, 0.8f);
    m.b.Avanza(1000);
    EXPECT_FLOAT_EQ(salida->flecha->alpha, 0.f);
    m.b.Frames(150);
    EXPECT_EQ(m.motor->GetNombreEscenarioActual(), "Otra");
}

TEST(ObjetosEscenario, AnExitTapDuringARunningActionLeavesThatActionAlone) {
    CarpetaTemporal datos;
    Mundo m(datos);
    // The object stands at the player's start node, so its take starts at once.
    m.entradas = {Cosa(IDs::PAPELERA, "papelera", 60, 1), Salida(1300, 9)};
    m.Construye();
    auto papelera = m.Obj(0);
    m.Toca(papelera);
    // The press animation lasts about 500 ms; the pick-up then takes 350 ms.
    m.PulsaIcono(INF_OBJ::COGER, 520);
    ASSERT_TRUE(m.personaje.IsAnimEnMarcha());
    EXPECT_EQ(m.personaje.getObjetoActual(), papelera);
    m.Toca(m.Obj(1));
    EXPECT_EQ(m.personaje.getObjetoActual(), papelera);
    m.b.Frames(30);
    // The take ran on its own object: it is in the inventory, and the player never left.
    EXPECT_TRUE(m.inventario.ExisteObjetoInventario(IDs::PAPELERA));
    EXPECT_EQ(m.motor->GetNombreEscenarioActual(), "Sala");
}

TEST(ObjetosEscenario, ChangesAreRememberedAcrossBuildsAndOtherScenesGoThroughTheSave) {
    CarpetaTemporal datos;
    Mundo m(datos);
    auto o = Cosa(IDs::PAPELERA, "papelera", 400, 4);
    auto npc = Cosa(IDs::COLEGA, "colega", 700, 5, {InfoAccion{.accion = INF_OBJ::HABLAR, .IDdiag = 10}});
    m.entradas = {o, npc};
    m.Construye();
    m.verbos.BloqueaObjeto(IDs::PAPELERA, false, INF_OBJ::COGER, true);
    m.verbos.SetDialogo(IDs::COLEGA, 20, false);
    EXPECT_EQ(m.Obj(1)->Entrada(INF_OBJ::HABLAR)->IDdiag, 20);
    // An object of no live scene: only the save changes.
    m.verbos.BloqueaObjeto(IDs::JABON, true);
    EXPECT_TRUE(m.b.reg.Contiene("ERROR: no existe el objeto de escenario con la ID: 18"));
    EXPECT_EQ(m.estado.GetObjetoMemoria(IDs::JABON), nullptr);
    m.verbos.BloqueaObjetoEnBBDD(IDs::JABON, true, true, INF_OBJ::USAR, true);
    ASSERT_NE(m.estado.GetObjetoMemoria(IDs::JABON), nullptr);

    m.Construye();
    EXPECT_TRUE(m.Obj(0)->Entrada(INF_OBJ::COGER)->bloqueado);
    // The conversation was changed without saving: the catalogue's applies again.
    EXPECT_EQ(m.Obj(1)->Entrada(INF_OBJ::HABLAR)->IDdiag, 10);
}

}  // namespace
}  // namespace aventura
