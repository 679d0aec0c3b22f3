// A small world for the world modules' tests: the real engine, player, save and the real live
// objects, action menu, inventory and failed-combination phrases, on a test platform, with a
// corridor scene whose objects each test chooses. Remarks, scripts and the map are recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/camara.h"
#include "core/carpeta_temporal.h"
#include "core/efectos_escenario.h"
#include "core/estado_mem.h"
#include "core/fundidos.h"
#include "core/motor.h"
#include "core/otros_personajes.h"
#include "core/path_nodes.h"
#include "core/personaje.h"
#include "core/plataforma_prueba.h"
#include "core/sounds.h"
#include "core/verbos.h"
#include "world/contextual.h"
#include "world/frases_comb_err.h"
#include "world/inventario.h"
#include "world/objetos_escenario.h"

namespace aventura::prueba {

// Assembles a playable world for tests out of real modules and three recording fakes for dialogue,
// scripts and the map. A test fills entradas, calls Construye, then acts through the gesture
// helpers and reads the recorders or the modules. The engine asks Escena for each scene, and the
// character, cards and verbs call back into the engine and each other through lambdas that capture
// the Mundo. Those links make declaration order matter: modules are built before the engine that
// points at them, and the links for the verbs are filled in last.
struct DialogosAnotados : Dialogos {
    std::vector<std::string> dichos;
    std::vector<int> conversaciones;
    void UpdateTiempoPalabra(int) override {}
    void CreaBocadillo(const std::optional<std::string>& texto, float, float, float, float, bool,
                       bool) override {
        // A missing text is recorded as an empty string, so dichos has one entry per call and
        // keeps the order and the repeats.
        dichos.push_back(texto.value_or(""));
    }
    void onScrollBocadillo(const AnclaPJ&) override {}
    void MuestraPreguntas(int id, bool, Orientacion, const AnclaPJ&, bool, bool) override {
        conversaciones.push_back(id);
    }
    // This and the next answer stay false even after MuestraPreguntas, so a conversation is
    // recorded but never reported as being in progress.
    bool ExisteDialogo() const override { return false; }
    bool IsPreguntasMostrandose() const override { return false; }
    void BorraPreguntas(bool) override {}
    void SetBloqueoPregunta(int, int, bool) override {}
    void CancelaDialogoActual() override {}
};

struct GuionesAnotados : CombinacionObjetos {
    // Keeps a launch without a number as nullopt, apart from a launch of script 0.
    std::vector<std::optional<int>> lanzados;
    void LanzaCombinacion(std::optional<int> n) override { lanzados.push_back(n); }
};

struct MapaAnotado : Mapa {
    int abierto = 0;
    void New() override { ++abierto; }
};

// Every general text reads "texto N", so that a test sees which one was said.
inline std::string TextoDePrueba(int id) {
    return "texto " + std::to_string(id);
}

class Mundo {
  public:
    // Scene measures of the walk nodes, passed on through infoNodos in Escena. For a position on
    // the screen use NodoX, which asks the camera.
    static constexpr float kNodoX0 = 100, kNodoY = 600, kPasoNodo = 150;

