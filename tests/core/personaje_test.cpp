/*
 * Drives the player through walks, pick-ups and object actions on a small fixed scene, and checks
 * where he stands, which animation he shows and what he calls outside himself. The fixture sets up
 * the level, then the camera, then the player, who is placed with the camera's scale and node
 * positions. A test gives him a route or an object and lets frames pass; arriving at the object's
 * node raises a pending flag, which the next frame turns into the action. Outside calls become
 * short texts in one list, so comparing one string checks their order too. A finished walk
 * rewrites the level's start node, so cases that place him again reset it.
 */
#include "core/personaje.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camara.h"
#include "core/registro.h"
#include "platform/platform.h"

namespace aventura {
namespace {

constexpr float kW = 1280, kH = 720;  // scene scale 1
constexpr double kMsFrame = 1000.0 / 30;

// A 3 x 6 grid with 75 x 60 spacing, speed 0.18 px/ms and frames of 120 ms; the player starts
// on column 3 of row 2, facing right. Everything the player calls outside himself is written
// down in `sucesos`.
class Jugador : public ::testing::Test {
  protected:
    void SetUp() override {
        // Switching the log off does not stop it from remembering lines: the tests below still
        // find messages with Contiene.
        log.SetActivo(false);
        n.imagen = "Prueba/fondo.jpg";
        n.tamanyo = {.ancho = 1600, .alto = 720};
        n.infoNodos = {.filas = 3, .columnas = 6, .x = 400, .y = 400, .espacioX = 75, .espacioY = 60};
        n.infoNodos.inicio = {.postura = "EstaticoDerecha", .x = 3, .y = 2};
        n.infoPersonaje = {.velocidad = 0.18f, .tiempo = 960, .ancho = 128, .alto = 256};
        n.pathNodes.assign(3, std::vector<Nodo>(6));
        // Indices start at 0 while rows and columns start at 1, so the start node, row 2 and
        // column 3, is pathNodes[1][2] at x 550, y 460.
        for (int f = 0; f < 3; ++f)
            for (int c = 0; c < 6; ++c) n.pathNodes[f][c] = {.x = 400.0f + 75 * c, .y = 400.0f + 60 * f};

        EntornoPersonaje e;
        // The request is just noted here. Frames runs the action one frame later, so a test can
        // see the walk's end and the action's start as separate events.
        e.SetAccionPendiente = [this] {
            pendiente = true;
            Anota("pendiente");
        };
        // The node is written as column, then row, the reverse of N(): arriving at N(2, 6) gives
        // "guarda 6,2". The cast cuts off decimals of the percent, so exact depth values are
        // checked through porcentajeProfundidad instead.
        e.SetNodosEscenarioActual = [this](NodoXY nodo, float red) {
            Anota("guarda " + std::to_string(nodo.x) + "," + std::to_string(nodo.y) + " " +
                  std::to_string(static_cast<int>(red)));
        };
        e.LanzaCombinacionObj = [this](int s) { Anota("script " + std::to_string(s)); };
        e.MuestraTextoPJ = [this](const Txt& t) { Anota("dice " + std::to_string(t.id)); };
        // The partner is a variant: an id is written as "npc" and its number, an object as
        // "objeto", and anything else stays "nadie". A missing conversation id is written as 0.
        e.ComienzaConversacion = [this](std::optional<int> id, Interlocutor npc, bool pausa) {
            std::string con = "nadie";
            if (auto* i = std::get_if<IDs>(&npc)) con = "npc " + std::to_string(static_cast<int>(*i));
            if (std::holds_alternative<ObjetoPtr>(npc)) con = "objeto";
            Anota("conversa " + std::to_string(id.value_or(0)) + " " + con + (pausa ? " pausa" : ""));
        };
        e.CogerObjeto = [this](const ObjetoPtr&) { Anota("coge"); };
        e.PreCambiarNivel = [this](const std::string& s) { Anota("escena " + s); };
        e.MuestraMapa = [this] { Anota("mapa"); };
        e.CheckOcultaMenu = [this](const ObjetoPtr&) { Anota("menu"); };
        pj = std::make_unique<Personaje>(plataforma.timers, log, e);

        cam.CreaFondo(n, plataforma.stage.root());
        // The camera is centred on the start node before the player exists in the scene, hence the
        // null player. Nuevo on the next line reads the scale and node positions that this call
        // leaves behind.
        cam.Transforma(n.pathNodes[1][2].x, kW, kH, n, nullptr);
        pj->Nuevo(n, plataforma.stage.root(), cam.escala(), cam.nodosActual(), std::nullopt, false);
    }

