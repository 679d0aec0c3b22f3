// The phone on a virtual clock: one contact per person, the shell's zooms, tabs and closing,
// the clock, the contacts' rules, calls with their counter, the hints tab and the camera.
#include "screens/movil.h"

#include <gtest/gtest.h>

#include <map>

#include "core/plataforma_prueba.h"

namespace aventura {
namespace {

using prueba::Banco;
using Pestanya = MovilPantalla::Pestanya;

constexpr float W = 1280, H = 720;

// One recorded call to ComienzaConversacion, with the fields in the order of its arguments. The
// defaulted comparison lets a test check all four at once.
struct Conversacion {
    int id;
    std::optional<IDs> npc;
    bool desdeMovil, mantenerInventario;
    bool operator==(const Conversacion&) const = default;
};

// Stands in for the game around the phone. The phone's requests are recorded in the plain fields,
// and its questions are answered from the fields a test fills in, which are read at each call and
// so can change while the phone is open. The callbacks capture this, so a Prueba must stay at the
// address where it was built.
struct Prueba {
    Banco b;
    // Optional because the environment has to be assembled in the constructor body first; emplace
    // then builds the phone in place.
    std::optional<MovilPantalla> m;
    bool touchJuego = true, touchInv = true;
    std::vector<Conversacion> conversaciones;
    int cancelaciones = 0;
    std::vector<std::pair<std::string, bool>> dichos;
    std::map<IDs, bool> eventos;
    std::map<IDs, bool> npcs;
    std::map<IDs, bool> objetos;  // blocked flag of the live objects
    std::string escena = "Rellano";
    std::vector<int> ultimas;
    std::vector<ProxPista> proximas;
    std::time_t ahora = 0;

