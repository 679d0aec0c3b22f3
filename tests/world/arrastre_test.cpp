// Dragging items: onto an item, onto a scene object that takes them or must be taken first,
// onto anything else, the label over the target, and drops that meet a running action or a
// change of the current object.
#include <gtest/gtest.h>

#include "world/objetos_mundo.h"

namespace aventura {
namespace {

using prueba::CarpetaTemporal;
using prueba::Cosa;
using prueba::Mundo;
using prueba::Salida;

void Crea(Mundo& m, IDs id, std::vector<IDs> acepta = {}, std::vector<int> guiones = {}) {
    m.verbos.CreaObjetoInventario(id, "Inventario/cosa.png", 200 + Num(id), std::move(acepta),
                                  std::move(guiones), 300 + Num(id));
}

std::pair<float, float> Centro(Mundo& m, IDs id) {
    float x = 0, y = 0;
    m.inventario.Busca(id)->imagen->screenPosition(x, y);
    return {x, y};
}

// From the held item, past the open panel's edge (which closes it), onto a screen point.
void Arrastra(Mundo& m, IDs id, float x, float y) {
    m.AbreInventario();
    const auto desde = Centro(m, id);
    const float fuera = m.inventario.AnchoFondo() + 20;
    m.Dedo({desde, {fuera, desde.second}, {x, y}});
}

// A scene object that takes the gloves, the scissors and the cheese, each with its script.
ObjetoEscenarioCat Caja(float x, int columna) {
    auto o = Cosa(IDs::PAPELERA, "Papelera", x, columna);
    o.ID_obj_comb =
        std::make_shared<std::vector<IDs>>(std::vector<IDs>{IDs::GUANTES_GOMA, IDs::TIJERAS, IDs::QUESO});
    o.ID_accion_comb = std::make_shared<std::vector<int>>(std::vector<int>{50, 51, 52});
    return o;
}

TEST(Arrastre, AnItemDroppedOnAnItemThatTakesItRunsItsScriptAtOnce) {
    CarpetaTemporal datos;
    Mundo m(datos);
    m.Construye();
    Crea(m, IDs::CHICLES);
    Crea(m, IDs::JABON, {IDs::QUESO, IDs::CHICLES}, {43, 44});
    Crea(m, IDs::CHICLES);  // a second copy of the same id is no target
    m.AbreInventario();
    const auto desde = Centro(m, IDs::CHICLES);
    const auto hacia = Centro(m, IDs::JABON);
    m.Dedo({desde, {desde.first + 1, desde.second + 60}, hacia});
    ASSERT_EQ(m.guiones.lanzados.size(), 1u);
    EXPECT_EQ(m.guiones.lanzados[0], 44);
    EXPECT_FALSE(m.personaje.getRutaActual());
    EXPECT_TRUE(m.dialogos.dichos.empty());
    // The ghost flies home and the item shows whole again.
    const auto* chicles = m.inventario.Busca(IDs::CHICLES);
    EXPECT_FLOAT_EQ(chicles->imagen->alpha, 0.5f);
    m.b.Avanza(510);
    EXPECT_FALSE(chicles->fakeObj);
    EXPECT_FLOAT_EQ(chicles->imagen->alpha, 1);
}

TEST(Arrastre, TheLabelNamesTheCombinationAndTheOpenPanelHidesTheScene) {
    CarpetaTemporal datos;
    Mundo m(datos);
    m.entradas = {Caja(100, 2)};
    m.Construye();
    Crea(m, IDs::QUESO);
    m.AbreInventario();
    const auto desde = Centro(m, IDs::QUESO);
    auto caja = m.Obj(0);
    // The object lies under the open panel: no target while it is open.
    ASSERT_TRUE(m.inventario.isTocandoInventario(caja->x(), caja->y()));
    m.b.p.stage.dispatchTouch({desde.first, desde.second, desde.first, desde.second, plat::Phase::Began});
    m.b.p.stage.dispatchTouch({caja->x(), caja->y(), desde.first, desde.second, plat::Phase::Moved});
    EXPECT_FALSE(m.contextual.HayMenu());
    const float fuera = m.inventario.AnchoFondo() + 20;
    m.b.p.stage.dispatchTouch({fuera, 300, desde.first, desde.second, plat::Phase::Moved});
    EXPECT_FALSE(m.inventario.IsInventarioAbierto());
    m.b.p.stage.dispatchTouch({caja->x(), caja->y(), desde.first, desde.second, plat::Phase::Moved});
    ASSERT_TRUE(m.contextual.EsEtiquetaArrastre());
    EXPECT_EQ(m.contextual.TextoEtiqueta(), "texto 511texto 217texto 512papelera");
    m.b.p.stage.dispatchTouch({caja->x(), caja->y(), desde.first, desde.second, plat::Phase::Ended});
    EXPECT_FALSE(m.contextual.HayMenu());
}

TEST(Arrastre, ADropOnASceneObjectWalksThereOrAsksForItToBeTakenFirst) {
    struct Caso {
        IDs item;
        bool conExclusion;
        bool anda;
    };
    for (const Caso c : {Caso{IDs::GUANTES_GOMA, true, true}, Caso{IDs::TIJERAS, true, true},
                         Caso{IDs::QUESO, true, false}, Caso{IDs::QUESO, false, true}}) {
        CarpetaTemporal datos;
        Mundo m(datos);
        auto caja = Caja(1000, 7);
        caja.fuerzaCogerParaCombinar = c.conExclusion;
        if (c.conExclusion) caja.excluyeObjFuerzaCoger = std::vector<IDs>{IDs::GUANTES_GOMA, IDs::TIJERAS};
        m.entradas = {caja, Cosa(IDs::JABON, "jabon", 1150, 8)};
        m.Construye();
        Crea(m, c.item);
        Arrastra(m, c.item, m.Obj(0)->x(), m.Obj(0)->y());
        SCOPED_TRACE(Num(c.item));
        if (!c.anda) {
            EXPECT_TRUE(m.Dijo("texto 595"));
            EXPECT_FALSE(m.personaje.getRutaActual());
            continue;
        }
        EXPECT_TRUE(m.dialogos.dichos.empty());
        EXPECT_EQ(m.personaje.getObjetoActual(), m.Obj(0));
        // As a tap there would, the drop marks the objects around the target.
        EXPECT_TRUE(m.Obj(1)->marcaPista);
        EXPECT_TRUE(m.guiones.lanzados.empty());
        m.b.Frames(150);
        ASSERT_EQ(m.guiones.lanzados.size(), 1u);
        const int esperado = c.item == IDs::GUANTES_GOMA ? 50 : c.item == IDs::TIJERAS ? 51 : 52;
        EXPECT_EQ(m.guiones.lanzados[0], esperado);
        EXPECT_FALSE(m.Obj(0)->combPendiente);
    }
}

TEST(Arrastre, AnythingElseSaysAFailedCombinationPhraseButAnExitOrNothingSaysNothing) {
    struct Caso {
        IDs item;
        int desde, hasta;  // the text ids the phrase may be
    };
    for (const Caso c :
         {Caso{IDs::CHICLES, 476, 478}, Caso{IDs::JABON, 479, 480}, Caso{IDs::QUESO, 470, 475}}) {
        CarpetaTemporal datos;
        Mundo m(datos);
        m.entradas = {Cosa(IDs::PAPELERA, "papelera", 1000, 7), prueba::Salida(1150, 9)};
        m.Construye();
        Crea(m, c.item);
        SCOPED_TRACE(Num(c.item));
        Arrastra(m, c.item, m.Obj(0)->x(), m.Obj(0)->y());
        ASSERT_EQ(m.dialogos.dichos.size(), 1u);
        const int id = std::stoi(m.dialogos.dichos[0].substr(6));
        EXPECT_GE(id, c.desde);
        EXPECT_LE(id, c.hasta);
        EXPECT_FALSE(m.personaje.getRutaActual());
        m.b.Avanza(600);
        // On the exit, or on bare floor.
        Arrastra(m, c.item, m.Obj(1)->x(), m.Obj(1)->y());
        m.b.Avanza(600);
        Arrastra(m, c.item, 600, 650);
        EXPECT_EQ(m.dialogos.dichos.size(), 1u);
    }
}

TEST(Arrastre, APendingDropIsForgottenWhenAnotherObjectBecomesCurrent) {
    CarpetaTemporal datos;
    Mundo m(datos);
    m.entradas = {Caja(1000, 7), Salida(60, 1)};
    m.Construye();
    Crea(m, IDs::QUESO);
    Arrastra(m, IDs::QUESO, m.Obj(0)->x(), m.Obj(0)->y());
    EXPECT_EQ(m.Obj(0)->combPendiente, 52);
    // Before he gets there (and once the panel has slid away), he turns back to the exit.
    m.b.Frames(35);
    ASSERT_TRUE(m.personaje.getRutaActual());
    m.Toca(m.Obj(1));
    EXPECT_EQ(m.personaje.getObjetoActual(), m.Obj(1));
    EXPECT_FALSE(m.Obj(0)->combPendiente);
}

TEST(Arrastre, APlainUseAfterAnAbandonedDropRunsTheObjectsOwnUse) {
    CarpetaTemporal datos;
    Mundo m(datos);
    m.entradas = {Caja(1000, 7)};
    m.Construye();
    Crea(m, IDs::QUESO);
    Arrastra(m, IDs::QUESO, m.Obj(0)->x(), m.Obj(0)->y());
    // A tap on the floor stops the walk to the box.
    m.b.Frames(3);
    m.Toca(300, 650);
    m.b.Frames(60);
    m.Toca(m.Obj(0));
    m.PulsaIcono(INF_OBJ::USAR);
    m.b.Frames(150);
    ASSERT_EQ(m.guiones.lanzados.size(), 1u);
    EXPECT_EQ(m.guiones.lanzados[0], 7);
}

TEST(Arrastre, ADropDuringARunningActionLeavesThatActionAlone) {
    CarpetaTemporal datos;
    Mundo m(datos);
    m.entradas = {Cosa(IDs::JABON, "jabon", 60, 1), Caja(1000, 7)};
    m.Construye();
    Crea(m, IDs::QUESO);
    auto jabon = m.Obj(0), caja = m.Obj(1);
    m.AbreInventario();
    const auto desde = Centro(m, IDs::QUESO);
    const float fuera = m.inventario.AnchoFondo() + 20;
    auto toque = [&](float x, float y, plat::Phase f) {
        m.b.p.stage.dispatchTouch({x, y, desde.first, desde.second, f});
    };
    toque(desde.first, desde.second, plat::Phase::Began);
    toque(fuera, desde.second, plat::Phase::Moved);
    toque(caja->x(), caja->y(), plat::Phase::Moved);
    // While the item hangs over the box, the player starts taking the soap at his feet.
    m.verbos.SetObjetoActual(jabon);
    jabon->accion = INF_OBJ::COGER;
    m.personaje.AccionObjeto();
    ASSERT_TRUE(m.personaje.IsAnimEnMarcha());
    toque(caja->x(), caja->y(), plat::Phase::Ended);
    EXPECT_EQ(m.personaje.getObjetoActual(), jabon);
    EXPECT_FALSE(caja->combPendiente);
    m.b.Frames(30);
    EXPECT_TRUE(m.verbos.ExisteObjetoInventario(IDs::JABON));
    EXPECT_TRUE(m.guiones.lanzados.empty());
    EXPECT_EQ(m.personaje.getNodoActual(), (NodoObj{.columna = 1, .fila = 1}));
}

}  // namespace
}  // namespace aventura