    void Anota(std::string s) { sucesos.push_back(std::move(s)); }
    std::string Sucesos() const {
        std::string r;
        for (const auto& s : sucesos) r += (r.empty() ? "" : "; ") + s;
        return r;
    }

    // The frame loop in small: the pending action, else one walking frame and a camera update.
    void Frames(int cuantos, double ms = kMsFrame) {
        // The clock ticks before the player is handled, so timers that fall due act first. An
        // action requested inside Movimiento waits for the following pass, because the pending
        // flag has already been looked at in this one.
        for (int i = 0; i < cuantos; ++i) {
            // The time is absolute and carries on between calls; restarting it at 0 would hand the
            // timers a clock that runs backwards.
            ahora += ms;
            plat::tick(plataforma, ahora);
            if (pendiente) {
                pendiente = false;
                pj->AccionObjeto();
            } else if (pj->getRutaActual()) {
                const float x = pj->Movimiento(n, ms);
                cam.Transforma(x, kW, kH, n, pj.get());
            }
        }
    }
    void Camina(NodoObj destino) {
        // The route leaves out the node he stands on: from column 3 to column 6 it holds columns
        // 4, 5 and 6. A blocked destination gives a route that ends short of it.
        pj->preMovimiento(getValidRoute(n.pathNodes, pj->getNodoActual(), destino));
    }

    // A live object whose box is centred on scene x `centro` (scene scale 1, no scroll needed).
    ObjetoPtr Objeto(float centro, NodoObj nodo, std::vector<InfoAccion> info, AccionSalida accion) {
        auto o = std::make_shared<ObjetoEscenario>();
        o->vista = plat::newRect(100, 100);
        plataforma.stage.root().insert(o->vista);
        // The box is 100 wide, so its left edge lies 50 before the centre: a centre of 900 gives
        // 850.
        o->PosOrigX = centro - 50;
        o->nodo = nodo;
        o->info = std::make_shared<std::vector<InfoAccion>>(std::move(info));
        o->accion = accion;
        return o;
    }

