// The game's data checked whole, in one table of findings: every conversation and comic text
// used once, and every conversation, script, comic, scene, scene object, portrait and NPC
// sequence that the scenes, scripts, conversations and comics name exists.
//
// Much of what the data names lives inside scripts and reactions, so each of them is run in a
// fresh headless game whose verbs are bound to recorders: conversations, comics and scripts that
// they start are written down instead of shown, the objects, items and phone contacts they touch
// are written down and handed on, and their timers, title cards and scene changes play out. Each
// runs on an empty save, then with every story event set and every item held (and with its tests
// on scene objects turned round), then with none held and with each item it asks about held
// alone, so that the sides of its tests are reached;
// and it runs in every scene where the data plays it, so that the NPC sequences it plays are
// looked up on the NPCs of that scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/grabadores.h"
#include "app/juego.h"
#include "app/juego_ayuda.h"
#include "catalogue/niveles.h"
#include "core/carpeta_temporal.h"
#include "dialogue/plantilla_dialogos.h"
#include "platform/sdl/host.h"
#include "screens/comics/comics.h"
#include "screens/mapa_metro.h"
#include "world/puzzles/guiones.h"

namespace aventura {
namespace {

using prueba::Anfitrion;
using prueba::CarpetaTemporal;

constexpr double kLogoMs = 7000;
// Long enough for the slowest scripted pacing (a 9000 ms timer) and a title card after it.
constexpr double kDejaCorrerMs = 12000;
constexpr const char* kEscenaNeutra = "Habitacion";

// One fault of the data: where it was found and what is wrong.
struct Hallazgo {
    std::string donde;
    std::string que;
};

// The faults, each once, in the order found.
std::string Lista(const std::vector<Hallazgo>& h) {
    std::ostringstream s;
    std::set<std::string> vistos;
    for (const auto& x : h) {
        const std::string linea = x.donde + ": " + x.que;
        if (vistos.insert(linea).second) s << "\n  " << linea;
    }
    return s.str();
}

bool EsEscena(const std::string& nombre) {
    const auto& n = NombresEscenarios();
    return std::find(n.begin(), n.end(), nombre) != n.end();
}

// --- What the scenes give ------------------------------------------------------------------

struct Catalogo {
    std::map<std::string, Nivel> niveles;
    std::map<IDs, std::set<std::string>> escenasDeObjeto;
    // Scripts and conversations by the scenes whose objects name them.
    std::map<int, std::set<std::string>> escenasDeGuion, escenasDeDialogo;
    std::vector<std::string> escenasNombradas;  // by the door hook, which writes another scene's node
    std::vector<std::string> errores;           // what the builds logged as errors
};

Catalogo LeeCatalogo() {
    Catalogo c;
    CtxCatalogo ctx{
        .texto = [](int) { return std::string{}; },
        .evento = [](IDs, bool porDefecto) { return porDefecto; },
        .extAudio = "_ogg.ogg",
        .log =
            [&c](const std::string& l) {
                if (l.find("ERROR") != std::string::npos) c.errores.push_back(l);
            },
        .setNodosEscenarioPosPJ = [&c](const std::string& e, NodoXY, std::optional<float>,
                                       bool) { c.escenasNombradas.push_back(e); },
    };
    for (const auto& nombre : NombresEscenarios()) {
        Nivel n = NuevoNivel(nombre, ctx);
        for (const auto& o : n.objetos.value_or(std::vector<ObjetoEscenarioCat>{})) {
            if (o.ID) c.escenasDeObjeto[*o.ID].insert(nombre);
            if (o.ID_accion_comb)
                for (int g : *o.ID_accion_comb) c.escenasDeGuion[g].insert(nombre);
            if (!o.info) continue;
            for (const auto& i : *o.info) {
                for (auto g : {i.usarID, i.bloqueadousarID})
                    if (g) c.escenasDeGuion[*g].insert(nombre);
                if (i.IDdiag) c.escenasDeDialogo[*i.IDdiag].insert(nombre);
                if (i.PosNodosEscCercanos) i.PosNodosEscCercanos();
            }
        }
        for (const auto& npc : n.infoOtroPersonaje) c.escenasDeObjeto[npc.ID].insert(nombre);
        c.niveles.emplace(nombre, std::move(n));
    }
    return c;
}

// --- The recorders the verbs are bound to while a script or a reaction runs -----------------

// What one run named.
struct Registrado final : grabadores::Oyente {
    Juego* juego = nullptr;                             // for the scene a conversation is asked in
    std::vector<std::pair<int, std::string>> dialogos;  // conversation, scene it was asked in
    std::vector<int> guiones, comics;
    std::vector<IDs> objetos;
    std::vector<std::pair<IDs, int>> dialogosDeNPC;                   // SetDialogo: NPC, conversation
    std::vector<std::pair<int, std::function<void()>>> finalesComic;  // comic, its end