    explicit Mundo(const CarpetaTemporal& datos, int ancho = 1280, int alto = 720)
        : b(1, ancho, alto),
          estado(datos.str(), b.reg, {.escenarios = {"Sala", "Otra"}}),
          camara(b.reg),
          personaje(b.p.timers, b.reg, Entorno()),
          npcs(b.p, b.reg, *capa, [this](IDs id) { return objetos.GetObjeto(id); }),
          efectos(b.p, b.reg, *capa, [](IDs) { return false; }),
          sonidos(b.p, b.reg, [this](IDs e, bool v) { estado.SetEvento(e, v); }),
          tarjeta(
              b.p, static_cast<float>(ancho), static_cast<float>(alto),
              [this](bool h) { inventario.HabilitaTouch(h); },
              [this](bool h) { motor->HabilitaTouchJuego(h); }),
          paneles(b.p, static_cast<float>(ancho), static_cast<float>(alto), tarjeta,
                  {.DestruyeComic = [] {},
                   .CambiarNivel = [this](const std::string& e) { motor->CambiarNivel(e); },
                   .GetTextoIdm = [](int id) { return TextoDePrueba(id); }}),
          cubierta(b.p, static_cast<float>(ancho), static_cast<float>(alto)),
          objetos(b.p, verbos, b.reg, *capa, static_cast<float>(alto)),
          contextual(b.p, verbos, b.reg, static_cast<float>(ancho), static_cast<float>(alto)),
          inventario(b.p, verbos, b.reg, static_cast<float>(ancho), static_cast<float>(alto)),
          frases(verbos, *b.p.device) {
        b.p.stage.root().insert(capa);
        // The same set of pointers goes to the engine and to the verbs, so both act on one menu,
        // one inventory and one set of recorders.
        Servicios s{.objetos = &objetos,
                    .contextual = &contextual,
                    .inventario = &inventario,
                    .frases = &frases,
                    .combinaciones = &guiones,
                    .dialogos = &dialogos,
                    .mapa = &mapa};
        Constantes c;
        c.anchoPantalla = static_cast<float>(ancho);
        c.altoPantalla = static_cast<float>(alto);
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
                       .servicios = s,
                       .capaEscena = capa.get(),
                       .nuevoNivel = [this](const std::string& n) { return Escena(n); },
                       .texto = [](int id) { return TextoDePrueba(id); }};
        // The engine comes after every module, since it takes their addresses. The lambdas given
        // earlier to tarjeta, paneles and personaje dereference motor, so none of them may run
        // before this line.
        motor = std::make_unique<Motor>(c, std::move(m));
        // Needs motor.get(), so it cannot be filled any earlier; verbos was already constructed
        // from enlaces while it was still empty.
        enlaces =
            EnlacesVerbos{.motor = motor.get(),
                          .estado = &estado,
                          .sonidos = &sonidos,
                          .personaje = &personaje,
                          .npcs = &npcs,
                          .efectos = &efectos,
                          .log = &b.reg,
                          .dispositivo = b.p.device.get(),
                          .servicios = s,
                          .texto = [](int id) -> std::optional<std::string> { return TextoDePrueba(id); },
                          .idioma = [] { return Idioma::EN; },
                          .seleccionaIdioma = [](Idioma) {}};
        motor->PreparaEstado();
        motor->RegistraManejadores();
    }
    // Members are destroyed in reverse order, motor first and b near the end. Emptying the timers
    // and tweens here drops their pending callbacks while the objects they may refer to are still
    // alive.
    ~Mundo() {
        b.p.timers.clear();
        b.p.tweens.clear();
    }
    // The callbacks hold this and the modules hold addresses of members, so a copy would go on
    // driving the original world.
    Mundo(const Mundo&) = delete;
    Mundo& operator=(const Mundo&) = delete;

    // Builds the corridor with the objects chosen so far, at once.
    void Construye(const std::string& nombre = "Sala") {
        // Reads entradas through Escena, so objects added after this call appear only at the next
        // build.
        motor->CambiarNivel(nombre);
        b.Frames(2);
    }
    ObjetoPtr Obj(std::size_t i) const { return objetos.Lista().at(i); }
    // The screen point of walk node (row 1, column c).
    float NodoX(int columna) const {
        // Columns count from 1 and the vector from 0: column 3 reads index 2. The index is not
        // checked, so columna must lie between 1 and the 10 columns of Escena.
        return camara.nodosActual()[0][static_cast<std::size_t>(columna - 1)].x;
    }