    plat::Platform plataforma;
    Registro log;
    Nivel n;
    Camara cam{log};
    std::unique_ptr<Personaje> pj;
    std::vector<std::string> sucesos;
    bool pendiente = false;
    double ahora = 0;
};

// Takes the row first, while NodoObj declares the column first; the named fields keep the two from
// being swapped.
NodoObj N(int fila, int columna) {
    return {.columna = columna, .fila = fila};
}

TEST_F(Jugador, CadaPasoDuraLoQueMarcaLaVelocidad) {
    struct Caso {
        const char* nombre;
        NodoObj destino;
        double ms;  // 75 / 0.18, and sqrt(75^2 + 60^2) / 0.18 for diagonal and vertical steps
    } casos[] = {
        {"horizontal", N(2, 4), 416.7},
        {"diagonal", N(3, 4), 533.6},
        {"vertical", N(1, 3), 533.6},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Puts him back on the start node at rest, so that each case measures one single step from
        // row 2, column 3.
        pj->Nuevo(n, plataforma.stage.root(), cam.escala(), cam.nodosActual(), std::nullopt, false);
        const PuntoEscena desde = pj->getPosActual();
        pj->preMovimiento({c.destino});
        int ms = 0;
        // The limit of 2000 ms ends the loop if he never arrives; the duration check below then
        // fails instead of the test hanging.
        while (pj->getRutaActual() && ms < 2000) {
            // Advancing by 1 ms makes the number of calls equal to the duration of the step. The
            // camera and the timers are left alone, as the walk depends on neither here.
            pj->Movimiento(n, 1);
            ++ms;
            if (ms == 100 && c.destino.fila == 2) {
                EXPECT_NEAR(pj->getPosActual().x - desde.x, 18, 0.01);  // 0.18 px/ms for 100 ms
            }
            // A straight vertical step keeps him on the node's x.
            if (c.destino.columna == 3) {
                EXPECT_FLOAT_EQ(pj->getPosActual().x, desde.x);
            }
        }
        // The count is whole, so it can differ from the exact time by up to a millisecond: 416.7
        // ms is reached on call 417. A vertical step covers 60 px but lasts as long as a diagonal
        // one of 96 px, 533.6 ms instead of 333.
        EXPECT_NEAR(ms, c.ms, 1.0);
        const Nodo& meta = n.pathNodes[c.destino.fila - 1][c.destino.columna - 1];
        EXPECT_FLOAT_EQ(pj->getPosActual().x, meta.x);
        EXPECT_FLOAT_EQ(pj->getPosActual().y, meta.y);
        EXPECT_EQ(pj->getNodoActual(), c.destino);
        // Arrival has moved the start node to the destination; without this the next Nuevo would
        // place him there and its step would have another length.
        n.infoNodos.inicio = {.postura = "EstaticoDerecha", .x = 3, .y = 2};
    }
}

TEST_F(Jugador, LaAnimacionSigueLaDireccionDelPaso) {
    struct Caso {
        NodoObj destino;
        AnimPJ anim;
    } casos[] = {
        {N(2, 4), AnimPJ::DERECHA},        {N(2, 2), AnimPJ::IZQUIERDA},
        {N(1, 4), AnimPJ::DERECHA_ARRIBA}, {N(1, 2), AnimPJ::IZQUIERDA_ARRIBA},
        {N(3, 4), AnimPJ::DERECHA_ABAJO},  {N(3, 2), AnimPJ::IZQUIERDA_ABAJO},
        {N(1, 3), AnimPJ::ARRIBA},         {N(3, 3), AnimPJ::ABAJO},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.anim));
        // Drops the route of the previous case. A step under way is not interrupted by a new
        // route, so without this the animation would stay that of the first case. No frame runs in
        // this loop, so he stays on row 2, column 3.
        pj->FuerzaPararPJ();
        pj->preMovimiento({c.destino});
        EXPECT_EQ(pj->IDAnimActual(), c.anim);
    }
    // After a straight walk down he stands facing the side he faced before it.
    pj->FuerzaPararPJ(AnimPJ::PARADO_DERECHA);
    pj->preMovimiento({N(3, 3)});
    // The step lasts 533.6 ms, just over 16 frames, so 30 frames leave him standing.
    Frames(30);
    EXPECT_EQ(pj->IDAnimActual(), AnimPJ::PARADO_DERECHA);
    // The same on the way back up, now facing left, to show that the side comes from before the
    // walk and is not a fixed default.
    pj->FuerzaPararPJ(AnimPJ::PARADO_IZQUIERDA);
    pj->preMovimiento({N(2, 3)});
    Frames(30);
    EXPECT_EQ(pj->IDAnimActual(), AnimPJ::PARADO_IZQUIERDA);
}