    void Nombra(IDs id) override { objetos.push_back(id); }
    void DialogoDeNPC(IDs npc, int d) override { dialogosDeNPC.emplace_back(npc, d); }
    void Da(IDs, const std::vector<int>& acciones, const std::optional<SegundaAccion>& segunda) override {
        guiones.insert(guiones.end(), acciones.begin(), acciones.end());
        if (segunda)
            for (auto g : {segunda->usarID, segunda->bloqueadousarID})
                if (g) guiones.push_back(*g);
    }
    void Conversacion(int id) override {
        dialogos.emplace_back(id, juego->motor().GetNombreEscenarioActual());
    }
    void AbreComic(int id, std::function<void()> fin) override {
        comics.push_back(id);
        if (fin) finalesComic.emplace_back(id, std::move(fin));
    }
    void Guion(int n) override { guiones.push_back(n); }
    // The phone's conversations are asked in no scene.
    void Contacto(const std::string&, IDs, int d, bool) override { dialogos.emplace_back(d, ""); }
    void DialogoMovil(IDs, int d) override { dialogos.emplace_back(d, ""); }
    void Llamada(std::optional<int> d) override {
        if (d) dialogos.emplace_back(*d, "");
    }
};

// A fresh game standing in one scene, its verbs bound to the recorders until it goes.
class Banco {
  public:
    // cierres: the scene that each comic loads at its end.
    Banco(const std::string& escena, const std::map<int, std::string>& cierres) : cierres_(cierres) {
        h_->advance(kLogoMs + 100);
        if (j_->menu().ExisteMenuPrincipal()) j_->menu().PreDestroy(nullptr, false, false);
        j_->motor().CambiarNivel(escena);
        h_->advance(200);
        escena_ = escena;
        r.juego = j_.get();
        g_.emplace(j_->verbos().enlaces().servicios, r);
    }

    bool Construida() const { return j_->motor().GetNombreEscenarioActual() == escena_; }
    Verbos& v() { return j_->verbos(); }

    // Runs f on the empty save of a fresh game; then with every story event set and every item
    // held, and once more with every test on a scene object answered the other way when it made
    // one; and when it asked about items, with none held and then once for each of them, holding
    // only that one. Before each pass the scene is built again if the last one left it.
    // Each pass lets timers, title cards, comic endings and scene changes play out, and adds to r
    // what the save and the log show.
    void Corre(const std::function<void(Verbos&)>& f, std::vector<std::string>& escenasRaras,
               std::vector<std::string>& lineasAnim) {
        Pasada(f, escenasRaras, lineasAnim);
        auto& inventario = g_->inventario();
        auto& objetos = g_->objetos();
        inventario.responde = grabadores::InventarioGrabado::Todo;
        Pasada(f, escenasRaras, lineasAnim);
        const bool preguntoObjetos = !inventario.preguntados.empty();
        if (objetos.preguntado) {
            objetos.invertido = true;
            Pasada(f, escenasRaras, lineasAnim);
            objetos.invertido = false;
        }
        if (!preguntoObjetos) return;
        inventario.responde = grabadores::InventarioGrabado::Nada;
        Pasada(f, escenasRaras, lineasAnim);
        // With nothing held a chain of tests asks about every item in it.
        const std::size_t preguntados =
            std::min<std::size_t>(inventario.preguntados.size(), kMaxObjetosProbados);
        for (std::size_t k = 0; k < preguntados; ++k) {
            inventario.responde = [k](IDs, std::size_t orden) { return orden == k; };
            Pasada(f, escenasRaras, lineasAnim);
        }
    }

