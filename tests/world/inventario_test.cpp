// The inventory panel: its slide and its handle, items filling the first free slots, the save
// and the restore, removals closing the gap, a full panel, and the menu of an item.
#include "world/inventario.h"

#include <gtest/gtest.h>

#include "world/objetos_mundo.h"

namespace aventura {
namespace {

using prueba::CarpetaTemporal;
using prueba::Cosa;
using prueba::Mundo;

IDs Id(int n) {
    return static_cast<IDs>(n);
}

// A script's new item: name text 200 + n, look text 300 + n.
void Crea(Mundo& m, int n, std::optional<SegundaAccion> segunda = std::nullopt) {
    m.verbos.CreaObjetoInventario(Id(n), "Inventario/cosa" + std::to_string(n) + ".png", 200 + n, {}, {},
                                  300 + n, segunda);
}

std::vector<IDs> EnOrden(const Mundo& m) {
    std::vector<IDs> ids;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            if (const auto* it = m.inventario.EnHueco(i, j)) ids.push_back(*it->obj->ID);
    return ids;
}

TEST(Inventario, ItSlidesOpenAndTheHandleDecidesByHowFarItWasPulled) {
    CarpetaTemporal datos;
    Mundo m(datos);
    m.Construye();
    auto& inv = m.inventario;
    const float B = inv.AnchoFondo();
    inv.MuestraInventario(true);
    EXPECT_TRUE(inv.IsInventarioAbierto());
    EXPECT_FALSE(inv.isTocandoInventario(10, 0));  // not out yet
    // Halfway out, a point past its edge but within its full width is on the panel.
    m.b.Avanza(100);
    ASSERT_LT(inv.Panel()->x + B / 14, B * 0.6f);
    EXPECT_TRUE(inv.isTocandoInventario(B - 5, 0));
    EXPECT_FALSE(inv.isTocandoInventario(B + 5, 0));
    m.b.Avanza(900);
    EXPECT_FLOAT_EQ(inv.Panel()->x, B * 13 / 14);
    inv.MuestraInventario(false);
    m.b.Avanza(1000);
    EXPECT_FLOAT_EQ(inv.Panel()->x, 0);

    float ax = 0, ay = 0;
    inv.Asa()->screenPosition(ax, ay);
    struct Caso {
        std::vector<float> recorrido;  // finger offsets from where it went down
        bool abierto;
    };
    for (const Caso& c :
         {Caso{{0}, false}, Caso{{B / 4}, false}, Caso{{B / 3}, true}, Caso{{B / 3, -10}, false}}) {
        std::vector<std::pair<float, float>> puntos{{ax, ay}};
        for (float d : c.recorrido) puntos.push_back({ax + d, ay});
        m.Dedo(puntos);
        m.b.Avanza(1100);
        SCOPED_TRACE(c.recorrido.back());
        EXPECT_EQ(inv.IsInventarioAbierto(), c.abierto);
        EXPECT_FLOAT_EQ(inv.Panel()->x, c.abierto ? B * 13 / 14 : 0);
        inv.MuestraInventario(false);
        m.b.Avanza(1100);
    }
}

TEST(Inventario, ItemsFillTheFirstFreeSlotAreSavedAndComeBackInOrder) {
    CarpetaTemporal datos;
    {
        Mundo m(datos);
        // A catalogue text, saved with the item by its id.
        m.entradas = {
            Cosa(IDs::PAPELERA, "papelera", 400, 4,
                 {InfoAccion{.accion = INF_OBJ::MIRAR, .texto = T(47)}, InfoAccion{.accion = INF_OBJ::COGER},
                  InfoAccion{.accion = INF_OBJ::USAR, .usarID = 7}})};
        m.Construye();
        Crea(m, 40);
        m.Coge(m.Obj(0));
        Crea(m, 41);
        EXPECT_EQ(EnOrden(m), (std::vector<IDs>{Id(40), IDs::PAPELERA, Id(41)}));
        // The taken object leaves the scene; its item lacks the take.
        EXPECT_FLOAT_EQ(m.Obj(0)->vista->alpha, 0);
        const auto* papelera = m.inventario.EnHueco(1, 2);
        ASSERT_TRUE(papelera->obj->info);
        EXPECT_EQ(papelera->obj->info->size(), 2u);
        EXPECT_EQ(papelera->obj->Entrada(INF_OBJ::COGER), nullptr);
        // The scene object keeps its own take.
        EXPECT_NE(m.Obj(0)->Entrada(INF_OBJ::COGER), nullptr);
        // The pick-up notice shows, then goes.
        ASSERT_TRUE(m.inventario.Aviso());
        m.b.Avanza(2600);
        EXPECT_FALSE(m.inventario.Aviso());
        m.estado.Confirma();
    }
    Mundo m(datos);
    m.entradas = {Cosa(IDs::PAPELERA, "papelera", 400, 4)};
    m.Construye();
    EXPECT_EQ(EnOrden(m), (std::vector<IDs>{Id(40), IDs::PAPELERA, Id(41)}));
    const auto* primero = m.inventario.EnHueco(1, 1);
    EXPECT_EQ(primero->obj->nombre, "texto 240");
    ASSERT_NE(primero->obj->Entrada(INF_OBJ::MIRAR), nullptr);
    EXPECT_EQ(primero->obj->Entrada(INF_OBJ::MIRAR)->texto.s, "texto 340");
    EXPECT_EQ(m.inventario.EnHueco(1, 2)->obj->Entrada(INF_OBJ::MIRAR)->texto.s, "texto 47");
    // A restore shows no notice.
    EXPECT_FALSE(m.inventario.Aviso());
}

TEST(Inventario, ARemovalClosesTheGap) {
    CarpetaTemporal datos;
    Mundo m(datos);
    m.Construye();
    for (int n = 40; n < 46; ++n) Crea(m, n);
    m.verbos.EliminaObjetoInv(Id(41));
    EXPECT_EQ(EnOrden(m), (std::vector<IDs>{Id(40), Id(42), Id(43), Id(44), Id(45)}));
    const auto* it = m.inventario.EnHueco(2, 1);
    ASSERT_TRUE(it);
    EXPECT_EQ(it->obj->ID, Id(45));
    EXPECT_EQ(it->iHueco, 2);
    EXPECT_EQ(it->jHueco, 1);
    float x = 0, y = 0;
    m.inventario.CentroHueco(2, 1, x, y);
    float ix = 0, iy = 0;
    it->imagen->screenPosition(ix, iy);
    EXPECT_FLOAT_EQ(ix, x);
    EXPECT_FLOAT_EQ(iy, y);
    for (int n : {40, 42, 43, 44, 45}) EXPECT_TRUE(m.verbos.ExisteObjetoInventario(Id(n))) << n;
    EXPECT_FALSE(m.verbos.ExisteObjetoInventario(Id(41)));
    EXPECT_EQ(m.estado.GetObjetosInvFromBBDD({}).size(), 5u);
    m.verbos.EliminaObjetoInv(Id(41));
    EXPECT_TRUE(m.b.reg.Contiene("ERROR: no se ha eliminado el objeto con ID: 41"));
}

TEST(Inventario, AFullPanelRefusesATakeAndKeepsAHandOverForTheFirstFreeSlot) {
    CarpetaTemporal datos;
    {
        Mundo m(datos);
        m.entradas = {Cosa(IDs::PAPELERA, "papelera", 400, 4)};
        m.Construye();
        for (int n = 40; n < 56; ++n) Crea(m, n);
        EXPECT_EQ(m.inventario.GetNumeroDeObjetos(), 16);
        // A take: refused, and the object stays in the scene to be taken later.
        m.dialogos.dichos.clear();
        m.Coge(m.Obj(0));
        EXPECT_TRUE(m.Dijo("texto 594"));
        EXPECT_FALSE(m.verbos.ExisteObjetoInventario(IDs::PAPELERA));
        EXPECT_FALSE(m.Obj(0)->bloqueado);
        EXPECT_FLOAT_EQ(m.Obj(0)->vista->alpha, 1);
        EXPECT_EQ(m.estado.GetObjetosInvFromBBDD({}).size(), 16u);
        // A hand-over by a script: said too, but kept for later, in the save as well.
        m.dialogos.dichos.clear();
        Crea(m, 60);
        EXPECT_TRUE(m.Dijo("texto 594"));
        EXPECT_EQ(m.inventario.GetNumeroDeObjetos(), 16);
        EXPECT_FALSE(m.verbos.ExisteObjetoInventario(Id(60)));
        EXPECT_EQ(m.inventario.EnEspera().size(), 1u);
        EXPECT_EQ(m.estado.GetObjetosInvFromBBDD({}).size(), 17u);
        m.estado.Confirma();
    }
    // After a restart it still waits, and the first removal hands it over.
    Mundo m(datos);
    m.Construye();
    EXPECT_EQ(m.inventario.GetNumeroDeObjetos(), 16);
    EXPECT_EQ(m.inventario.EnEspera().size(), 1u);
    m.verbos.EliminaObjetoInv(Id(40));
    EXPECT_TRUE(m.verbos.ExisteObjetoInventario(Id(60)));
    EXPECT_EQ(m.inventario.EnHueco(4, 4)->obj->ID, Id(60));
    EXPECT_TRUE(m.inventario.Aviso());
    EXPECT_TRUE(m.inventario.EnEspera().empty());
}

TEST(Inventario, AnItemWithoutANameIdIsPlacedButNotSaved) {
    CarpetaTemporal datos;
    {
        Mundo m(datos);
        auto o = Cosa(IDs::PAPELERA, "papelera", 400, 4);
        o.IDnombre.reset();
        m.entradas = {o};
        m.Construye();
        m.Coge(m.Obj(0));
        EXPECT_TRUE(m.verbos.ExisteObjetoInventario(IDs::PAPELERA));
        EXPECT_TRUE(m.inventario.Aviso());
        m.estado.Confirma();
    }
    Mundo m(datos);
    m.Construye();
    EXPECT_EQ(m.inventario.GetNumeroDeObjetos(), 0);
}

TEST(Inventario, EmptyingThePanelKeepsTheSaveForTheNextBuild) {
    CarpetaTemporal datos;
    Mundo m(datos);
    m.Construye();
    Crea(m, 40);
    Crea(m, 41);
    m.inventario.EliminaAllObjetos();
    EXPECT_EQ(m.inventario.GetNumeroDeObjetos(), 0);
    m.Construye("Otra");
    EXPECT_EQ(EnOrden(m), (std::vector<IDs>{Id(40), Id(41)}));
}

TEST(Inventario, ANewGameOnAWipedSaveStartsWithAnEmptyPanel) {
    CarpetaTemporal datos;
    Mundo m(datos);
    m.Construye();
    Crea(m, 40);
    m.verbos.BorraBBDD();
    m.Construye("Otra");
    EXPECT_EQ(m.inventario.GetNumeroDeObjetos(), 0);
    Crea(m, 41);
    EXPECT_EQ(EnOrden(m), (std::vector<IDs>{Id(41)}));
}

TEST(Inventario, AnItemsMenuSaysItsTextsAndRunsItsScriptsEvenWhenBlocked) {
    CarpetaTemporal datos;
    Mundo m(datos);
    m.Construye();
    Crea(m, 40, SegundaAccion{.accion = INF_OBJ::USAR, .usarID = 33, .bloqueado = true});
    m.AbreInventario();
    const auto* it = m.inventario.EnHueco(1, 1);
    float x = 0, y = 0;
    it->imagen->screenPosition(x, y);
    m.Dedo({{x, y}});
    ASSERT_TRUE(m.contextual.HayMenu());
    EXPECT_EQ(m.contextual.ObjetoMenu(), it->obj);
    EXPECT_EQ(m.contextual.Iconos().size(), 2u);
    m.PulsaIcono(INF_OBJ::MIRAR);
    EXPECT_TRUE(m.Dijo("texto 340"));
    m.Dedo({{x, y}});
    m.PulsaIcono(INF_OBJ::USAR);
    ASSERT_EQ(m.guiones.lanzados.size(), 1u);
    EXPECT_EQ(m.guiones.lanzados[0], 33);
    // Nothing walked, and the panel stayed open throughout.
    EXPECT_FALSE(m.personaje.getRutaActual());
    EXPECT_TRUE(m.inventario.IsInventarioAbierto());
}

}  // namespace
}  // namespace aventura