TEST_F(Jugador, AlAcabarElCaminoGuardaNodoYProfundidad) {
    Camina(N(2, 6));
    EXPECT_EQ(pj->getRutaActual()->size(), 3u);
    // Three steps of 417 ms take 1250 ms; 60 frames give 2000 ms.
    Frames(60);
    EXPECT_FALSE(pj->getRutaActual());
    EXPECT_EQ(pj->getNodoActual(), N(2, 6));
    // The scene's start node follows him, so a rebuild of the view finds him where he is.
    EXPECT_EQ(n.infoNodos.inicio.x, 6);
    EXPECT_EQ(n.infoNodos.inicio.y, 2);
    EXPECT_EQ(Sucesos(), "guarda 6,2 100");  // saved once, at the end of the walk
    EXPECT_EQ(pj->IDAnimActual(), AnimPJ::PARADO_DERECHA);
}

TEST_F(Jugador, UnToqueDuranteElPasoNoLoInterrumpe) {
    pj->preMovimiento({N(2, 4), N(2, 5)});
    // Five frames are 166.7 ms, or 30 px at 0.18 px/ms, which puts him near x 580 between the
    // nodes at 550 and 625.
    Frames(5);  // halfway to column 4
    const float x = pj->getPosActual().x;
    ASSERT_GT(x, n.pathNodes[1][2].x);
    ASSERT_LT(x, n.pathNodes[1][3].x);
    // Re-routed from the node being walked to: he finishes the step, then turns back.
    pj->preMovimiento({N(2, 4), N(2, 3), N(2, 2)});
    // Right after the new route is set, animation and direction still belong to the step to the
    // right; they may turn only at column 4.
    EXPECT_EQ(pj->IDAnimActual(), AnimPJ::DERECHA);
    EXPECT_EQ(pj->direccionPaso(), (PasoDir{.x = 1, .y = 0}));
    Frames(1);
    EXPECT_GT(pj->getPosActual().x, x);
    Frames(60);
    EXPECT_EQ(pj->getNodoActual(), N(2, 2));
    EXPECT_EQ(pj->IDAnimActual(), AnimPJ::PARADO_IZQUIERDA);
}

TEST_F(Jugador, LaProfundidadCambiaUnPasoPorActualizacionEntreFilas) {
    // One percent point per camera update while he walks from one row to another; walking down
    // adds it and walking up takes it away.
    n.infoPersonaje.reductor = 1;
    struct Caso {
        double msFrame;
        NodoObj destino;
        float porcentaje;
    } casos[] = {
        {40, N(3, 3), 113},  // 533.6 ms down: 13 camera updates before the arrival frame
        {80, N(3, 3), 106},  // half the frame rate, half the change
        {40, N(1, 3), 87},   // up: the percent shrinks
        {40, N(2, 4), 100},  // along a row nothing changes
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porcentaje);
        n.infoNodos.inicio = {.postura = "EstaticoDerecha", .x = 3, .y = 2};
        // With no saved percent he starts at 100, which is why the walk along the row ends at 100.
        pj->Nuevo(n, plataforma.stage.root(), cam.escala(), cam.nodosActual(), std::nullopt, false);
        sucesos.clear();
        pj->preMovimiento({c.destino});
        Frames(20, c.msFrame);
        EXPECT_FLOAT_EQ(pj->porcentajeProfundidad(), c.porcentaje);
        EXPECT_EQ(sucesos.back(), "guarda " + std::to_string(c.destino.columna) + "," +
                                      std::to_string(c.destino.fila) + " " +
                                      std::to_string(int(c.porcentaje)));
        EXPECT_FLOAT_EQ(pj->GetInstanciaProta()->yScale, c.porcentaje / 100);
    }
    // A percent that would reach 0 stays where it is.
    n.infoNodos.inicio = {.postura = "EstaticoDerecha", .x = 3, .y = 2};
    // The first update on the way up would give 0.5 - 1 = -0.5, so it is refused and the percent
    // keeps its starting value through the whole step.
    pj->Nuevo(n, plataforma.stage.root(), cam.escala(), cam.nodosActual(), 0.5f, false);
    pj->preMovimiento({N(1, 3)});
    Frames(20, 40);
    EXPECT_FLOAT_EQ(pj->porcentajeProfundidad(), 0.5f);
    // Without a depth step in the scene his size ignores the percent.
    n.infoPersonaje.reductor.reset();
    // A width of 160 over sprites of 128 gives a scale of 1.25. If the 70 percent were applied it
    // would be 0.875. The percent itself is still kept and saved as 70.
    n.infoPersonaje.ancho = 160;
    n.infoNodos.inicio = {.postura = "EstaticoDerecha", .x = 3, .y = 2};
    pj->Nuevo(n, plataforma.stage.root(), cam.escala(), cam.nodosActual(), 70, false);
    pj->preMovimiento({N(3, 3)});
    Frames(20, 40);
    EXPECT_FLOAT_EQ(pj->GetInstanciaProta()->xScale, 160.0f / 128);
    EXPECT_EQ(sucesos.back(), "guarda 3,3 70");
}

