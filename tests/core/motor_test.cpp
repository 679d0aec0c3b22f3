// The engine on a test platform with a small hand-made scene and recording services: the back
// key's order, the walk handler's inventory rule, the pending scene-load script, the rating
// question and the frame loop's camera follow.
#include "core/motor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/camara.h"
#include "core/carpeta_temporal.h"
#include "core/efecto_pulsado.h"
#include "core/efectos_escenario.h"
#include "core/estado_mem.h"
#include "core/fundidos.h"
#include "core/otros_personajes.h"
#include "core/path_nodes.h"
#include "core/personaje.h"
#include "core/plataforma_prueba.h"
#include "core/sounds.h"

namespace aventura {
namespace {

using prueba::Banco;
using prueba::CarpetaTemporal;

// Every call of interest lands in one list, in order.
struct Diario {
    // Tests compare this whole list with an expected one, so an extra call or a wrong order fails
    // as well as a missing call.
    std::vector<std::string> llamadas;
    void Anota(std::string s) { llamadas.push_back(std::move(s)); }
    // Matches the whole entry, not a part of it: "menu.Ocultar" does not find
    // "menu.OcultarAnimado".
    bool Tiene(const std::string& s) const {
        for (const auto& l : llamadas)
            if (l == s) return true;
        return false;
    }
};

// Stands in for the scene's objects and holds none. Methods with empty bodies leave no entry, so a
// list compared in a test contains just the calls that are written down on purpose.
struct ObjetosFalsos : ObjetosEscenario {
    explicit ObjetosFalsos(Diario& d) : d(d) {}
    Diario& d;
    std::vector<ObjetoPtr> lista;
    float desplazado = 0;
    void New(const std::vector<ObjetoEscenarioCat>&, float, float, float) override { d.Anota("objetos.New"); }
    void Destroy() override { d.Anota("objetos.Destroy"); }
    void SetAlFrente() override {}
    // Adds up the horizontal steps instead of logging them, so the total can be held against the
    // distance the camera moved.
    void onScroll(float, float dx, float) override { desplazado += dx; }
    void MuestraObjetosCercanos(float, float, float) override { d.Anota("objetos.Cercanos"); }
    ObjetoPtr GetObjeto(IDs) override { return nullptr; }
    bool IsObjetoBloqueado(IDs) override { return false; }
    ObjetoPtr QueObjetoDebajo(float, float) override { return nullptr; }
    void BloqueaObjeto(IDs, std::optional<bool>, std::optional<INF_OBJ>, std::optional<bool>) override {}
    void BloqueaObjetoEnBBDD(IDs, bool, bool, std::optional<INF_OBJ>, std::optional<bool>) override {}
    void SetObjetoResuelto(IDs, bool) override {}
    void SetDialogo(IDs, int, bool) override {}
    void CambiaNombreObjeto(IDs, int) override {}
    void CambiaDescripcionObj(IDs, int) override {}
    void MuestraMarcaObj(const ObjetoPtr&, bool) override {}
    const std::vector<ObjetoPtr>& Lista() const override { return lista; }
};

// Keeps no state: it reports itself as not pressed and notes just how it was hidden.
struct MenuAccionesFalso : Contextual {
    explicit MenuAccionesFalso(Diario& d) : d(d) {}
    Diario& d;
    bool Mostrar(const ObjetoPtr&, std::optional<float>, std::optional<float>, bool) override {
        return false;
    }
    // The two entries tell the animated hiding of a tap from the immediate one of a scene change.
    void Ocultar(bool, bool animado) override { d.Anota(animado ? "menu.OcultarAnimado" : "menu.Ocultar"); }
    void CheckOcultaMenu(const ObjetoPtr&) override {}
    void CreaInfoComb(float, float, const std::string&, const ObjetoPtr&) override {}
    bool IsPulsado() const override { return false; }
    void SetPulsado(bool) override {}
    bool IsPulsandoAccionObjInventario() const override { return false; }
    void PosicionaMenuEnPantalla(float) override {}
};

// An inventory whose open state is real, since the walk handler asks for it and then changes it,
// while adding, finding and removing objects do nothing.
struct InventarioFalso : NuevoInventario {
    explicit InventarioFalso(Diario& d) : d(d) {}
    Diario& d;
    bool abierto = false;
    float anchoPanel = 300;
    void New() override {}
    void SetVisible(bool) override {}
    void HabilitaTouch(bool h) override { d.Anota(h ? "inv.touchOn" : "inv.touchOff"); }
    bool AddObjeto(const ObjetoEscenario&, bool) override { return false; }
    void CreaObjeto(IDs, const std::string&, int, std::vector<IDs>, std::vector<int>, int,
                    std::optional<SegundaAccion>) override {}
    bool ExisteObjetoInventario(IDs) const override { return false; }
    void EliminaObjeto(IDs) override {}
    void MuestraInventario(bool a) override {
        abierto = a;
        d.Anota(a ? "inv.Abre" : "inv.Cierra");
    }
    bool IsInventarioAbierto() const override { return abierto; }
    // The panel takes the left 300 px and counts just while open, so x 299 is inside and x 300 is
    // outside. The height plays no part.
    bool isTocandoInventario(float x, float) const override { return abierto && x < anchoPanel; }
};

struct GuionesFalsos : CombinacionObjetos {
    explicit GuionesFalsos(Diario& d) : d(d) {}
    Diario& d;
    void LanzaCombinacion(std::optional<int> n) override {
        // A launch without a number is written as "guion 0", so it still shows in the list.
        d.Anota("guion " + std::to_string(n.value_or(0)));
    }
};

// One flag answers both questions about an open dialogue, so setting preguntas makes a list of
// questions and a dialogue exist together.
struct DialogosFalsos : Dialogos {
    explicit DialogosFalsos(Diario& d) : d(d) {}
    Diario& d;
    bool preguntas = false;
    int bocadilloSigue = 0;
    void UpdateTiempoPalabra(int) override {}
    void CreaBocadillo(const std::optional<std::string>&, float, float, float, float, bool, bool) override {}
    // Counted and not logged: it comes with the camera's movement, and entries for it would fill
    // the lists that tests compare.
    void onScrollBocadillo(const AnclaPJ&) override { ++bocadilloSigue; }
    void MuestraPreguntas(int, bool, Orientacion, const AnclaPJ&, bool, bool) override {}
    bool ExisteDialogo() const override { return preguntas; }
    bool IsPreguntasMostrandose() const override { return preguntas; }
    // The flag goes down here, so a second press of the back key finds no list any more. The entry
    // keeps whether the dialogue was to be ended too.
    void BorraPreguntas(bool terminar) override {
        d.Anota(terminar ? "dialogo.BorraPreguntasFin" : "dialogo.BorraPreguntas");
        preguntas = false;
    }
    void SetBloqueoPregunta(int, int, bool) override {}
    void CancelaDialogoActual() override {}
};

// A comic with two separate switches, because an open comic without its previous arrow must still
// take the back key.
struct ComicFalso : Comic {
    explicit ComicFalso(Diario& d) : d(d) {}
    Diario& d;
    bool abierto = false, flechaPrevia = false;
    void UpdateTiempoPalabra(int) override {}
    void New(std::optional<int>, std::optional<OpcionesMusica>, std::function<void()>) override {}
    void Destroy() override {}
    bool IsComicAbierto() const override { return abierto; }
    bool IsBotonPrevVisible() const override { return flechaPrevia; }
    bool CambiaVinyeta(int dir) override {
        d.Anota("comic.Vinyeta " + std::to_string(dir));
        return true;
    }
};

// The main menu as the back key sees it: whether it exists, whether its touch is on, and which
// background node it hands over.
struct MenuFalso : Menu {
    explicit MenuFalso(Diario& d) : d(d), fondo_(plat::newRect(10, 10)) {}
    Diario& d;
    bool existe = false, touch = false;
    std::shared_ptr<plat::Node> fondo_;
    void CargarLogo() override {}
    void CargarMenu() override {}
    bool ExisteMenuPrincipal() const override { return existe; }
    bool IsMenuTouchHabilitado() const override { return touch; }
    // Calls the continuation at once instead of after an animation, so what follows the menu is
    // already in the list when the key press returns. It has to be a callable function, as it is
    // not checked for being empty.
    void PreDestroy(std::function<void()> despues, bool mantenerFondo, bool) override {
        d.Anota(mantenerFondo ? "menu.PreDestroyFondo" : "menu.PreDestroy");
        existe = false;
        despues();
    }
    std::shared_ptr<plat::Node> fondo() const override { return fondo_; }
};

// The flags are set by the tests and no method changes them: pressing a button leaves an entry,
// but the window still counts as open.
struct VentanasFalsas : MenuSecundario {
    explicit VentanasFalsas(Diario& d) : d(d) {}
    Diario& d;
    bool abierta = false, bloqueado = false, continuar = false;
    std::shared_ptr<plat::Node> fondoRecibido;
    void NewBotonPausa() override {}
    void OcultaBotonPausa() override {}
    // The background is kept so that a test can check it is the very node the menu had. Quitting
    // wins over rating when both flags are set.
    void VentanaConfirmar(bool salir, std::shared_ptr<plat::Node> fondo, bool, bool votar) override {
        fondoRecibido = fondo;
        d.Anota(salir ? "ventana.Salir" : votar ? "ventana.Votar" : "ventana.NuevaPartida");
    }
    void CreaOpciones(bool enJuego) override {
        d.Anota(enJuego ? "ventana.OpcionesJuego" : "ventana.Opciones");
    }
    void MuestraCreditos() override {}
    void MuestraTutorial(std::vector<int>) override {}
    void TutorialConObjetos(bool, bool) override {}
    bool IsAbierto() const override { return abierta; }
    void SetAlFrente() override {}
    bool IsBotonBackBloqueado() const override { return bloqueado; }
    bool ExisteBotonContinuar() const override { return continuar; }
    void PulsaBotonContinuar() override { d.Anota("ventana.Continuar"); }
    void PulsaBotonVolver() override { d.Anota("ventana.Volver"); }
};

// A phone that is closed in two ways: Destroy takes effect at once, while PreDestroy just leaves
// an entry and the phone stays open.
struct MovilFalso : Movil {
    explicit MovilFalso(Diario& d) : d(d) {}
    Diario& d;
    bool abierto = false, enAnim = false;
    void New() override {}
    Contacto CreaContacto(const std::string& n, IDs id, int diag, bool b,
                          std::optional<std::string> t) override {
        return Contacto{
            .nombreContacto = n, .IDnpc = id, .IDdiag = diag, .bloqueado = b, .textoBloqueado = t};
    }
    std::optional<Contacto> BloqueaContacto(IDs, bool, std::optional<std::string>) override {
        return std::nullopt;
    }
    std::optional<Contacto> SetDialogo(IDs, int) override { return std::nullopt; }
    void LoadAllContactos(std::vector<Contacto>) override {}
    void NewLlamada(int, std::optional<int>) override {}
    void Destroy() override {
        d.Anota("movil.Destroy");
        abierto = false;
    }
    void PreDestroy() override { d.Anota("movil.PreDestroy"); }
    bool IsAbierto() const override { return abierto; }
    bool IsEnAnim() const override { return enAnim; }
    void SetIgnoraListeners(bool) override {}
};

// A corridor 2000 scene pixels wide with one row of ten walk nodes, 150 px apart.
Nivel Pasillo(const std::string& nombre) {
    Nivel n;
    n.valido = true;
    n.imagen = "Pasillo/fondo.jpg";
    n.nombreEscenario = nombre;
    n.tamanyo = {.ancho = 2000, .alto = 720};
    n.infoPersonaje = {.velocidad = 0.3f, .tiempo = 950, .ancho = 128, .alto = 256};
    // Column c lies at x = 100 + 150 * (c - 1), so column 5 is at 700 and column 10 at 1450. The
    // tests tap these places.
    n.infoNodos = {.filas = 1,
                   .columnas = 10,
                   .x = 100,
                   .y = 600,
                   .espacioX = 150,
                   .espacioY = 0,
                   .inicio = {.postura = "EstaticoDerecha", .x = 1, .y = 1}};
    // Computed from the node layout and the blocked nodes, so both must be filled in before this
    // line.
    n.pathNodes = crearPathNodes(n.infoNodos, n.bloqueos);
    // An object list that is present but empty, which differs from a scene without one.
    n.objetos.emplace();
    return n;
}

class MotorTest : public ::testing::Test {
  public:
    // Several callbacks here reach the engine through motor, which stays null until the body has
    // made it. They may therefore be stored during construction but not called.
    MotorTest()
        : estado(carpeta.str(), b.reg,
                 {.escenarios = {"Pasillo", "Bar", "Calle2", "Trabajo", "PasilloTrabajo", "Museo"}}),
          camara(b.reg),
          personaje(b.p.timers, b.reg,
                    EntornoPersonaje{
                        .SetAccionPendiente = [this] { motor->SetAccionPendiente(); },
                        .SetNodosEscenarioActual =
                            [this](NodoXY n, float r) { estado.SetNodosEscenarioActual(n.x, n.y, r); }}),
          npcs(b.p, b.reg, *capa, [](IDs) { return ObjetoPtr{}; }),
          efectos(b.p, b.reg, *capa, [](IDs) { return false; }),
          sonidos(b.p, b.reg, [this](IDs e, bool v) { estado.SetEvento(e, v); }),
          tarjeta(
              b.p, 1280, 720, [](bool) {}, [this](bool h) { motor->HabilitaTouchJuego(h); }),
          paneles(b.p, 1280, 720, tarjeta,
                  {.DestruyeComic = [] {},
                   .CambiarNivel = [this](const std::string& e) { motor->CambiarNivel(e); },
                   .GetTextoIdm = [](int) { return std::string("titulo"); }}),
          cubierta(b.p, 1280, 720),
          objetos(d),
          contextual(d),
          inventario(d),
          guiones(d),
          dialogos(d),
          comic(d),
          menu(d),
          ventanas(d),
          movil(d) {
        // The scene layer goes in before any transition, which leaves the panels and the cover
        // above it when they are added later.
        b.p.stage.root().insert(capa);
        // The engine gets plain pointers to members of this fixture and owns none of them, so the
        // members have to outlive it. The effect on pressing and the rope are left null.
        ModulosMotor m{.plataforma = &b.p,
                       .log = &b.reg,
                       .estado = &estado,
                       .sonidos = &sonidos,
                       .camara = &camara,
                       .personaje = &personaje,
                       .npcs = &npcs,
                       .efectos = &efectos,
                       .pulsado = nullptr,
                       .cuerda = nullptr,
                       .tarjeta = &tarjeta,
                       .paneles = &paneles,
                       .cubierta = &cubierta,
                       .servicios = {.objetos = &objetos,
                                     .contextual = &contextual,
                                     .inventario = &inventario,
                                     .combinaciones = &guiones,
                                     .dialogos = &dialogos,
                                     .comic = &comic,
                                     .menu = &menu,
                                     .menuSecundario = &ventanas,
                                     .movil = &movil},
                       .capaEscena = capa.get(),
                       .nuevoNivel = [](const std::string& n) { return Pasillo(n); },
                       .texto = [](int id) { return "texto " + std::to_string(id); }};
        // The tests talk to the engine through the stage's keys, taps and system events, so it is
        // made, given its state and connected to them before a test body runs.
        motor = std::make_unique<Motor>(Constantes{}, std::move(m));
        motor->PreparaEstado();
        motor->RegistraManejadores();
    }
    // Runs before the members are destroyed. Timers and tweens still waiting hold callbacks into
    // those members, and the bench that keeps them dies last, so they are dropped here while
    // everything is alive.
    ~MotorTest() override {
        b.p.timers.clear();
        b.p.tweens.clear();
    }