    Registrado r;
    // Scripts stored to run at a scene build, with the scenes they will run in: the one stored
    // with them, else those the pass went on to, else the scene it started in.
    std::vector<std::pair<int, std::set<std::string>>> pendientes;
    std::set<std::string> escenasNombradas;

  private:
    static constexpr std::size_t kMaxObjetosProbados = 8;

    void Pasada(const std::function<void(Verbos&)>& f, std::vector<std::string>& escenasRaras,
                std::vector<std::string>& lineasAnim) {
        if (!Construida()) {
            j_->motor().CambiarNivel(escena_);
            h_->advance(200);
        }
        if (g_->inventario().responde)
            for (int i = 1; i <= NUM_IDS; ++i) {
                auto id = static_cast<IDs>(i);
                if (!NombreID(id).starts_with("EVENTO_")) continue;
                if (!v().GetEstadoEvento(id)) v().SetEvento(id, true);
                v().SetEvento(id, true, true);
            }
        g_->inventario().preguntados.clear();
        j_->log().Limpia();
        std::vector<std::pair<int, std::optional<std::string>>> guardados;
        std::set<std::string> visitadas;
        auto mira = [&] {
            if (auto c = j_->estado().GetCombCargaEscenario()) {
                guardados.emplace_back(c->combinacion, c->nombreEscenario);
                // Cleared, so that no build of this run plays it.
                j_->estado().BorraCombCargaEscenario();
            }
            const auto& actual = j_->motor().GetNombreEscenarioActual();
            if (actual != escena_) visitadas.insert(actual);
        };
        f(v());
        mira();
        // A comic's end runs as its closing scene is about to be built: that build is the next.
        for (std::size_t i = 0; i < r.finalesComic.size(); ++i) {
            auto [comic, fin] = r.finalesComic[i];
            fin();
            if (auto e = cierres_.find(comic); e != cierres_.end()) visitadas.insert(e->second);
            mira();
        }
        r.finalesComic.clear();
        for (double t = 0; t < kDejaCorrerMs; t += 100) {
            h_->advance(100);
            mira();
        }
        for (const auto& [g, e] : guardados) {
            if (e) escenasNombradas.insert(*e);
            std::set<std::string> donde = e ? std::set<std::string>{*e} : visitadas;
            if (donde.empty()) donde.insert(escena_);
            pendientes.emplace_back(g, donde);
        }
        for (const auto& l : j_->log().Lineas()) {
            if (l.find("no existe el escenario") != std::string::npos) escenasRaras.push_back(l);
            if (l.find("no encuentro el indice del NPC para lanzar") != std::string::npos ||
                l.find("el NPC no tiene la animacion") != std::string::npos || l.starts_with("nombreAnim: "))
                lineasAnim.push_back(l);
        }
    }

    const std::map<int, std::string>& cierres_;
    CarpetaTemporal datos_;
    std::unique_ptr<plat::Host> h_ = Anfitrion(datos_);
    std::unique_ptr<Juego> j_ = std::make_unique<Juego>(h_->platform());
    std::string escena_;
    std::optional<grabadores::Grabadores> g_;  // bound once the scene stands