TEST_F(Jugador, CogerDePieOAgachadoYLuegoAlInventario) {
    struct Caso {
        bool agachado;
        float centroObjeto;
        AnimPJ cogida, parado;
    } casos[] = {
        {false, 900, AnimPJ::COGER_DERECHA_DEPIE, AnimPJ::PARADO_DERECHA},
        {true, 900, AnimPJ::COGER_DERECHA_AGACHADO, AnimPJ::PARADO_DERECHA},
        {false, 100, AnimPJ::COGER_IZQUIERDA_DEPIE, AnimPJ::PARADO_IZQUIERDA},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.cogida));
        n.infoNodos.inicio = {.postura = "EstaticoIzquierda", .x = 3, .y = 2};
        pj->Nuevo(n, plataforma.stage.root(), cam.escala(), cam.nodosActual(), std::nullopt, false);
        Frames(10);
        sucesos.clear();
        // He stands at x 700 on column 5, so an object at 900 is to his right and one at 100 to
        // his left. The entry is found by its action and not by its position: COGER comes second
        // in the list, and script 7 is the one that runs.
        auto obj = Objeto(c.centroObjeto, N(2, 5),
                          {{.accion = INF_OBJ::MIRAR},
                           {.accion = INF_OBJ::COGER, .usarID = 7, .cogerAgachado = c.agachado}},
                          INF_OBJ::COGER);
        pj->setObjetoActual(obj);
        Camina(obj->nodo);
        Frames(30);  // two steps of 417 ms; the walk ends and the next frame starts the action
        EXPECT_EQ(pj->IDAnimActual(), c.cogida);
        EXPECT_TRUE(pj->IsAnimEnMarcha());
        // The script and the pick-up are still missing here, as they wait until the animation has
        // finished.
        EXPECT_EQ(Sucesos(), "guarda 5,2 100; pendiente");
        Frames(11);  // 350 ms of pick-up
        EXPECT_EQ(pj->IDAnimActual(), c.parado);
        EXPECT_TRUE(pj->IsAnimEnMarcha());
        // The waits add up to 122 ms with the 120 ms pose, and 6 frames give 200 ms.
        Frames(6);  // one frame time of the standing pose, then 1 ms, then 1 ms more
        EXPECT_EQ(Sucesos(), "guarda 5,2 100; pendiente; script 7; coge; menu");
        EXPECT_FALSE(pj->getObjetoActual());
        EXPECT_FALSE(pj->IsAnimEnMarcha());
    }
}

