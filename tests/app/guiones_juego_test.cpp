// Scripts of the first half of the story played in the real game on a headless host: the bin
// in the room, the ticket at the metro terminal, the soapy rat that opens the alley through the
// save, the gloves on the live cable, the pet shop's socket and fish tank, the new CD whose
// comic rebuilds the room with the flatmate's computer swapped, and the hand-overs that find
// the pockets full.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/conversacion_ayuda.h"
#include "app/juego.h"
#include "app/juego_ayuda.h"
#include "core/carpeta_temporal.h"
#include "platform/sdl/host.h"
#include "world/inventario.h"

namespace aventura {
namespace {

using prueba::Anfitrion;
using prueba::CarpetaTemporal;
using prueba::DialogosEspia;

constexpr double kLogoMs = 7000;

// A game past its logo, standing in a scene built at once, as a continued game's cover does.
struct Partida {
    CarpetaTemporal datos;
    std::unique_ptr<plat::Host> h = Anfitrion(datos);
    std::unique_ptr<Juego> j = std::make_unique<Juego>(h->platform());

    explicit Partida(const std::string& escena) {
        h->advance(kLogoMs + 100);
        Entra(escena);
    }
    void Entra(const std::string& escena) {
        if (j->menu().ExisteMenuPrincipal()) j->menu().PreDestroy(nullptr, false, false);
        j->motor().CambiarNivel(escena);
        h->advance(200);
        ASSERT_EQ(j->motor().GetNombreEscenarioActual(), escena);
    }
    Verbos& v() { return j->verbos(); }
    void Lanza(int n) { v().LanzaCombinacionObj(n); }
    bool Bloqueado(IDs id) { return v().IsObjetoEscenarioBloqueado(id); }
    bool Tiene(IDs id) { return v().ExisteObjetoInventario(id); }
    bool Guardado(IDs id) {
        for (const auto& o : v().GetObjetosInvFromBBDD())
            if (o.ID == id) return true;
        return false;
    }
    const ObjetoMemoria* Recordado(IDs id) { return j->estado().GetObjetoMemoria(id); }
    // Ends the conversation a script started, so that the next one is not dropped.
    void TerminaConversacion() {
        v().CancelaDialogoActual();
        h->advance(500);
    }
    void DaObjeto(IDs id) { v().CreaObjetoInventario(id, "Inventario/prueba.png", 1); }
};

// Plays the open comic to its end as a player would: each bubble tapped away once it may be
// skipped, then the next arrow, and at the last vignette the end button.
void JuegaComic(Juego& j, plat::Host& h) {
    auto& c = j.comic();
    for (int paso = 0; paso < 300 && c.IsComicAbierto(); ++paso) {
        h.advance(1001);
        if (c.Bocadillo()) {
            h.tap(5, 5);
        } else if (c.BotonFin() && c.BotonFin()->alpha > 0.99f) {
            h.tap(c.BotonFin()->x, c.BotonFin()->y);
        } else if (c.BotonNext() && c.BotonNext()->alpha > 0.99f) {
            h.tap(c.BotonNext()->x, c.BotonNext()->y);
        }
    }
    ASSERT_FALSE(c.IsComicAbierto());
}

// The remembered state of one action kind of an object, if it was remembered.
std::optional<bool> AccionBloqueada(const ObjetoMemoria* o, INF_OBJ accion) {
    if (!o || !o->info) return std::nullopt;
    for (const auto& i : *o->info)
        if (i.accion == accion) return i.bloqueado;
    return std::nullopt;
}

TEST(GuionesJuego, TheBinGivesUpTheTicketOnceAndStaysEmptyAfterTheRoomIsBuiltAgain) {
    Partida p("Habitacion");
    ASSERT_FALSE(p.Bloqueado(IDs::PAPELERA));
    ASSERT_TRUE(p.Bloqueado(IDs::BILLETE_METRO));
    p.Lanza(13);
    EXPECT_TRUE(p.j->log().Contiene("Combinacion OK"));
    EXPECT_TRUE(p.Bloqueado(IDs::PAPELERA));
    EXPECT_FALSE(p.Bloqueado(IDs::BILLETE_METRO));
    ASSERT_TRUE(p.Recordado(IDs::PAPELERA));
    EXPECT_TRUE(p.Recordado(IDs::PAPELERA)->bloqueado);
    EXPECT_EQ(AccionBloqueada(p.Recordado(IDs::PAPELERA), INF_OBJ::MIRAR), true);

    p.Entra("Rellano");
    p.Entra("Habitacion");
    EXPECT_TRUE(p.Bloqueado(IDs::PAPELERA));
    EXPECT_FALSE(p.Bloqueado(IDs::BILLETE_METRO));
}

TEST(GuionesJuego, TheTicketAtTheTerminalRaisesTheHintsAndTakesThePlayerToWork) {
    Partida p("Metro1");
    p.DaObjeto(IDs::BILLETE_METRO);
    ASSERT_TRUE(p.Tiene(IDs::BILLETE_METRO));
    p.Lanza(15);
    EXPECT_FALSE(p.Tiene(IDs::BILLETE_METRO));
    EXPECT_FALSE(p.Guardado(IDs::BILLETE_METRO));
    // The friend is no longer on his seat at home: a scene that is not up, so through the save.
    ASSERT_TRUE(p.Recordado(IDs::COLEGA_SENTADO));
    EXPECT_TRUE(p.Recordado(IDs::COLEGA_SENTADO)->resuelto);
    EXPECT_TRUE(p.Recordado(IDs::COLEGA_SENTADO)->bloqueado);
    EXPECT_EQ(p.j->estado().GetPistas(), (ProgresoPistas{.pistaActual = 15, .pistaBloqueada = 19}));
    p.h->advance(8000);
    EXPECT_EQ(p.j->motor().GetNombreEscenarioActual(), "Trabajo");
}

TEST(GuionesJuego, TheSoapyRatEmptiesTheKitchenAndOpensTheAlleyAtItsNextBuild) {
    Partida p("Cocina");
    p.DaObjeto(IDs::RATA_ENJABONADA);
    p.Lanza(9);
    EXPECT_FALSE(p.Tiene(IDs::RATA_ENJABONADA));
    // Kitchen objects change live; the plates stay drawn but inert.
    EXPECT_TRUE(p.Bloqueado(IDs::PLATOS_SUCIOS_CON_QUESO));
    ASSERT_TRUE(p.v().GetObjetoEscenario(IDs::PLATOS_SUCIOS_CON_QUESO));
    EXPECT_FALSE(p.v().GetObjetoEscenario(IDs::PLATOS_SUCIOS_CON_QUESO)->resuelto);
    EXPECT_FALSE(p.Bloqueado(IDs::PLATOS_ENJABONADOS));
    EXPECT_EQ(AccionBloqueada(p.Recordado(IDs::PUERTA_TRASERA_COCINA), INF_OBJ::ABRIR_CERRAR), false);
    EXPECT_EQ(AccionBloqueada(p.Recordado(IDs::PUERTA_PRINCIPAL_COCINA), INF_OBJ::ABRIR_CERRAR), true);
    // The bar's street door is opened through the save.
    ASSERT_TRUE(p.Recordado(IDs::PUERTA_BAR_CALLE));
    EXPECT_FALSE(p.Recordado(IDs::PUERTA_BAR_CALLE)->bloqueado);
    EXPECT_EQ(AccionBloqueada(p.Recordado(IDs::PUERTA_BAR_CALLE), INF_OBJ::ABRIR_CERRAR), false);

    // The alley takes the saved state when it is next built, with the player on his new node.
    p.h->advance(5000);
    p.Entra("Callejon");
    EXPECT_FALSE(p.Bloqueado(IDs::COLEGA_CALLEJON));
    EXPECT_EQ(p.j->personaje().getNodoActual(), (NodoObj{.columna = 17, .fila = 1}));
}

TEST(GuionesJuego, TheGlovesPullTheCableWhileTouchIsOffAndGiveItBackAtTheEnd) {
    Partida p("Callejon");
    p.DaObjeto(IDs::GUANTES_GOMA);
    p.Lanza(25);
    EXPECT_TRUE(p.Tiene(IDs::CABLE));
    EXPECT_FALSE(p.v().IsTouchJuegoHabilitado());
    p.h->advance(1000);
    EXPECT_FALSE(p.v().IsTouchJuegoHabilitado());
    p.h->advance(1100);
    EXPECT_TRUE(p.v().IsTouchJuegoHabilitado());

    // A second time the cable is already held: only a remark, touch untouched.
    p.j->log().Limpia();
    p.Lanza(25);
    EXPECT_TRUE(p.v().IsTouchJuegoHabilitado());
    EXPECT_TRUE(p.j->log().Contiene("Combinacion OK"));
}

TEST(GuionesJuego, ThePetShopSocketAndTankFollowTheSellersSearch) {
    Partida p("MercadoPasillo");
    DialogosEspia dialogos(*p.j);
    p.DaObjeto(IDs::VASO_CON_AGUA);

    // Water on the socket while the seller is not searching: only a remark.
    p.Lanza(53);
    EXPECT_FALSE(p.Bloqueado(IDs::ENCHUFE));
    EXPECT_TRUE(p.Tiene(IDs::VASO_CON_AGUA));
    EXPECT_FALSE(p.v().GetEstadoEvento(IDs::EVENTO_PC_ROTO));

    // While he searches, the water breaks the socket and his computer.
    p.v().SetEvento(IDs::EVENTO_BUSCAR_PC, true, true);
    p.Lanza(53);
    EXPECT_TRUE(p.Bloqueado(IDs::ENCHUFE));
    EXPECT_FALSE(p.Bloqueado(IDs::ENCHUFE_ROTO));
    EXPECT_FALSE(p.Tiene(IDs::VASO_CON_AGUA));
    EXPECT_TRUE(p.v().GetEstadoEvento(IDs::EVENTO_PC_ROTO));
    EXPECT_FALSE(p.v().GetEstadoEvento(IDs::EVENTO_BUSCAR_PC, false, true));
    EXPECT_EQ(dialogos.pedidas, std::vector<int>{67});
    p.TerminaConversacion();

    // Computer broken but the seller not searching: the tank stays, he talks instead.
    p.Lanza(52);
    EXPECT_EQ(dialogos.pedidas, (std::vector<int>{67, 66}));
    EXPECT_FALSE(p.Bloqueado(IDs::PECERA_QUIETA));
    p.TerminaConversacion();

    // Both: the tank is taken in two gestures while touch is off.
    p.v().SetEvento(IDs::EVENTO_BUSCAR_PC, true, true);
    p.Lanza(52);
    EXPECT_FALSE(p.v().IsTouchJuegoHabilitado());
    EXPECT_TRUE(p.Bloqueado(IDs::PECERA_QUIETA));
    EXPECT_FALSE(p.Bloqueado(IDs::PECERA));
    EXPECT_FALSE(p.Tiene(IDs::PECERA));
    p.h->advance(3100);
    EXPECT_TRUE(p.Tiene(IDs::PECERA));
    EXPECT_TRUE(p.Guardado(IDs::PECERA));
    EXPECT_FALSE(p.Bloqueado(IDs::PEZ_MUERTO));
    EXPECT_TRUE(p.v().IsTouchJuegoHabilitado());
}

TEST(GuionesJuego, TheNewCdsComicRebuildsTheRoomWithTheComputerSwappedAndItsPendingTalk) {
    Partida p("Habitacion");
    DialogosEspia dialogos(*p.j);
    p.DaObjeto(IDs::NUEVO_CD);
    // Earlier in the story the CD was taken out of the flatmate's computer.
    p.v().BloqueaObjeto(IDs::PC_MAX, true);
    p.v().BloqueaObjeto(IDs::PC_MAX_SINCD, false);
    // The talk that the pending script starts clears that script in one of its reactions, so
    // what is stored is read as the talk is asked for.
    std::optional<int> pendienteAlHablar;
    dialogos.alPedir = [&] {
        if (auto c = p.j->estado().GetCombCargaEscenario()) pendienteAlHablar = c->combinacion;
    };
    p.Lanza(19);
    p.h->advance(2000);
    ASSERT_TRUE(p.j->comic().IsComicAbierto());
    JuegaComic(*p.j, *p.h);
    p.h->advance(8000);

    // The end step wrote the save while the room was down; the room's build takes it and runs
    // the pending script stored in the same step.
    ASSERT_EQ(p.j->motor().GetNombreEscenarioActual(), "Habitacion");
    EXPECT_TRUE(p.v().GetEstadoEvento(IDs::EVENTO_ESCAPAR_A_ZONA_RICA));
    EXPECT_TRUE(p.Bloqueado(IDs::PC_MAX_SINCD));
    EXPECT_FALSE(p.Bloqueado(IDs::PC_MAX));
    // The metro of another scene now leads to the ending.
    ASSERT_TRUE(p.Recordado(IDs::METRO) && p.Recordado(IDs::METRO_FIN));
    EXPECT_TRUE(p.Recordado(IDs::METRO)->bloqueado);
    EXPECT_FALSE(p.Recordado(IDs::METRO_FIN)->bloqueado);
    EXPECT_EQ(pendienteAlHablar, 144);
    EXPECT_EQ(dialogos.pedidas, std::vector<int>{201});

    // The talk clears the stored script before its last line, so it runs only once: no later
    // build starts it again.
    for (int t = 0; t < 60000 && p.j->dialogos().ExisteDialogo(); t += 100) p.h->advance(100);
    ASSERT_FALSE(p.j->dialogos().ExisteDialogo());
    EXPECT_FALSE(p.j->estado().GetCombCargaEscenario());
    p.Entra("Rellano");
    p.Entra("Habitacion");
    EXPECT_EQ(dialogos.pedidas, std::vector<int>{201});
}

// Pockets full (sixteen items): a hand-over of an item that has no take of its own gives
// nothing and changes nothing, so that the same move gives it once a slot is free.
TEST(GuionesJuego, AHandOverOnAFullInventoryLeavesTheItemToBeHadLater) {
    struct Caso {
        const char* nombre;
        const char* escena;
        IDs objeto;
        std::function<void(Partida&)> prepara;
        // The player's move, played out.
        std::function<void(Partida&)> intento;
        // What the player acts on is still there to act on.
        std::function<bool(Partida&)> sigueAbierto;
    };
    const auto juegaConversacion = [](Partida& p) {
        for (int t = 0; t < 600 && p.j->dialogos().ExisteDialogo(); ++t) p.h->advance(100);
    };
    const std::vector<Caso> casos = {
        {"the cup from the stack", "Trabajo", IDs::VASO_PLASTICO, [](Partida&) {},
         [](Partida& p) { p.Lanza(39); }, [](Partida& p) { return !p.Bloqueado(IDs::VASOS_PLASTICO); }},
        {"the decoder in the junk", "Habitacion", IDs::DECODIFICADOR,
         [](Partida& p) { p.v().SetEvento(IDs::EVENTO_DECODIFICADOR, true); },
         [](Partida& p) { p.Lanza(32); }, [](Partida& p) { return !p.Bloqueado(IDs::TRASTOS); }},
        {"the executive's card", "Playa", IDs::TARJETA_CIUDADANO_VIP,
         // The guard has let him near the body.
         [](Partida& p) { p.v().BloqueaObjeto(IDs::EJECUTIVO_ACRIBILLADO, false); },
         [](Partida& p) { p.Lanza(73); },
         [](Partida& p) { return !p.Bloqueado(IDs::EJECUTIVO_ACRIBILLADO); }},
        {"Bill's photo", "PasilloTrabajo", IDs::FOTO,
         [](Partida& p) {
             p.DaObjeto(IDs::CAMARA_FOTOS);
             p.v().SetEvento(IDs::EVENTO_LOCO_CALMADO, true);
         },
         [&](Partida& p) {
             p.Lanza(45);
             juegaConversacion(p);
         },
         [](Partida& p) { return !p.v().GetEstadoEvento(IDs::EVENTO_FOTO_OK, false); }},
        {"the sales report", "PasilloTrabajo", IDs::INFORME_VENTAS, [](Partida&) {},
         [&](Partida& p) {
             p.v().ComienzaConversacion(46, IDs::NOVIA, false);
             prueba::Sigue(*p.j, *p.h);
             if (prueba::Pulsa(*p.j, *p.h, 2)) juegaConversacion(p);
         },
         [](Partida& p) { return !prueba::AccionViva(*p.j, IDs::NOVIA, INF_OBJ::HABLAR).bloqueado; }},
    };
    // Items that none of these moves looks at.
    const std::vector<IDs> relleno = {
        IDs::QUESO,        IDs::JABON,          IDs::OLIVAS,       IDs::RATA,   IDs::TEQUILA, IDs::PALANQUETA,
        IDs::LIBRO_FISICA, IDs::ANZUELO,        IDs::GUANTES_GOMA, IDs::CABLE,  IDs::FREGONA, IDs::ROTULADOR,
        IDs::PEGAMENTO,    IDs::NARIZ_DE_BROMA, IDs::CHICLES,      IDs::TIJERAS};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Partida p(c.escena);
        c.prepara(p);
        for (IDs id : relleno)
            if (p.v().GetNumeroDeObjetosInv() < InventarioPanel::kMaxObjetos) p.DaObjeto(id);
        ASSERT_EQ(p.v().GetNumeroDeObjetosInv(), InventarioPanel::kMaxObjetos);

        c.intento(p);
        EXPECT_FALSE(p.Tiene(c.objeto));
        EXPECT_FALSE(p.Guardado(c.objeto));
        // Not left lying in the scene, where it has no take and would cover what is behind.
        EXPECT_TRUE(p.Bloqueado(c.objeto));
        EXPECT_TRUE(c.sigueAbierto(p));

        p.h->advance(3000);
        p.v().EliminaObjetoInv(relleno.front());
        c.intento(p);
        EXPECT_TRUE(p.Tiene(c.objeto));
    }
}

}  // namespace
}  // namespace aventura