    Prueba() {
        EntornoMovil e{.HabilitaTouchJuego = [this](bool h) { touchJuego = h; },
                       .HabilitaTouchInventario = [this](bool h) { touchInv = h; },
                       .CancelaDialogoActual = [this] { ++cancelaciones; },
                       .ComienzaConversacion =
                           [this](int d, std::optional<IDs> n, bool desde, bool mant) {
                               conversaciones.push_back({d, n, desde, mant});
                           },
                       .MuestraTextoPJ =
                           [this](const std::string& t, bool f) {
                               dichos.push_back({t, f});
                           },
                       .GetTextoIdm = [](int id) { return "texto " + std::to_string(id); },
                       .GetEstadoEvento =
                           [this](IDs e, bool d) {
                               // An event the test never set answers with the default the caller
                               // passes, so an empty map means every event is in its default
                               // state.
                               auto i = eventos.find(e);
                               return i == eventos.end() ? d : i->second;
                           },
                       .IsNpcEnEscenario = [this](IDs id) { return npcs[id]; },
                       .GetNombreEscenarioActual = [this] { return escena; },
                       .IsObjetoBloqueado = [this](IDs id) -> std::optional<bool> {
                           // An id missing from the map means the object does not exist, which is
                           // a different answer from one that exists and is not blocked.
                           auto i = objetos.find(id);
                           if (i == objetos.end()) return std::nullopt;
                           return i->second;
                       },
                       .BloqueaContactoMvl =
                           [this](IDs id, bool bl, std::optional<std::string> t) {
                               // Leads back into the phone itself, so a block requested through
                               // the environment changes the same contact list the test reads. It
                               // dereferences m, so it can only run once emplace has finished.
                               m->BloqueaContacto(id, bl, std::move(t));
                           },
                       .GetUltimasPistas = [this] { return ultimas; },
                       .GetProxPista =
                           [this] {
                               // Each request uses up one queued answer, in order; once the queue
                               // is empty, a default ProxPista is returned.
                               if (proximas.empty()) return ProxPista{};
                               ProxPista p = proximas.front();
                               proximas.erase(proximas.begin());
                               return p;
                           },
                       .Ahora = [this] { return ahora; }};
        m.emplace(b.p, b.reg, W, H, std::move(e));
    }
    // Taps the centre of the image's bounds through the stage rather than calling a listener, so
    // the phone's own handling decides whether the tap does anything.
    void Toca(const std::shared_ptr<plat::Image>& img) {
        const auto bb = img->contentBounds();
        b.p.stage.dispatchTap({.x = (bb.xMin + bb.xMax) / 2, .y = (bb.yMin + bb.yMax) / 2});
    }
    // The enum value is the index into the buttons, so both must keep the same order.
    void Pestanya(Pestanya p) { Toca(m->BotonesPestanya()[static_cast<std::size_t>(p)]); }
    // New only starts the opening zoom; the 500 ms let it finish, so the caller gets a phone that
    // is no longer animating.
    void Abre() {
        m->New();
        b.Avanza(500);
    }
};

TEST(MovilContactos, OneContactPerPersonKeepingItsPlace) {
    Prueba t;
    t.m->CreaContacto("Colega", IDs::COLEGA, 143, false, std::nullopt);
    t.m->CreaContacto("Casera", IDs::VIEJA, 4, false, std::nullopt);
    // Creating the friend again updates him where he stands instead of listing him twice.
    const Contacto c = t.m->CreaContacto("Amigo", IDs::COLEGA, 198, true, "ocupado");
    ASSERT_EQ(t.m->Contactos().size(), 2u);
    EXPECT_EQ(t.m->Contactos()[0], c);
    EXPECT_EQ(t.m->Contactos()[0].nombreContacto, "Amigo");
    EXPECT_EQ(t.m->Contactos()[0].IDdiag, 198);
    EXPECT_EQ(t.m->Contactos()[1].IDnpc, IDs::VIEJA);

    // Unblocking keeps the old text; blocking again replaces it.
    t.m->BloqueaContacto(IDs::COLEGA, false, "otro");
    EXPECT_EQ(t.m->Contactos()[0].textoBloqueado, "ocupado");
    t.m->BloqueaContacto(IDs::COLEGA, true, "otro");
    EXPECT_EQ(t.m->Contactos()[0].textoBloqueado, "otro");
    // A person without a contact is refused by both setters, and neither creates an entry.
    EXPECT_FALSE(t.m->BloqueaContacto(IDs::MVL_CRIMINALES, true, "x"));
    EXPECT_FALSE(t.m->SetDialogo(IDs::MVL_CRIMINALES, 147));
    EXPECT_EQ(t.m->SetDialogo(IDs::VIEJA, 5)->IDdiag, 5);

    t.m->LoadAllContactos({});
    EXPECT_TRUE(t.m->Contactos().empty());
}

TEST(MovilShell, OpensOnTheClockSwitchesTabsAndClosesGivingTouchBack) {
    Prueba t;
    std::tm tm{};
    // Ten seconds before a whole minute, so the first refresh is due 10000 ms after opening rather
    // than a full minute later.
    tm.tm_year = 126, tm.tm_mon = 0, tm.tm_mday = 1, tm.tm_hour = 7, tm.tm_min = 5, tm.tm_sec = 50;
    t.ahora = std::mktime(&tm);
    t.m->New();
    EXPECT_FALSE(t.touchJuego);
    EXPECT_FALSE(t.touchInv);
    EXPECT_TRUE(t.m->IsAbierto());
    EXPECT_TRUE(t.m->IsEnAnim());
    EXPECT_EQ(t.m->TextoReloj()->text(), "07  05");
    t.b.Avanza(500);
    EXPECT_FALSE(t.m->IsEnAnim());
    EXPECT_EQ(t.m->PantallaReloj()->alpha, 1);

    // The clock refreshes at the next whole minute, then every minute.
    t.ahora += 10;
    t.b.Avanza(9499);
    EXPECT_EQ(t.m->TextoReloj()->text(), "07  05");
    t.b.Avanza(1);
    EXPECT_EQ(t.m->TextoReloj()->text(), "07  06");
    EXPECT_EQ(MovilPantalla::FormatoReloj(23, 59), "23  59");

    // A tab zooms its screen in and becomes current; its own tab does nothing then.
    t.Pestanya(Pestanya::Pistas);
    // The button lights up on the tap itself, before the screen has finished zooming in.
    EXPECT_EQ(t.m->BotonesPestanya()[1]->alpha, 1);
    t.b.Avanza(500);
    EXPECT_EQ(t.m->PestanyaActual(), Pestanya::Pistas);
    EXPECT_EQ(t.m->Pantalla(Pestanya::Pistas)->alpha, 1);
    t.Pestanya(Pestanya::Pistas);
    t.b.Avanza(500);
    EXPECT_EQ(t.m->PestanyaActual(), Pestanya::Pistas);

    // The camera starts its remark conversation once zoomed in; leaving it cuts it off.
    t.Pestanya(Pestanya::Camara);
    t.b.Avanza(499);
    EXPECT_TRUE(t.conversaciones.empty());
    t.b.Avanza(1);
    ASSERT_EQ(t.conversaciones.size(), 1u);
    // The camera's remark has no character on the other end, does not count as a call from the
    // phone and keeps the inventory.
    EXPECT_EQ(t.conversaciones[0], (Conversacion{193, std::nullopt, false, true}));
    EXPECT_EQ(t.m->Pantalla(Pestanya::Pistas)->alpha, 0);
    EXPECT_EQ(t.m->BotonesPestanya()[1]->alpha, 0);
    EXPECT_EQ(t.cancelaciones, 0);
    t.Pestanya(Pestanya::Contactos);
    // The cut-off comes with the tap, not at the end of the zoom to the next screen.
    EXPECT_EQ(t.cancelaciones, 1);
    t.b.Avanza(500);

    // The exit tab closes with a zoom, then gives touch back.
    t.Pestanya(Pestanya::Salir);
    EXPECT_TRUE(t.m->IsEnAnim());
    // The phone counts as open until the closing zoom has ended, and touch comes back only then.
    EXPECT_TRUE(t.m->IsAbierto());
    t.b.Avanza(500);
    EXPECT_FALSE(t.m->IsAbierto());
    EXPECT_TRUE(t.touchJuego);
    EXPECT_TRUE(t.touchInv);
    EXPECT_EQ(t.b.p.stage.root().numChildren(), 0u);
    // The repeating clock refresh must be cancelled as well, or it would go on firing for a phone
    // that is gone.
    EXPECT_EQ(t.b.p.timers.size(), 0u);
}

TEST(MovilShell, ClosingFromTheCameraStopsItsConversationAndTheIgnoreFlagKeepsTouchOff) {
    Prueba t;
    t.Abre();
    t.Pestanya(Pestanya::Camara);
    t.b.Avanza(500);
    t.m->SetIgnoraListeners(true);
    t.m->Destroy();
    EXPECT_EQ(t.cancelaciones, 1);
    // The conversation is still cancelled; the flag holds back only the return of touch.
    EXPECT_FALSE(t.touchJuego);
    // The flag lasts one closing only.
    t.Abre();
    t.m->Destroy();
    EXPECT_TRUE(t.touchJuego);
    // This time the phone closed from the screen it opens on, not the camera, so there was no
    // conversation to cancel and the count stays at 1.
    EXPECT_EQ(t.cancelaciones, 1);
}

TEST(MovilLlamadas, RowCallsTheContactWithACounterAndLocksThePhoneUntilTheCallEnds) {
    Prueba t;
    t.m->CreaContacto("Colega", IDs::COLEGA, 143, false, std::nullopt);
    t.m->CreaContacto("Criminales", IDs::MVL_CRIMINALES, 147, false, std::nullopt);
    t.Abre();
    t.Pestanya(Pestanya::Contactos);
    t.b.Avanza(500);
    ASSERT_EQ(t.m->FilasContactos().size(), 2u);
    // Rows follow the order in which the contacts were created, so row 1 is the second one.
    t.Toca(t.m->FilasContactos()[1]);
    EXPECT_TRUE(t.m->IsEnLlamada());
    ASSERT_TRUE(t.m->PantallaLlamada());
    EXPECT_EQ(t.m->Contador()->text(), "00:00");
    t.b.Avanza(500);
    EXPECT_EQ(t.m->Contador()->text(), "00:01");
    ASSERT_EQ(t.conversaciones.size(), 1u);
    EXPECT_EQ(t.conversaciones[0], (Conversacion{147, IDs::MVL_CRIMINALES, true, false}));
    // The counter already shows one second after the first 500 ms; 59 more ticks bring it to 60,
    // which rolls over to 01:00.
    t.b.Avanza(59000);
    EXPECT_EQ(t.m->Contador()->text(), "01:00");

    // During the call the tabs, the rows and the animated close do nothing.
    t.Pestanya(Pestanya::Pistas);
    t.Toca(t.m->FilasContactos()[0]);
    // PreDestroy, the animated close, is refused during a call, while Destroy further down still
    // works. That is how the end of the conversation gets out of the lock.
    t.m->PreDestroy();
    t.b.Avanza(500);
    EXPECT_TRUE(t.m->IsAbierto());
    EXPECT_EQ(t.m->PestanyaActual(), Pestanya::Contactos);
    // Still only the first call's conversation: the tap on the other row started nothing.
    EXPECT_EQ(t.conversaciones.size(), 1u);

    // The end of the conversation closes the phone.
    t.m->Destroy();
    EXPECT_FALSE(t.m->IsAbierto());
    EXPECT_FALSE(t.m->IsEnLlamada());
    EXPECT_TRUE(t.touchJuego);
    EXPECT_EQ(t.b.p.stage.root().numChildren(), 0u);
}

TEST(MovilLlamadas, IncomingCallPlaysTheGivenConversationWithoutThePhone) {
    Prueba t;
    t.m->CreaContacto("Colega", IDs::COLEGA, 198, false, std::nullopt);
    // The contact's own dialogue is 198, but an incoming call brings its own id, and 143 is the
    // one that must play.
    t.m->NewLlamada(1, 143);
    EXPECT_FALSE(t.m->IsAbierto());
    EXPECT_FALSE(t.m->IsEnLlamada());
    t.b.Avanza(500);
    ASSERT_EQ(t.conversaciones.size(), 1u);
    EXPECT_EQ(t.conversaciones[0].id, 143);
    // Destroy also has to clear up a call screen shown while the phone itself was never open.
    t.m->Destroy();
    EXPECT_FALSE(t.m->PantallaLlamada());
    EXPECT_EQ(t.b.p.stage.root().numChildren(), 0u);
}

TEST(MovilLlamadas, RulesDecideOnEveryTapWhoCanBeCalled) {
    // The first fields set up the world; bloqueado and dicho are the expected outcome. An empty
    // dicho means the call goes through and the player says nothing.
    struct Caso {
        const char* nombre;
        IDs quien;
        std::string escena;
        std::map<IDs, bool> eventos, npcs, objetos;
        bool bloqueado;
        std::optional<std::string> dicho;
    };
    // The cases come in near pairs that differ in one condition. In the bar the friend is
    // unreachable while his object is live and unblocked, but reachable once it is blocked or the
    // hideout event has happened. The same live object in the metro has no effect, because the
    // scene name counts too. The landlady has two refusals: 588 when she is in the scene and 587
    // once she is gone for good.
    const std::vector<Caso> casos = {
        {"friend in the cell", IDs::COLEGA, "Celda", {}, {}, {}, true, "texto 586"},
        {"friend at the bar", IDs::COLEGA, "Bar", {}, {}, {{IDs::COLEGA, false}}, true, "texto 586"},
        {"friend gone from the bar", IDs::COLEGA, "Bar", {}, {}, {{IDs::COLEGA, true}}, false, std::nullopt},
        {"bar after the hideout",
         IDs::COLEGA,
         "Bar",
         {{IDs::EVENTO_SALIDA_GUARIDA, true}},
         {},
         {{IDs::COLEGA, false}},
         false,
         std::nullopt},
        {"friend in the alley",
         IDs::COLEGA,
         "Callejon",
         {},
         {},
         {{IDs::COLEGA_CALLEJON, false}},
         true,
         "texto 586"},
        {"friend sitting in the room",
         IDs::COLEGA,
         "Habitacion",
         {},
         {},
         {{IDs::COLEGA_SENTADO, false}},
         true,
         "texto 586"},
        {"friend elsewhere", IDs::COLEGA, "Metro", {}, {}, {{IDs::COLEGA, false}}, false, std::nullopt},
        {"landlady in the scene", IDs::VIEJA, "Rellano", {}, {{IDs::VIEJA, true}}, {}, true, "texto 588"},
        {"landlady elsewhere", IDs::VIEJA, "Rellano", {}, {{IDs::VIEJA, false}}, {}, false, std::nullopt},
        {"landlady gone", IDs::VIEJA, "Bar", {{IDs::EVENTO_CASERA_FUERA, true}}, {}, {}, true, "texto 587"},
        {"criminals' phone", IDs::MVL_CRIMINALES, "Celda", {}, {}, {}, false, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Prueba t;
        t.escena = c.escena;
        t.eventos = c.eventos;
        t.npcs = c.npcs;
        t.objetos = c.objetos;
        // The contact starts out unblocked, so a blocked result can only come from the rules
        // applied on the tap.
        t.m->CreaContacto("X", c.quien, 10, false, std::nullopt);
        t.Abre();
        t.Pestanya(Pestanya::Contactos);
        t.b.Avanza(500);
        t.Toca(t.m->FilasContactos()[0]);
        EXPECT_EQ(t.m->Contactos()[0].bloqueado, c.bloqueado);
        EXPECT_EQ(t.m->IsEnLlamada(), !c.bloqueado);
        if (c.dicho) {
            ASSERT_EQ(t.dichos.size(), 1u);
            EXPECT_EQ(t.dichos[0].first, *c.dicho);
        } else {
            EXPECT_TRUE(t.dichos.empty());
        }
    }
}

TEST(MovilPistas, ShowsTheLatestHintsAndRevealsTheNextOnes) {
    Prueba t;
    t.Abre();
    // No hints were reported on opening, so the notice stands in for the lines, which exist but
    // are invisible.
    EXPECT_EQ(t.m->SinPistas()->alpha, 1);
    for (const auto& l : t.m->LineasPistas()) EXPECT_EQ(l->alpha, 0);
    t.Pestanya(Pestanya::Pistas);
    t.b.Avanza(500);
    using T = ProxPista::Tipo;
    // One answer per tap: the default entry brings only a spoken phrase and no line, the next
    // three fill the page, the fourth text overflows it, and the last reports that no hints are
    // left.
    t.proximas = {ProxPista{},    {T::Texto, 11}, {T::Texto, 12},
                  {T::Texto, 13}, {T::Texto, 14}, {T::Ultima, 0}};
    t.Toca(t.m->BotonProxPista());
    EXPECT_EQ(t.m->SinPistas()->alpha, 0);
    ASSERT_EQ(t.dichos.size(), 1u);
    EXPECT_EQ(t.dichos[0], (std::pair<std::string, bool>{"texto 523", true}));
    for (int i = 0; i < 3; ++i) t.Toca(t.m->BotonProxPista());
    const auto& l = t.m->LineasPistas();
    EXPECT_EQ(l[0]->text(), "- texto 11");
    EXPECT_EQ(l[2]->text(), "- texto 13");
    EXPECT_LT(l[0]->y, l[1]->y);
    EXPECT_LT(l[1]->y, l[2]->y);
    // The first line is anchored at a fifth of the height, 720 / 5 = 144, and the others go below
    // it.
    EXPECT_FLOAT_EQ(l[0]->y, H / 5);
    // The fourth clears lines 2 and 3 and stands alone in line 1.
    t.Toca(t.m->BotonProxPista());
    EXPECT_EQ(l[0]->text(), "- texto 14");
    EXPECT_EQ(l[0]->alpha, 1);
    EXPECT_EQ(l[1]->alpha, 0);
    EXPECT_EQ(l[2]->alpha, 0);
    t.Toca(t.m->BotonProxPista());
    EXPECT_EQ(t.dichos.back(), (std::pair<std::string, bool>{"texto 593", true}));

    // Reopening rebuilds the lines from what the hints report.
    t.m->Destroy();
    t.ultimas = {12, 13};
    t.Abre();
    EXPECT_EQ(t.m->SinPistas()->alpha, 0);
    EXPECT_EQ(t.m->LineasPistas()[0]->text(), "- texto 12");
    EXPECT_EQ(t.m->LineasPistas()[1]->alpha, 1);
    EXPECT_EQ(t.m->LineasPistas()[2]->alpha, 0);
}

}  // namespace
}  // namespace aventura