// The outcome of each kind of action, started while he already stands on the object's node.
TEST_F(Jugador, DesenlaceDeCadaAccion) {
    struct Caso {
        const char* nombre;
        AccionSalida accion;
        std::vector<InfoAccion> info;
        // When set, this script replaces the entry's own: with 40 here and usarID 2, just script
        // 40 runs.
        std::optional<int> combPendiente;
        // Events in order, joined by "; ". Each case ends in "menu", including those that find
        // nothing to do, so the menu is released whatever the outcome.
        std::string esperado;
    } casos[] = {
        {"coger bloqueado: dice y lanza el script del caso bloqueado",
         INF_OBJ::COGER,
         {{.accion = INF_OBJ::COGER, .bloqueado = true, .texto = T(47), .usarID = 3, .bloqueadousarID = 14}},
         {},
         "dice 47; script 14; menu"},
        {"bloqueado con texto y conversacion: solo el texto",
         INF_OBJ::HABLAR,
         {{.accion = INF_OBJ::HABLAR, .bloqueado = true, .texto = T(12), .IDdiag = 5}},
         {},
         "dice 12; menu"},
        {"bloqueado sin texto: la conversacion con su npc",
         INF_OBJ::HABLAR,
         {{.accion = INF_OBJ::HABLAR,
           .bloqueado = true,
           .IDdiag = 5,
           .IDnpc = IDs::COLEGA,
           .pausaAnim = true}},
         {},
         "conversa 5 npc 5 pausa; menu"},
        {"texto forzado y luego el bloqueado",
         INF_OBJ::USAR,
         {{.accion = INF_OBJ::USAR, .bloqueado = true, .texto = T(9), .fuerzaTexto = T(8)}},
         {},
         "dice 8; dice 9; menu"},
        {"hablar libre: con el propio objeto",
         INF_OBJ::HABLAR,
         {{.accion = INF_OBJ::HABLAR, .IDdiag = 31}},
         {},
         "conversa 31 objeto; menu"},
        {"puerta: vecinos antes del cambio de escena",
         INF_OBJ::ABRIR_CERRAR,
         {{.accion = INF_OBJ::ABRIR_CERRAR, .irEscenario = "Bar"}},
         {},
         "vecinos; escena Bar; menu"},
        {"puerta sin escena", INF_OBJ::ABRIR_CERRAR, {{.accion = INF_OBJ::ABRIR_CERRAR}}, {}, "menu"},
        {"salida al mapa", MuestraMapa{}, {}, {}, "mapa; menu"},
        {"objeto soltado encima: su combinacion",
         INF_OBJ::USAR,
         {{.accion = INF_OBJ::USAR, .usarID = 2}},
         40,
         "script 40; menu"},
        {"usar sin combinacion: el script de la entrada",
         INF_OBJ::USAR,
         {{.accion = INF_OBJ::USAR, .usarID = 2}},
         {},
         "script 2; menu"},
        {"accion sin entrada", INF_OBJ::COGER, {{.accion = INF_OBJ::MIRAR}}, {}, "menu"},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        sucesos.clear();
        // Hooked before Objeto copies the entries, or the object would carry a list without the
        // callback. It records its own event, which proves that it runs before the scene change.
        for (auto& i : c.info)
            if (i.irEscenario) i.PosNodosEscCercanos = [this] { Anota("vecinos"); };
        auto obj = Objeto(900, pj->getNodoActual(), c.info, c.accion);
        // An exit to the map has no entries, so the object gets a null list rather than an empty
        // one, and the action must work without reading it.
        if (c.info.empty()) obj->info.reset();
        obj->combPendiente = c.combPendiente;
        pj->setObjetoActual(obj);
        pj->AccionObjeto();
        // The turn toward the object at x 900 starts at once, from his place at x 550; the outcome
        // follows when the standing pose is over.
        EXPECT_TRUE(pj->IsAnimEnMarcha());
        EXPECT_EQ(pj->IDAnimActual(), AnimPJ::PARADO_DERECHA);  // turned toward the object
        Frames(8);
        EXPECT_EQ(Sucesos(), c.esperado);
        EXPECT_FALSE(pj->getObjetoActual());
        EXPECT_FALSE(obj->combPendiente);
        EXPECT_FALSE(pj->IsAnimEnMarcha());
    }
    // The two cases whose sole event is "menu" leave their trace in the log, which keeps its lines
    // across the loop and can be read after it.
    EXPECT_TRUE(log.Contiene("ERROR: No puedo saber el nombre del escenario para cambiar!"));
    EXPECT_TRUE(log.Contiene("ERROR: No se el indice del objeto que se esta procesando!"));
}