  public:
    // The saved phone contacts after the runs (contacts are created through the engine).
    std::vector<Contacto> Contactos() const { return j_->estado().GetContactos(); }
};

// Every reaction and start script of a conversation, in order, as one piece of behaviour; the
// numbers the reactions return are added to the conversations it names.
std::function<void(Verbos&)> Reacciones(const Dialogo& d, std::vector<int>& devueltos) {
    return [&d, &devueltos](Verbos& v) {
        auto corre = [&](const Reaccion& r) {
            if (!r) return;
            if (auto n = r(v)) devueltos.push_back(*n);
        };
        corre(d.accionInicial);
        if (d.pregunta)
            for (const auto& p : *d.pregunta) corre(p.reaccion);
        for (const auto& resp : d.respuesta)
            for (const auto& l : resp.frase) corre(l.reaccion);
    };
}

bool TieneCodigo(const Dialogo& d) {
    if (d.accionInicial) return true;
    if (d.pregunta)
        for (const auto& p : *d.pregunta)
            if (p.reaccion) return true;
    for (const auto& resp : d.respuesta)
        for (const auto& l : resp.frase)
            if (l.reaccion) return true;
    return false;
}

TEST(Datos, TheGameDataIsWhole) {
    const TablaDialogos conversaciones = ConstruyeDialogos();
    TablaGuiones guiones;
    RellenaGuiones(guiones);
    const Catalogo cat = LeeCatalogo();
    const auto comics = comics::CreaComics(1280, 720, comics::TablasComic{});

    std::vector<Hallazgo> fallos;
    std::map<int, std::string> cierres;
    // How conversations are entered: started on their own (by a scene, a script, a reaction or
    // the phone), or only as the jump or the returned number of another.
    std::set<int> directas;
    std::map<int, std::set<int>> predecesores;
    auto falla = [&](std::string donde, std::string que) {
        fallos.push_back({std::move(donde), std::move(que)});
    };
    auto existeDialogo = [&](int id) { return conversaciones.Busca(id) != nullptr; };
    auto existeGuion = [&](int n) { return guiones.Busca(n) != nullptr; };

    // Every scene builds.
    for (const auto& [nombre, n] : cat.niveles)
        if (!n.valido) falla(nombre, "the scene does not build");
    for (const auto& l : cat.errores) falla("the scene catalogue", l);

    // Conversation texts: each id once, none outside the range.
    {
        std::map<int, int> usos;
        for (int id = 1; id <= NUM_CONVERSACIONES; ++id) {
            const Dialogo* d = conversaciones.Busca(id);
            if (!d) {
                falla("conversation " + std::to_string(id), "not defined");
                continue;
            }
            if (d->inicial) ++usos[d->inicial->t];
            if (d->pregunta)
                for (const auto& p : *d->pregunta)
                    if (p.t) ++usos[*p.t];
            for (const auto& r : d->respuesta)
                for (const auto& l : r.frase)
                    if (l.t) ++usos[*l.t];
        }
        for (int t = 1; t <= NUM_TEXTOS_DIALOGO; ++t)
            if (usos[t] != 1)
                falla("conversation text " + std::to_string(t), "used " + std::to_string(usos[t]) + " times");
        for (const auto& [t, n] : usos)
            if (t < 1 || t > NUM_TEXTOS_DIALOGO)
                falla("conversation text " + std::to_string(t), "out of range");
    }

    // Comic texts, and the scenes the comics close on.
    {
        std::map<int, int> usos;
        for (int c = 1; c <= comics::NUM_COMICS; ++c) {
            const std::string donde = "comic " + std::to_string(c);
            if (static_cast<int>(comics.size()) <= c || comics[c].id != c) {
                falla(donde, "not defined");
                continue;
            }
            if (static_cast<int>(comics[c].vinyeta.size()) != comics[c].numVinyetas)
                falla(donde, "vignette count differs from its vignettes");
            for (const auto& v : comics[c].vinyeta)
                for (const auto& b : v.frase) ++usos[b.idTexto];
            if (comics[c].cargarEscenario) {
                if (!EsEscena(*comics[c].cargarEscenario))
                    falla(donde, "closes on unknown scene " + *comics[c].cargarEscenario);
                cierres[c] = *comics[c].cargarEscenario;
            }
        }
        for (int t = 1; t <= comics::NUM_TEXTOS_COMIC; ++t)
            if (usos[t] != 1)
                falla("comic text " + std::to_string(t), "used " + std::to_string(usos[t]) + " times");
        for (const auto& [t, n] : usos)
            if (t < 1 || t > comics::NUM_TEXTOS_COMIC)
                falla("comic text " + std::to_string(t), "out of range");
    }

    // Speakers and portraits; jumps between conversations.
    for (int id = 1; id <= NUM_CONVERSACIONES; ++id) {
        const Dialogo* d = conversaciones.Busca(id);
        if (!d) continue;
        const std::string donde = "conversation " + std::to_string(id);
        auto retrato = [&](NPC n) {
            if (NPCDeRuta(RutaAvatar(n)) != n || ArchivoAvatar(n).empty())
                falla(donde,
                      "speaker " + std::to_string(static_cast<int>(n)) + " has no portrait of its own");
        };
        for (NPC n : d->avatares) retrato(n);
        if (d->inicial) retrato(d->inicial->npc);
        auto salto = [&](std::optional<int> g) {
            if (g && !existeDialogo(*g)) falla(donde, "jumps to missing conversation " + std::to_string(*g));
        };
        if (d->pregunta)
            for (const auto& p : *d->pregunta) salto(p.goto_);
        for (const auto& r : d->respuesta)
            for (const auto& l : r.frase) {
                retrato(l.npc);
                salto(l.goto_);
                if (l.goto_) predecesores[*l.goto_].insert(id);
            }
        if (d->pregunta)
            for (const auto& q : *d->pregunta)
                if (q.goto_) predecesores[*q.goto_].insert(id);
    }

    // What the scene objects name.
    for (const auto& [nombre, n] : cat.niveles)
        for (const auto& o : n.objetos.value_or(std::vector<ObjetoEscenarioCat>{})) {
            const std::string donde =
                nombre + " object " + (o.ID ? std::string(NombreID(*o.ID)) : std::string("(no id)"));
            if (o.ID_accion_comb)
                for (int g : *o.ID_accion_comb)
                    if (!existeGuion(g)) falla(donde, "combines into missing script " + std::to_string(g));
            if (!o.info) continue;
            for (const auto& i : *o.info) {
                for (auto g : {i.usarID, i.bloqueadousarID})
                    if (g && !existeGuion(*g)) falla(donde, "names missing script " + std::to_string(*g));
                if (i.IDdiag && !existeDialogo(*i.IDdiag))
                    falla(donde, "names missing conversation " + std::to_string(*i.IDdiag));
                if (i.irEscenario && !EsEscena(*i.irEscenario))
                    falla(donde, "leads to unknown scene " + *i.irEscenario);
            }
        }
    for (const auto& e : cat.escenasNombradas)
        if (!EsEscena(e)) falla("a door hook", "writes a node of unknown scene " + e);
    for (const auto& p : MapaMetro::kParadas)
        if (!EsEscena(p.escenario)) falla("metro map stop " + std::to_string(p.indice), "unknown scene");

    // The scripts and reactions, each run in every scene where the data plays it (first the
    // scenes whose objects name it, then those where a script or a conversation started it); a
    // piece that nothing places in a scene runs in a neutral one.
    struct Pieza {
        bool esGuion;
        int id;
        bool operator<(const Pieza& o) const { return std::pair(esGuion, id) < std::pair(o.esGuion, o.id); }
    };
    std::map<Pieza, std::set<std::string>> dondeSeJuega;
    std::set<std::pair<Pieza, std::string>> hechas;
    std::deque<std::pair<Pieza, std::string>> pendientes;
    auto juegaEn = [&](Pieza p, const std::string& escena) {
        if (escena.empty() || !EsEscena(escena)) return;
        if (p.esGuion ? !existeGuion(p.id) : !existeDialogo(p.id)) return;
        if (dondeSeJuega[p].insert(escena).second) {
            pendientes.emplace_back(p, escena);
        }
    };
    for (const auto& [g, escenas] : cat.escenasDeGuion)
        for (const auto& e : escenas) juegaEn({true, g}, e);
    for (const auto& [d, escenas] : cat.escenasDeDialogo)
        for (const auto& e : escenas) juegaEn({false, d}, e);

    std::vector<Contacto> contactos;
    int corridas = 0;
    auto corre = [&](Pieza p, const std::string& escena) {
        if (!hechas.insert({p, escena}).second) return;
        const std::string donde =
            (p.esGuion ? "script " : "conversation ") + std::to_string(p.id) + " in " + escena;
        if (!p.esGuion && !TieneCodigo(*conversaciones.Busca(p.id))) {
            // Nothing to run; only its jumps lead on.
            const Dialogo& d = *conversaciones.Busca(p.id);
            if (d.pregunta)
                for (const auto& q : *d.pregunta)
                    if (q.goto_) juegaEn({false, *q.goto_}, escena);
            for (const auto& r : d.respuesta)
                for (const auto& l : r.frase)
                    if (l.goto_) juegaEn({false, *l.goto_}, escena);
            return;
        }
        Banco b(escena, cierres);
        if (!b.Construida()) {
            falla(donde, "the scene was not built");
            return;
        }
        ++corridas;
        std::vector<int> devueltos;
        std::vector<std::string> escenasRaras, lineasAnim;
        if (p.esGuion) {
            const Guion* g = guiones.Busca(p.id);
            b.Corre([g](Verbos& v) { (*g)(v); }, escenasRaras, lineasAnim);
        } else {
            const Dialogo& d = *conversaciones.Busca(p.id);
            b.Corre(Reacciones(d, devueltos), escenasRaras, lineasAnim);
            if (d.pregunta)
                for (const auto& q : *d.pregunta)
                    if (q.goto_) devueltos.push_back(*q.goto_);
            for (const auto& r : d.respuesta)
                for (const auto& l : r.frase)
                    if (l.goto_) devueltos.push_back(*l.goto_);
        }
        for (const auto& l : escenasRaras) falla(donde, l);
        for (const auto& l : lineasAnim) falla(donde, l);
        for (int d : devueltos) {
            if (!existeDialogo(d)) falla(donde, "goes on to missing conversation " + std::to_string(d));
            predecesores[d].insert(p.id);
            juegaEn({false, d}, escena);
        }
        for (const auto& [d, enEscena] : b.r.dialogos) {
            if (!existeDialogo(d)) falla(donde, "starts missing conversation " + std::to_string(d));
            directas.insert(d);
            juegaEn({false, d}, enEscena.empty() ? escena : enEscena);
        }
        for (const auto& [npc, d] : b.r.dialogosDeNPC) {
            directas.insert(d);
            if (!existeDialogo(d))
                falla(donde,
                      "gives " + std::string(NombreID(npc)) + " missing conversation " + std::to_string(d));
            if (auto it = cat.escenasDeObjeto.find(npc); it != cat.escenasDeObjeto.end())
                for (const auto& e : it->second) juegaEn({false, d}, e);
        }
        for (int g : b.r.guiones) {
            if (!existeGuion(g)) falla(donde, "names missing script " + std::to_string(g));
            juegaEn({true, g}, escena);
        }
        for (const auto& e : b.escenasNombradas)
            if (!EsEscena(e)) falla(donde, "stores a script for unknown scene " + e);
        for (const auto& [g, escenas] : b.pendientes) {
            if (!existeGuion(g)) falla(donde, "stores missing script " + std::to_string(g));
            for (const auto& e : escenas) juegaEn({true, g}, e);
        }
        for (int c : b.r.comics)
            if (c < 1 || c > comics::NUM_COMICS) falla(donde, "plays missing comic " + std::to_string(c));
        for (IDs id : b.r.objetos)
            if (!cat.escenasDeObjeto.contains(id))
                falla(donde, "names " + std::string(NombreID(id)) + ", which no scene holds");
        for (const auto& c : b.Contactos()) contactos.push_back(c);
    };
    auto vacia = [&] {
        while (!pendientes.empty()) {
            auto [p, e] = pendientes.front();
            pendientes.pop_front();
            corre(p, e);
        }
    };
    vacia();
    // What no scene places: items' scripts, phone calls, talks that nothing starts.
    for (int g = 1; g <= kNumGuiones; ++g)
        if (!dondeSeJuega.contains({true, g})) juegaEn({true, g}, kEscenaNeutra);
    vacia();
    for (int d = 1; d <= NUM_CONVERSACIONES; ++d)
        if (!dondeSeJuega.contains({false, d})) juegaEn({false, d}, kEscenaNeutra);
    vacia();

    // A new game's first phone contact, and every contact the scripts and reactions made.
    {
        Banco b(kEscenaNeutra, cierres);
        b.v().IniciarCapituloNuevo();
        for (const auto& c : b.Contactos()) contactos.push_back(c);
    }
    for (const auto& c : contactos) {
        if (!c.IDdiag || !existeDialogo(*c.IDdiag))
            falla("phone contact " + c.nombreContacto, "calls a missing conversation");
        else
            directas.insert(*c.IDdiag);
    }
    for (const auto& [d, escenas] : cat.escenasDeDialogo) directas.insert(d);

    // Every speaker's portrait is loaded when the line shows: by the conversation itself, or, for
    // one entered only by jumps, by every conversation that leads into it (portraits stay loaded
    // along a chain of jumps).
    std::map<int, std::set<NPC>> cargados;
    std::set<int> enCurso;
    std::function<std::set<NPC>(int)> retratosCargados = [&](int id) -> std::set<NPC> {
        if (auto it = cargados.find(id); it != cargados.end()) return it->second;
        const Dialogo* d = conversaciones.Busca(id);
        if (!d || !enCurso.insert(id).second) return {};
        std::set<NPC> propios(d->avatares.begin(), d->avatares.end());
        std::optional<std::set<NPC>> deTodos;
        if (!directas.contains(id))
            for (int p : predecesores[id]) {
                if (enCurso.contains(p)) continue;
                auto suyos = retratosCargados(p);
                if (!deTodos) {
                    deTodos = suyos;
                } else {
                    std::set<NPC> comun;
                    std::set_intersection(deTodos->begin(), deTodos->end(), suyos.begin(), suyos.end(),
                                          std::inserter(comun, comun.begin()));
                    deTodos = comun;
                }
            }
        if (deTodos) propios.insert(deTodos->begin(), deTodos->end());
        enCurso.erase(id);
        return cargados[id] = propios;
    };
    for (int id = 1; id <= NUM_CONVERSACIONES; ++id) {
        const Dialogo* d = conversaciones.Busca(id);
        if (!d) continue;
        const auto retratos = retratosCargados(id);
        std::set<NPC> sinRetrato;
        for (const auto& r : d->respuesta)
            for (const auto& l : r.frase)
                if (l.npc != NPC::X && !retratos.contains(l.npc)) sinRetrato.insert(l.npc);
        if (d->inicial && d->inicial->npc != NPC::X && !retratos.contains(d->inicial->npc))
            sinRetrato.insert(d->inicial->npc);
        for (NPC n : sinRetrato)
            falla("conversation " + std::to_string(id),
                  "speaker " + std::string(ArchivoAvatar(n)) + " speaks with no portrait loaded");
    }

    // The check itself reached what it claims to check.
    EXPECT_GT(corridas, kNumGuiones);
    for (int g = 1; g <= kNumGuiones; ++g) EXPECT_TRUE(dondeSeJuega.contains({true, g})) << "script " << g;
    EXPECT_FALSE(contactos.empty());
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " faults:" << Lista(fallos);
}

}  // namespace
}  // namespace aventura
