/*
 * Turns a scene name into a finished record: a fixed table gives the builder, and a chain of
 * private steps then edits its result in place. NuevoNivel runs that chain, filling in texts,
 * audio suffixes, the event-driven block and the depth points, and builds the walk nodes last,
 * from blocks the earlier steps have settled. The context callbacks used here are optional and
 * tested before each call, so these steps run even when none is set.
 */
#include "catalogue/niveles.h"

#include <array>

#include "catalogue/escenas.h"
#include "core/path_nodes.h"

namespace aventura {
namespace {

using FuncionEscena = Nivel (*)(const CtxCatalogo&);

struct EntradaCatalogo {
    const char* nombre;
    FuncionEscena construye;
};

// Chain order: the first scene that matches the name is the one built.
constexpr std::array<EntradaCatalogo, 30> kEscenas = {{
    {"Habitacion", escenas::Habitacion},
    {"Rellano", escenas::Rellano},
    {"CalleGeneral", escenas::CalleGeneral},
    {"EntradaBar", escenas::EntradaBar},
    {"Bar", escenas::Bar},
    {"Cocina", escenas::Cocina},
    {"Callejon", escenas::Callejon},
    {"Trabajo", escenas::Trabajo},
    {"PasilloTrabajo", escenas::PasilloTrabajo},
    {"DespachoJefe", escenas::DespachoJefe},
    {"MercadoPasillo", escenas::MercadoPasillo},
    {"Mercado", escenas::Mercado},
    {"Calle2", escenas::Calle2},
    {"Puerto", escenas::Puerto},
    {"Metro1", escenas::Metro1},
    {"Metro2", escenas::Metro2},
    {"TunelAlcantarilla", escenas::TunelAlcantarilla},
    {"GuaridaMalotes", escenas::GuaridaMalotes},
    {"Celda", escenas::Celda},
    {"Banco", escenas::Banco},
    {"Playa", escenas::Playa},
    {"Playa2", escenas::Playa2},
    {"CiudadRica", escenas::CiudadRica},
    {"CiudadRicaZoom", escenas::CiudadRicaZoom},
    {"Museo", escenas::Museo},
    {"Cine", escenas::Cine},
    {"SalaProyecciones", escenas::SalaProyecciones},
    {"PasilloCine1", escenas::PasilloCine1},
    {"PasilloCine2", escenas::PasilloCine2},
    {"CineFinal", escenas::CineFinal},
}};

// The four scenes whose extra blocked nodes follow a saved story event.
struct BloqueoPorEvento {
    // Must match a name in kEscenas letter for letter, or the row never takes effect.
    const char* escena;
    IDs evento;
    // Passed to the event callback as its fallback, and used directly when there is no callback.
    bool porDefecto;
    bool bloqueaSiFalso;  // the nodes are blocked while the event is false instead of true
};

constexpr std::array<BloqueoPorEvento, 4> kBloqueosPorEvento = {{
    {"CalleGeneral", IDs::EVENTO_COCHE_APARCADO, false, false},  // the parked car
    {"Bar", IDs::EVENTO_COLEGA_NOBAR, true, false},              // the friend's table
    {"Mercado", IDs::EVENTO_ROBOT_ROTO, false, false},           // the broken robot
    {"Playa", IDs::EVENTO_TARJETA_GUARDIA, false, true},         // the far end of the beach
}};

// Id 0 marks a text with nothing to look up: it keeps the string it already holds.
void Resuelve(Txt& t, const CtxCatalogo& ctx) {
    if (t.id != 0 && ctx.texto) t.s = ctx.texto(t.id);
}

void ResuelveTextos(Nivel& n, const CtxCatalogo& ctx) {
    if (!n.objetos) return;
    for (ObjetoEscenarioCat& o : *n.objetos) {
        Resuelve(o.nombre, ctx);
        if (!o.info) continue;
        for (InfoAccion& a : *o.info) {
            Resuelve(a.texto, ctx);
            Resuelve(a.fuerzaTexto, ctx);
        }
    }
}

void SufijoAudio(Nivel& n, const CtxCatalogo& ctx) {
    if (!n.multimedia) return;
    // The suffix is appended, so this must run just once per record: with "_ogg.ogg", "cine"
    // becomes "cine_ogg.ogg".
    for (Pista& p : n.multimedia->musica) p.nombre += ctx.extAudio;
    if (n.multimedia->stopMusica) {
        for (std::string& s : *n.multimedia->stopMusica) s += ctx.extAudio;
    }
}

// A scene outside the table keeps the dinamico its builder left.
void FlagDinamico(Nivel& n, std::string_view nombre, const CtxCatalogo& ctx) {
    for (const BloqueoPorEvento& b : kBloqueosPorEvento) {
        if (nombre != b.escena) continue;
        const bool valor = ctx.evento ? ctx.evento(b.evento, b.porDefecto) : b.porDefecto;
        // Playa with no callback: the default is false and bloqueaSiFalso is true, so dinamico
        // becomes true. Bar gets true straight from its default.
        n.bloqueos.dinamico = b.bloqueaSiFalso ? !valor : valor;
        return;
    }
}

void NodosDeReduccion(Nivel& n, std::string_view nombre, const CtxCatalogo& ctx) {
    for (ResetReduc& r : n.resetReduc) {
        if (r.nodoDeInicio) {
            // The catalogue's own start node: a saved position only replaces it later.
            r.x = n.infoNodos.inicio.x;
            r.y = n.infoNodos.inicio.y;
        } else if (r.nodoDeObjeto) {
            const int i = *r.nodoDeObjeto;
            // Object numbers count from 1 in list order, so moving objects in a scene's list
            // changes which one is meant: in Trabajo, 1 is the corridor exit and gives x = 4, y =
            // 1. A number outside the list, 0 included, leaves x and y untouched.
            if (n.objetos && i >= 1 && i <= static_cast<int>(n.objetos->size())) {
                const NodoObj& nodo = (*n.objetos)[static_cast<std::size_t>(i - 1)].nodo;
                r.x = nodo.columna;
                r.y = nodo.fila;
            } else if (ctx.log) {
                ctx.log("ERROR: ajuste de profundidad sobre un objeto que no existe en " +
                        std::string(nombre) + ": " + std::to_string(i));
            }
        }
    }
}

}  // namespace

const std::vector<std::string>& NombresEscenarios() {
    // Filled on the first call and kept for the whole run, so callers may hold on to the
    // reference.
    static const std::vector<std::string> nombres = [] {
        std::vector<std::string> v;
        v.reserve(std::size(kEscenas));
        for (const EntradaCatalogo& e : kEscenas) v.emplace_back(e.nombre);
        return v;
    }();
    return nombres;
}

Nivel NuevoNivel(std::string_view nombreEscenario, const CtxCatalogo& ctx) {
    for (const EntradaCatalogo& e : kEscenas) {
        if (nombreEscenario != e.nombre) continue;
        Nivel n = e.construye(ctx);
        ResuelveTextos(n, ctx);
        SufijoAudio(n, ctx);
        FlagDinamico(n, nombreEscenario, ctx);
        NodosDeReduccion(n, nombreEscenario, ctx);
        // Reads bloqueos, so it has to follow FlagDinamico.
        n.pathNodes = crearPathNodes(n.infoNodos, n.bloqueos);
        n.valido = true;
        return n;
    }
    if (ctx.log) ctx.log("ERROR: no existe el escenario con el nombre: \t" + std::string(nombreEscenario));
    Nivel vacio;
    vacio.valido = false;
    return vacio;
}

}  // namespace aventura