    void Toca(float x, float y) { b.p.stage.dispatchTap({x, y, 1}); }
    void Toca(const ObjetoPtr& o) { Toca(o->x(), o->y()); }
    // A finger that goes down, moves through the points and lifts, and then the tap that a
    // short press also makes.
    void Dedo(std::vector<std::pair<float, float>> puntos) {
        // puntos must hold at least one point. Three points give Began, two Moved with a frame
        // before each, and Ended at the third, with no tap; a single point gives Began, Ended and
        // a tap, with no frame between them.
        const auto [x0, y0] = puntos.front();
        b.p.stage.dispatchTouch({x0, y0, x0, y0, plat::Phase::Began});
        for (std::size_t i = 1; i < puntos.size(); ++i) {
            b.Frames(1);
            // Every event repeats the starting point x0, y0 after the current one, so a handler
            // can tell how far the finger has gone.
            b.p.stage.dispatchTouch({puntos[i].first, puntos[i].second, x0, y0, plat::Phase::Moved});
        }
        const auto [x1, y1] = puntos.back();
        b.p.stage.dispatchTouch({x1, y1, x0, y0, plat::Phase::Ended});
        if (puntos.size() == 1) b.p.stage.dispatchTap({x1, y1, 1});
    }
    // The inventory opened at once, as its slide would leave it.
    void AbreInventario() {
        inventario.MuestraInventario(true);
        b.Frames(40);
    }
    // Presses the icon of an action kind in the open menu and lets its press animation end.
    void PulsaIcono(INF_OBJ tipo, double espera = 600) {
        b.Avanza(MenuContextual::kMsPopIn + 10);  // a finger can press it once it has shown
        for (const auto& i : contextual.Iconos()) {
            // The first icon of the kind is the one pressed; the function returns after it and
            // does not look at the list again.
            if (i.accion.accion != tipo) continue;
            float x = 0, y = 0;
            i.imagen->screenPosition(x, y);
            // An icon that handles touches gets the press and the lift before the tap, as a real
            // finger would send them; the others get the tap alone.
            if (contextual.Grupo() && i.imagen->onTouch) {
                b.p.stage.dispatchTouch({x, y, x, y, plat::Phase::Began});
                b.p.stage.dispatchTouch({x, y, x, y, plat::Phase::Ended});
            }
            b.p.stage.dispatchTap({x, y, 1});
            b.Avanza(espera);
            return;
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so the lines after the call
        // still run.
        ADD_FAILURE() << "no icon of kind " << static_cast<int>(tipo);
    }
    bool Dijo(const std::string& t) const {
        // Compares the whole text against everything said since the world was made. To check only
        // later remarks, clear dialogos.dichos first.
        for (const auto& d : dialogos.dichos)
            if (d == t) return true;
        return false;
    }
    // Takes a scene object into the inventory as the take action would.
    void Coge(const ObjetoPtr& o) { verbos.CogerObjeto(o); }

    // Answers any name with the same corridor and the same entradas; only nombreEscenario differs,
    // so going through the exit to "Otra" builds these objects again.
    Nivel Escena(const std::string& nombre) {
        Nivel n;
        n.valido = true;
        n.imagen = "Sala/fondo.jpg";
        n.nombreEscenario = nombre;
        // Wider than the default 1280 screen, which leaves 720 units of scene to scroll through.
        n.tamanyo = {.ancho = 2000, .alto = 720};
        n.infoPersonaje = {.velocidad = 0.3f, .tiempo = 950, .ancho = 128, .alto = 256};
        n.infoNodos = {.filas = 1,
                       .columnas = 10,
                       .x = kNodoX0,
                       .y = kNodoY,
                       .espacioX = kPasoNodo,
                       .espacioY = 0,
                       .inicio = {.postura = "EstaticoDerecha", .x = 1, .y = 1}};
        // Must follow infoNodos, from which the nodes are made; bloqueos keeps its default value.
        n.pathNodes = crearPathNodes(n.infoNodos, n.bloqueos);
        // Each build gets its own records, as the catalogue makes them anew at every load.
        n.objetos = entradas;
        // Copying entradas copies only the shared pointers to the action lists. Cloning each list
        // keeps a change made during one scene out of entradas and out of the next build; an entry
        // without a list stays without one.
        for (auto& o : *n.objetos)
            if (o.info) o.info = std::make_shared<std::vector<InfoAccion>>(*o.info);
        return n;
    }

    std::vector<ObjetoEscenarioCat> entradas;
    // Declared ahead of the modules that take b.p or b.reg, so it is built before them and
    // outlives them.
    Banco b;
    // Has its value before npcs, efectos and objetos are constructed, since they receive *capa.
    std::shared_ptr<plat::Group> capa = plat::newGroup();
    EstadoMem estado;
    Camara camara;
    Personaje personaje;
    OtrosPersonajes npcs;
    EfectosEscenario efectos;
    Sounds sonidos;
    fundido_ingame tarjeta;
    FundidoEscenario paneles;
    FundidoInicial cubierta;
    EnlacesVerbos enlaces;
    Verbos verbos{enlaces};
    GuionesAnotados guiones;
    DialogosAnotados dialogos;
    MapaAnotado mapa;
    ObjetosEscenarioVivos objetos;
    MenuContextual contextual;
    InventarioPanel inventario;
    FrasesCombinacion frases;
    // Declared last so that it is destroyed first, while the modules it points at still exist.
    std::unique_ptr<Motor> motor;

  private:
    // Runs while personaje is being constructed, when verbos, contextual and motor do not exist
    // yet. That works because the lambdas only store this; personaje must not call them from its
    // constructor.
    EntornoPersonaje Entorno() {
        // In MuestraTextoPJ a text carrying its own string is said as it is, and an empty one is
        // looked up by its id.
        return EntornoPersonaje{
            .SetAccionPendiente = [this] { motor->SetAccionPendiente(); },
            .SetNodosEscenarioActual = [this](NodoXY n,
                                              float r) { estado.SetNodosEscenarioActual(n.x, n.y, r); },
            .LanzaCombinacionObj = [this](int n) { verbos.LanzaCombinacionObj(n); },
            .MuestraTextoPJ =
                [this](const Txt& t) { verbos.MuestraTextoPJ(!t.s.empty() ? t.s : verbos.Texto(t.id)); },
            .ComienzaConversacion =
                [this](std::optional<int> d, Interlocutor npc, bool pausa) {
                    verbos.ComienzaConversacion(d, std::move(npc), pausa);
                },
            .CogerObjeto = [this](const ObjetoPtr& o) { verbos.CogerObjeto(o); },
            .PreCambiarNivel = [this](const std::string& e) { motor->PreCambiarNivel(e); },
            .MuestraMapa = [this] { verbos.MuestraMapa(); },
            .CheckOcultaMenu = [this](const ObjetoPtr& o) { contextual.CheckOcultaMenu(o); },
        };
    }
};

// A plain object: a 100 x 100 picture at a scene x, walked to at a column, with a look text
// and a use that runs a script.
inline ObjetoEscenarioCat Cosa(IDs id, const std::string& nombre, float x, int columna,
                               std::vector<InfoAccion> info = {}) {
    ObjetoEscenarioCat o;
    o.ID = id;
    o.nombre = Literal(nombre);
    // Gives each object its own name text: if Num(id) is 5, IDnombre is 105 and TextoDePrueba
    // makes it "texto 105".
    o.IDnombre = 100 + Num(id);
    o.posX = x;
    o.posY = 300;
    o.tamX = 100;
    o.tamY = 100;
    o.nombreImg = "Sala/" + nombre + ".png";
    o.nombreObjInv = "Inventario/" + nombre + ".png";
    o.nodo = {.columna = columna, .fila = 1};
    // An empty list means the three default actions, so an object with no actions has to have its
    // info changed after Cosa returns.
    if (info.empty())
        info = {InfoAccion{.accion = INF_OBJ::MIRAR, .texto = Literal("mira " + nombre)},
                InfoAccion{.accion = INF_OBJ::COGER}, InfoAccion{.accion = INF_OBJ::USAR, .usarID = 7}};
    o.info = std::make_shared<std::vector<InfoAccion>>(std::move(info));
    return o;
}

// The corridor's exit to the other scene, at its right end.
inline ObjetoEscenarioCat Salida(float x, int columna) {
    ObjetoEscenarioCat o;
    o.nombre = Literal("salida");
    o.posX = x;
    o.posY = 200;
    o.tamX = 80;
    o.tamY = 400;
    // Marks the object as a way on to another scene; accion below names the same kind as its only
    // action in info.
    o.isContinuaEscenario = true;
    o.nombrePulsado = "salir_der.png";
    o.accion = INF_OBJ::ABRIR_CERRAR;
    o.nodo = {.columna = columna, .fila = 1};
    // "Otra" is one of the two scene names that the Mundo constructor gives to estado, so keep
    // both places in step.
    o.info = std::make_shared<std::vector<InfoAccion>>(
        std::vector<InfoAccion>{InfoAccion{.accion = INF_OBJ::ABRIR_CERRAR, .irEscenario = "Otra"}});
    return o;
}

}  // namespace aventura::prueba