TEST_F(Jugador, UnCaminoQueAcabaEnOtroNodoSueltaElObjeto) {
    // The object's node is blocked: the route stops one node short of it.
    n.pathNodes[1][5].bloqueado = true;
    auto obj = Objeto(900, N(2, 6), {{.accion = INF_OBJ::USAR}}, INF_OBJ::USAR);
    obj->combPendiente = 40;
    pj->setObjetoActual(obj);
    Camina(obj->nodo);
    // Stops the test early if the route is not the shortened one, since the checks below would
    // then say nothing about dropping the object.
    ASSERT_EQ(pj->getRutaActual()->back(), N(2, 5));
    Frames(40);
    EXPECT_EQ(pj->getNodoActual(), N(2, 5));
    EXPECT_FALSE(pj->getObjetoActual());
    EXPECT_FALSE(obj->combPendiente);  // the dropped item's combination is forgotten
    EXPECT_EQ(pj->IDAnimActual(), AnimPJ::PARADO_DERECHA);
    EXPECT_FALSE(pj->IsAnimEnMarcha());
    // Without "pendiente" no action was requested: he arrived, but not on the object's node.
    EXPECT_EQ(Sucesos(), "guarda 5,2 100");
}

TEST_F(Jugador, LosErroresDeLaAccionSeRegistranSinEfecto) {
    pj->AccionObjeto();
    EXPECT_TRUE(log.Contiene("ERROR: objetoactual nulo"));
    // The object has a valid COGER entry but no chosen action, so the failure comes from the empty
    // variant and not from the list.
    auto obj = Objeto(900, pj->getNodoActual(), {{.accion = INF_OBJ::COGER}}, std::monostate{});
    pj->setObjetoActual(obj);
    pj->AccionObjeto();
    EXPECT_TRUE(log.Contiene("ERROR: no se ha pasado ninguna accion!"));
    EXPECT_FALSE(pj->IsAnimEnMarcha());
    Frames(6);
    EXPECT_TRUE(sucesos.empty());
    // The object stays set after this error, unlike after a completed action, which lets go of it.
    EXPECT_EQ(pj->getObjetoActual(), obj);
}

TEST_F(Jugador, AnclaYTrajeDelAtraco) {
    const AnclaPJ a = pj->getInfoAnimActual();
    EXPECT_FLOAT_EQ(a.x, pj->GetInstanciaProta()->x);
    EXPECT_FLOAT_EQ(a.contentWidth, 128);
    EXPECT_FLOAT_EQ(a.contentHeight, 256);

    pj->Nuevo(n, plataforma.stage.root(), cam.escala(), cam.nodosActual(), std::nullopt, true);
    EXPECT_TRUE(pj->isAtraco());
    // Children are counted from 1 in the ids and from 0 in the vector. The group is fetched on
    // each call, so the lambda also reads the sprites set up by a later Nuevo. The cast requires
    // that the child is a sprite.
    auto hoja = [&](int id) {
        return static_cast<plat::Sprite&>(*pj->GetInstanciaProta()->children()[id - 1]).sheet.path;
    };
    EXPECT_EQ(hoja(1), "Personaje/Derecha_atrc.png");
    EXPECT_EQ(hoja(4), "Personaje/pIzquierda_atrc.png");
    // Not every sheet has a robbery variant: the fifth keeps its plain name even with the costume
    // on.
    EXPECT_EQ(hoja(5), "Personaje/ArDer.png");
    pj->Nuevo(n, plataforma.stage.root(), cam.escala(), cam.nodosActual(), std::nullopt, false);
    EXPECT_FALSE(pj->isAtraco());
    EXPECT_EQ(hoja(1), "Personaje/Derecha.png");
    // Still 14 after three calls to Nuevo, so the sprites of earlier calls do not pile up in the
    // group.
    EXPECT_EQ(pj->GetInstanciaProta()->numChildren(), 14u);
}

}  // namespace
}  // namespace aventura