    // Builds a scene at once, as the opening cover would.
    void Construye(const std::string& nombre) {
        // Goes straight to the build without panels, then gives it one frame. The entries made by
        // the build are thrown away, so a test that wants to see them calls CambiarNivel itself.
        motor->CambiarNivel(nombre);
        b.Frames(1);
        d.llamadas.clear();
    }
    // The result tells whether some listener took the key.
    bool Atras() { return b.p.stage.dispatchKey({.key = plat::Key::Back, .phase = plat::KeyPhase::Down}); }

    // First member, so it is built before and destroyed after everything that uses its stage,
    // timers and log.
    Banco b;
    CarpetaTemporal carpeta;
    EstadoMem estado;
    // Stands before npcs and efectos because their constructors dereference it.
    std::shared_ptr<plat::Group> capa = plat::newGroup();
    Camara camara;
    Personaje personaje;
    OtrosPersonajes npcs;
    EfectosEscenario efectos;
    Sounds sonidos;
    fundido_ingame tarjeta;
    FundidoEscenario paneles;
    FundidoInicial cubierta;
    Diario d;
    ObjetosFalsos objetos;
    MenuAccionesFalso contextual;
    InventarioFalso inventario;
    GuionesFalsos guiones;
    DialogosFalsos dialogos;
    ComicFalso comic;
    MenuFalso menu;
    VentanasFalsas ventanas;
    MovilFalso movil;
    // Last member, so the engine goes first at the end, while the modules it points to still
    // exist.
    std::unique_ptr<Motor> motor;
};

// Fixes the priority of the back key: comic, question list, phone, then window or options. A case
// that sets several flags shows which one wins.
TEST_F(MotorTest, BackKeyTakesTheFirstCaseThatApplies) {
    Construye("Pasillo");
    struct Caso {
        const char* nombre;
        std::function<void(MotorTest&)> prepara;
        std::vector<std::string> esperado;
    };
    const std::vector<Caso> casos = {
        {"comic with its previous arrow",
         [](MotorTest& t) { t.comic.abierto = t.comic.flechaPrevia = true; },
         {"comic.Vinyeta -1"}},
        // A comic swallows the key even with nothing to go back to, and with a phone open under it.
        {"comic on its first vignette",
         [](MotorTest& t) {
             t.comic.abierto = true;
             t.movil.abierto = true;
         },
         {}},
        {"question list during a call",
         [](MotorTest& t) {
             // The list of questions belongs to a call here, so the key ends the dialogue and also
             // closes the phone at once, without the PreDestroy of the next case.
             t.dialogos.preguntas = true;
             t.movil.abierto = true;
         },
         {"dialogo.BorraPreguntasFin", "movil.Destroy"}},
        {"phone open", [](MotorTest& t) { t.movil.abierto = true; }, {"movil.PreDestroy"}},
        {"phone still opening",
         [](MotorTest& t) {
             // During its opening the phone takes the key but does nothing, so it cannot be closed
             // halfway in.
             t.movil.abierto = true;
             t.movil.enAnim = true;
         },
         {}},
        {"scene with touch on", [](MotorTest&) {}, {"ventana.OpcionesJuego"}},
        {"window with a continue button",
         [](MotorTest& t) {
             t.ventanas.abierta = true;
             t.ventanas.continuar = true;
         },
         {"ventana.Continuar"}},
        {"window with only a back button",
         [](MotorTest& t) { t.ventanas.abierta = true; },
         {"ventana.Volver"}},
        {"tutorial still sliding in",
         [](MotorTest& t) {
             t.ventanas.abierta = true;
             t.ventanas.continuar = true;
             // The block wins over the continue button that is already there.
             t.ventanas.bloqueado = true;
         },
         {}},
        {"touch off and no window",
         [](MotorTest& t) { t.motor->HabilitaTouchJuego(false); },
         {"ventana.Volver"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // All cases share one fixture, so each starts from flags that are down and touch that is
        // on; otherwise the open phone of one case would decide the next.
        comic.abierto = comic.flechaPrevia = false;
        dialogos.preguntas = false;
        movil.abierto = movil.enAnim = false;
        ventanas.abierta = ventanas.bloqueado = ventanas.continuar = false;
        motor->HabilitaTouchJuego(true);
        c.prepara(*this);
        // Cleared after the setup, because switching touch may leave entries of its own.
        d.llamadas.clear();
        // Holds even for the cases with an empty list: the key counts as handled when nothing
        // visible happens.
        EXPECT_TRUE(Atras());
        EXPECT_EQ(d.llamadas, c.esperado);
    }
}

TEST_F(MotorTest, BackKeyOnTheMainMenuOpensTheQuitQuestionOverItsBackground) {
    // Before any scene: the menu is up and ready.
    menu.existe = menu.touch = true;
    EXPECT_TRUE(Atras());
    // The menu goes away first but keeps its background, and the quit question is opened from its
    // continuation.
    EXPECT_EQ(d.llamadas, (std::vector<std::string>{"menu.PreDestroyFondo", "ventana.Salir"}));
    EXPECT_EQ(ventanas.fondoRecibido, menu.fondo_);

    // A menu still flying in (its touch off) leaves the key to the window branch, which finds none.
    d.llamadas.clear();
    // Set again because the PreDestroy of the first press has cleared it.
    menu.existe = true;
    menu.touch = false;
    EXPECT_TRUE(Atras());
    EXPECT_EQ(d.llamadas, (std::vector<std::string>{"ventana.Volver"}));

    // Only the press of the back key is handled.
    EXPECT_FALSE(b.p.stage.dispatchKey({.key = plat::Key::Back, .phase = plat::KeyPhase::Up}));
    // Here the phase is right and the key is not, while the line before has the right key in the
    // wrong phase.
    EXPECT_FALSE(b.p.stage.dispatchKey({.key = plat::Key::Other, .phase = plat::KeyPhase::Down}));
}

TEST_F(MotorTest, QuestionListBackKeyTurnsThePolicemanBack) {
    Construye("Pasillo");
    dialogos.preguntas = true;
    // Marks that a policeman has to be turned back once the questions are gone; the key press
    // clears the mark.
    motor->SetHackPoli(true);
    Atras();
    EXPECT_FALSE(motor->HackPoli());
    // This scene has no such character, so the complaint in the log is the sign that the engine
    // did try to turn him.
    EXPECT_TRUE(b.reg.Contiene("ERROR: el npc que se quiere girar no existe(GiraNPC)"));
}

TEST_F(MotorTest, TapOutsideTheOpenInventoryOnlyClosesItEvenWhenForced) {
    Construye("Pasillo");
    inventario.abierto = true;
    const auto antes = personaje.getNodoActual();
    // x 1100 lies outside the 300 px panel. The third argument forces the tap, which must not get
    // past the open inventory.
    motor->Tocar(1100, 600, true, false);
    // There is no "objetos.Cercanos" in the list, the entry that a tap for walking leaves.
    EXPECT_EQ(d.llamadas, (std::vector<std::string>{"menu.OcultarAnimado", "inv.Cierra"}));
    // Gives a walk started by mistake the time to show up.
    b.Frames(30);
    EXPECT_EQ(personaje.getNodoActual(), antes);
    EXPECT_FALSE(personaje.getRutaActual());
}

TEST_F(MotorTest, TapWalksThePlayerAndTheCameraShiftsTheObjects) {
    Construye("Pasillo");
    // Taken after the build, so the comparison below covers just the scrolling done by the walk.
    const float fondoAntes = camara.fondoX();
    // The last node: scene x 1450, on screen at 1450 * 1 + 0.
    b.p.stage.dispatchTap({.x = 1450, .y = 600});
    EXPECT_TRUE(d.Tiene("objetos.Cercanos"));
    ASSERT_TRUE(personaje.getRutaActual());
    // More frames than the walk needs, so the checks see its end: last node reached and no route
    // left.
    b.Frames(200);
    EXPECT_EQ(personaje.getNodoActual(), (NodoObj{.columna = 10, .fila = 1}));
    EXPECT_FALSE(personaje.getRutaActual());
    // The camera scrolled as far as the scene's right edge allows (2000 - 1280), and the
    // objects went with it.
    EXPECT_FLOAT_EQ(camara.fondoX(), -720);
    // The steps passed to the objects add up to exactly the camera's own shift; a lost or doubled
    // step would move the objects away from the background.
    EXPECT_FLOAT_EQ(objetos.desplazado, camara.fondoX() - fondoAntes);
    EXPECT_GT(dialogos.bocadilloSigue, 0);
    // The walk's end is saved as the scene's position.
    EXPECT_EQ(estado.GetPJEscenario("Pasillo")->x, 10);
}

TEST_F(MotorTest, WalkHaltsWhileTouchIsOffAndGoesOnWithTheSequenceFlag) {
    Construye("Pasillo");
    b.p.stage.dispatchTap({.x = 1450, .y = 600});
    // A few frames so that the walk is under way when touch goes off.
    b.Frames(3);
    motor->HabilitaTouchJuego(false);
    const float x = personaje.getPosActual().x;
    b.Frames(30);
    // Exact equality: with touch off the player does not move at all, but the route is kept, since
    // the walk resumes below without a new tap.
    EXPECT_FLOAT_EQ(personaje.getPosActual().x, x);
    // Touch for the game stays off; this second flag alone lets the walk go on, as a scripted
    // sequence needs.
    motor->HabilitaTouchSecuencia(true);
    b.Frames(30);
    EXPECT_GT(personaje.getPosActual().x, x);
}

TEST_F(MotorTest, PendingSceneScriptRunsAtEveryMatchingBuild) {
    estado.SetCombCargaEscenario(125, std::string("Calle2"));
    // Calls CambiarNivel directly, since Construye would empty the list between the builds.
    for (const char* e : {"Calle2", "Bar", "Calle2"}) motor->CambiarNivel(e);
    // Twice in Calle2, never in the bar; the build does not clear it.
    EXPECT_EQ(std::count(d.llamadas.begin(), d.llamadas.end(), "guion 125"), 2);
    EXPECT_TRUE(estado.GetCombCargaEscenario().has_value());

    // Stored for no scene: the very next build of any scene runs it.
    estado.SetCombCargaEscenario(149);
    d.llamadas.clear();
    motor->CambiarNivel("Bar");
    // Fixes the order of a build: the old objects go, the new ones come, the inventory's touch is
    // switched on, and the script runs last.
    EXPECT_EQ(d.llamadas,
              (std::vector<std::string>{"objetos.Destroy", "objetos.New", "inv.touchOn", "guion 149"}));
}

TEST_F(MotorTest, PendingScriptRunsBeforeTheSceneIsNamedAndMarkedLoaded) {
    estado.SetCombCargaEscenario(7);
    // Starts with the opposite of what is expected, as does the name, so a script that never ran
    // would fail the checks.
    bool cargadoAlLanzar = true;
    std::string nombreAlLanzar = "?";
    struct Espia : CombinacionObjetos {
        std::function<void()> f;
        void LanzaCombinacion(std::optional<int>) override { f(); }
    } espia;
    // Asks the engine from inside the script, the one moment when its half-finished state can be
    // seen.
    espia.f = [&] {
        cargadoAlLanzar = motor->nivelActual().cargado;
        nombreAlLanzar = motor->GetNombreEscenarioActual();
    };
    // Rebuild the engine's services with the spy in place of the scripts.
    ModulosMotor m{.plataforma = &b.p,
                   .log = &b.reg,
                   .estado = &estado,
                   .sonidos = &sonidos,
                   .camara = &camara,
                   .personaje = &personaje,
                   .npcs = &npcs,
                   .efectos = &efectos,
                   .tarjeta = &tarjeta,
                   .paneles = &paneles,
                   .cubierta = &cubierta,
                   .servicios = {.combinaciones = &espia},
                   .capaEscena = capa.get(),
                   .nuevoNivel =
                       [](const std::string& n) {
                           Nivel r = Pasillo(n);
                           r.nombreEscenario.clear();  // as most catalogue records come
                           return r;
                       },
                   .texto = [](int) { return std::string(); }};
    // The new engine is complete before the assignment destroys the one made by the constructor.
    motor = std::make_unique<Motor>(Constantes{}, std::move(m));
    motor->CambiarNivel("Museo");
    EXPECT_FALSE(cargadoAlLanzar);
    EXPECT_EQ(nombreAlLanzar, "");
    EXPECT_TRUE(motor->nivelActual().cargado);
    // The catalogue record came with an empty name, so this one must have been taken from the
    // argument of CambiarNivel.
    EXPECT_EQ(motor->GetNombreEscenarioActual(), "Museo");
}

TEST_F(MotorTest, RatingQuestionOncePerSettingOfItsEvent) {
    estado.SetEvento(IDs::EVENTO_PREGUNTA_VOTAR, true);
    Construye("Trabajo");
    // Another scene neither asks the question nor uses up the event.
    EXPECT_TRUE(estado.GetEstadoEvento(IDs::EVENTO_PREGUNTA_VOTAR, false));
    motor->CambiarNivel("PasilloTrabajo");
    EXPECT_TRUE(d.Tiene("ventana.Votar"));
    // Asking switches the event off, and the second build of the same scene below therefore stays
    // silent.
    EXPECT_FALSE(estado.GetEstadoEvento(IDs::EVENTO_PREGUNTA_VOTAR, true));
    d.llamadas.clear();
    motor->CambiarNivel("PasilloTrabajo");
    EXPECT_FALSE(d.Tiene("ventana.Votar"));
}

TEST_F(MotorTest, BuildWritesTheCurrentSceneAndReentryUsesTheSavedNode) {
    Construye("Pasillo");
    auto pos = estado.GetPJEscenario(std::nullopt);
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->nombreEscenario, "Pasillo");
    // A scene entered for the first time has no saved node: 0 is not a column, as they count from
    // 1.
    EXPECT_EQ(pos->x, 0);
    EXPECT_EQ(pos->reductor.value_or(100), 100);

    b.p.stage.dispatchTap({.x = 700, .y = 600});  // node 5 (scene x 700)
    b.Frames(120);
    ASSERT_EQ(personaje.getNodoActual().columna, 5);
    Construye("Bar");
    Construye("Pasillo");
    // Without the saved node the player would stand at the scene's start, column 1 at x 100,
    // instead of column 5 at x 700.
    EXPECT_EQ(personaje.getNodoActual().columna, 5);
    EXPECT_FLOAT_EQ(personaje.getPosActual().x, 700);
}

TEST_F(MotorTest, SceneChangeTurnsTouchOffAndBuildsBehindThePanels) {
    Construye("Pasillo");
    motor->PreCambiarNivel("Bar");
    // Touch goes off at the call itself, not when the panels have shut, so no tap can reach the
    // old scene's game while they close.
    EXPECT_FALSE(motor->IsTouchJuegoHabilitado());
    EXPECT_TRUE(d.Tiene("menu.Ocultar"));
    // The build comes at 500 + 50 = 550 ms, so 540 still shows the old scene and 560 the new one.
    b.Avanza(540);
    EXPECT_EQ(motor->GetNombreEscenarioActual(), "Pasillo");
    b.Avanza(20);
    EXPECT_EQ(motor->GetNombreEscenarioActual(), "Bar");
    // The build gives touch back while the panels are still opening.
    EXPECT_TRUE(motor->IsTouchJuegoHabilitado());
    EXPECT_TRUE(paneles.IsActivo());
    // Brings the time to 1070 ms, past the end of the opening at 1050.
    b.Avanza(510);
    EXPECT_FALSE(paneles.IsActivo());
}

TEST_F(MotorTest, ExitEventClosesTheSaveOnce) {
    Construye("Pasillo");
    b.p.stage.dispatchSystem({.type = plat::SystemEventType::Exit});
    EXPECT_TRUE(b.reg.Contiene("INFO: BBDD cerrada sin forzar"));
    EXPECT_FALSE(estado.Abierta());
    // A repeated exit event must find the save already closed and say so, rather than close it a
    // second time.
    b.p.stage.dispatchSystem({.type = plat::SystemEventType::Exit});
    EXPECT_TRUE(b.reg.Contiene("INFO: la BBDD ya estaba cerrada"));
}

}  // namespace
}  // namespace aventura
