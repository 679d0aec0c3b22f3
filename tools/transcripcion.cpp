// transcripcion: the conversations read back as a writer's transcript.
//
//     transcripcion [--lang en|es|fr|it|de] [--textos FOLDER] [--sin-efectos] [N ...]
//
// Prints each conversation asked for (all of them when none is named): its number, who takes
// part, the start script's effects, the opening line, the question list (which questions start
// locked and what unlocks them, which end the talk or jump), and under each question the answer
// line by line with the speaker's name, what each line sets off and where the answer goes next.
//
// The conversations are the game's own table, and the texts are read from the source tree's
// assets/Textos (or --textos). What a reaction does is found by running it in a headless game
// whose services are replaced by recorders: it is run once on a fresh story (no event set, no
// item held) and once with every event set and every item held; what only the second run shows
// is printed after "later:". A question that the start script unlocks is tried against each
// event and each held item alone, to name the one that does it. --sin-efectos skips the game and
// prints only the shape of each conversation.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/grabadores.h"
#include "app/juego.h"
#include "core/idioma.h"
#include "core/ids.h"
#include "core/registro.h"
#include "core/textos.h"
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"
#include "dialogue/textos_dialogos.h"
#include "platform/sdl/host.h"

namespace aventura {
namespace {

// --- Speaker names ---------------------------------------------------------------------------

// A speaker's label in English, Spanish, French, Italian and German (the glossaries' names).
struct Nombre {
    // Rows are matched by this id and not by position, so the table below may be in any order.
    NPC npc;
    const char* en;
    const char* es;
    const char* fr;
    const char* it;
    const char* de;
};

constexpr Nombre NOMBRES[] = {
    {NPC::X, "MAX", "MAX", "MAX", "MAX", "MAX"},
    {NPC::Casera, "DOÑA REMEDIOS", "DOÑA REMEDIOS", "DOÑA REMEDIOS", "DONNA REMEDIOS", "DOÑA REMEDIOS"},
    {NPC::Barman, "FERMÍN", "FERMÍN", "FERMÍN", "FERMÍN", "FERMÍN"},
    {NPC::Colega, "TEO", "TEO", "TEO", "TEO", "TEO"},
    {NPC::TipoOlivas, "ERNESTO", "ERNESTO", "ERNESTO", "ERNESTO", "ERNESTO"},
    {NPC::Catalina, "CATALINA", "CATALINA", "CATALINA", "CATALINA", "CATALINA"},
    {NPC::Novia, "KATE", "KATE", "KATE", "KATE", "KATE"},
    {NPC::Jefe, "MR HABER", "SR. HABER", "M. HABER", "SIG. HABER", "HERR HABER"},
    {NPC::Detective, "INSPECTOR LLANOS", "INSPECTOR LLANOS", "INSPECTEUR LLANOS", "ISPETTORE LLANOS",
     "INSPEKTOR LLANOS"},
    {NPC::Johnny, "JOHNNY", "JOHNNY", "JOHNNY", "JOHNNY", "JOHNNY"},
    {NPC::Guardia, "SEWER GUARD", "GUARDIA", "GARDE", "GUARDIA", "WÄCHTER"},
    {NPC::Vendedor_animales, "PET SELLER", "VENDEDOR DE MASCOTAS", "VENDEUR D'ANIMAUX",
     "VENDITORE DI ANIMALI", "TIERHÄNDLER"},
    {NPC::Mecanico, "RUFO", "RUFO", "RUFO", "RUFO", "RUFO"},
    {NPC::Billy, "BILLY", "BILLY", "BILLY", "BILLY", "BILLY"},
    {NPC::Banquero, "MR DEBE", "SR. DEBE", "M. DEBE", "SIG. DEBE", "HERR DEBE"},
    {NPC::Vendedor_organos, "HONEST AMBROSE", "AMBROSE EL HONRADO", "AMBROISE L'HONNÊTE", "AMBROGIO L'ONESTO",
     "EHRLICHER AMBROSE"},
    {NPC::Bill, "BILL", "BILL", "BILL", "BILL", "BILL"},
    {NPC::Guardia_zonarica, "OFFICER PLATINO", "AGENTE PLATINO", "AGENT PLATINO", "AGENTE PLATINO",
     "WÄCHTER PLATINO"},
    {NPC::Ejecutivo, "MR VANDENPLAS", "SR. VANDENPLAS", "M. VANDENPLAS", "SIG. VANDENPLAS",
     "HERR VANDENPLAS"},
    {NPC::Barman_playa, "NELO", "NELO", "NELO", "NELO", "NELO"},
    {NPC::Camarera, "MARISOL", "MARISOL", "MARISOL", "MARISOL", "MARISOL"},
    {NPC::Tobrin, "TOBRIN", "TOBRIN", "TOBRIN", "TOBRIN", "TOBRIN"},
    {NPC::Galvo, "GALVO", "GALVO", "GALVO", "GALVO", "GALVO"},
    {NPC::Larry, "LARRY", "LARRY", "LARRY", "LARRY", "LARRY"},
    {NPC::Artista, "AURELIO VANE", "AURELIO VANE", "AURELIO VANE", "AURELIO VANE", "AURELIO VANE"},
    {NPC::George, "GEORGE", "GEORGE", "GEORGE", "GEORGE", "GEORGE"},
    {NPC::Taquillera, "DOLORES", "DOLORES", "DOLORES", "DOLORES", "DOLORES"},
    {NPC::Metro1, "NIEVES", "NIEVES", "NIEVES", "NIEVES", "NIEVES"},
    {NPC::Metro2, "NICO", "NICO", "NICO", "NICO", "NICO"},
    {NPC::Vendedor_puerto, "OLD TADEO", "VIEJO TADEO", "VIEUX TADEO", "VECCHIO TADEO", "ALTER TADEO"},
    {NPC::Jefazo_malote, "SEÑOR CORTÉS", "SEÑOR CORTÉS", "SEÑOR CORTÉS", "SEÑOR CORTÉS", "SEÑOR CORTÉS"},
    {NPC::Warrio, "WARRIO", "WARRIO", "WARRIO", "WARRIO", "WARRIO"},
    {NPC::Nintenbob, "NINTENBOB", "NINTENBOB", "NINTENBOB", "NINTENBOB", "NINTENBOB"},
    {NPC::Gerente_banco, "MS SALDAÑA", "SRA. SALDAÑA", "MME SALDAÑA", "SIG.RA SALDAÑA", "FRAU SALDAÑA"},
    {NPC::Pirata, "PIRATE", "PIRATA", "PIRATE", "PIRATA", "PIRAT"},
    {NPC::Varnek, "ORDELL", "ORDELL", "ORDELL", "ORDELL", "ORDELL"},
    {NPC::Suicida, "MR BLOOM", "SR. BLOOM", "M. BLOOM", "SIG. BLOOM", "HERR BLOOM"},
    {NPC::Senyora_perro, "MRS MONEDA", "SRA. MONEDA", "MME MONEDA", "SIG.RA MONEDA", "FRAU MONEDA"},
    {NPC::Cola1_cine, "THE QUEUE", "LA COLA", "LA FILE", "LA FILA", "DIE SCHLANGE"},
    {NPC::Poli, "OFFICER BUENO", "AGENTE BUENO", "AGENT BUENO", "AGENTE BUENO", "POLIZIST BUENO"},
    {NPC::Robot, "ROBOT", "ROBOT", "ROBOT", "ROBOT", "WACHROBOTER"},
    {NPC::Directora, "DR VIDAL", "DRA. VIDAL", "DR VIDAL", "DOTT.SSA VIDAL", "DR. VIDAL"},
    {NPC::Hipster1, "HIPSTER (TALL)", "HIPSTER (ALTO)", "HIPSTER (GRAND)", "HIPSTER (ALTO)",
     "HIPSTER (GROSS)"},
    {NPC::Hipster2, "HIPSTER (SHORT)", "HIPSTER (BAJO)", "HIPSTER (PETIT)", "HIPSTER (BASSO)",
     "HIPSTER (KLEIN)"},
    {NPC::TipoGoople, "SEARCH MAN", "EL DE LAS BÚSQUEDAS", "L'HOMME DES RECHERCHES", "L'UOMO DELLE RICERCHE",
     "DER SUCHMANN"},
    {NPC::Burocatra, "REGISTRAR OCAÑA", "REGISTRADOR OCAÑA", "GREFFIER OCAÑA", "FUNZIONARIO OCAÑA",
     "AMTSRAT OCAÑA"},
    {NPC::YodaArmas, "GRANDAD ABEL", "ABUELO ABEL", "PAPI ABEL", "NONNO ABELE", "OPA ABEL"},
    {NPC::Pobre, "ANSELMO", "ANSELMO", "ANSELMO", "ANSELMO", "ANSELMO"},
    {NPC::Desconocido, "UNKNOWN NUMBER", "NÚMERO DESCONOCIDO", "NUMÉRO INCONNU", "NUMERO SCONOSCIUTO",
     "UNBEKANNTE NUMMER"},
};

// The number of rows must equal NUM_NPC, so a change to that constant stops the build until the
// table is brought into line. Just the count is compared: each id still needs its own row, since
// the lookup returns the first match.
static_assert(std::size(NOMBRES) == NUM_NPC);

// A linear search, then one column by language. The question mark covers a speaker with no row and
// a language outside the five cases; the switch has no default, so both end up there.
std::string NombreHablante(NPC npc, Idioma idm) {
    for (const auto& n : NOMBRES) {
        if (n.npc != npc) continue;
        switch (idm) {
            case Idioma::EN:
                return n.en;
            case Idioma::ES:
                return n.es;
            case Idioma::FR:
                return n.fr;
            case Idioma::IT:
                return n.it;
            case Idioma::GR:
                return n.de;
        }
    }
    return "?";
}

// The separator goes before every element except the first, so {"a", "b"} with ", " gives "a, b",
// one element comes back unchanged and an empty list gives an empty string.
std::string Une(const std::vector<std::string>& v, const std::string& sep) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? sep : "") + v[i];
    return s;
}

// Makes an owned string, so that callers can join it to other text with +.
std::string Id(IDs id) {
    return std::string(NombreID(id));
}

// --- The recorders ---------------------------------------------------------------------------

// What one run of a reaction did, in the order it happened, each effect once.
struct Efectos {
    std::vector<std::string> lista;
    // A repeated effect is dropped by comparing the finished text, and the first occurrence keeps
    // its place. Two effects that differ in any character, such as "script 4" and "script 5", are
    // both kept.
    void Anota(const std::string& e) {
        if (std::find(lista.begin(), lista.end(), e) == lista.end()) lista.push_back(e);
    }
};

// The run being recorded: what the recorders see, written down as effects.
class Grabacion final : public grabadores::Oyente {
  public:
    // Question locks set by the run: conversation, question, locked.
    std::vector<std::tuple<int, int, bool>> bloqueos;
    // What the game would run when a comic closes. No comic plays here, so the callbacks wait in
    // this list: Banco::Pasada calls them after the reaction, while Banco::Desbloqueos throws them
    // away.
    std::vector<std::function<void()>> finalesComic;

    // A new run, whose effects go to e (none while e is null).
    void Empieza(Efectos* e) {
        // The pointer is borrowed, not owned. The locks and comic endings of the run before are
        // cleared with it, so neither can be counted for the new run.
        e_ = e;
        bloqueos.clear();
        finalesComic.clear();
    }

    // A call without a lock value leaves no trace, even if it carries the other flags. The
    // "(solved)" suffix needs both enSave and resuelto.
    void Bloquea(IDs id, std::optional<bool> b, bool enSave, bool resuelto) override {
        if (b)
            Anota(std::string(*b ? "locks " : "unlocks ") + Id(id) + (enSave && resuelto ? " (solved)" : ""));
    }
    // Setting something back to unsolved is not written down.
    void Resuelve(IDs id, bool res) override {
        if (res) Anota(Id(id) + " solved");
    }
    void DialogoDeNPC(IDs npc, int d) override { Anota(Id(npc) + " now opens conv " + std::to_string(d)); }
    void Renombra(IDs id, int t) override {
        Anota("renames " + Id(id) + " (text " + std::to_string(t) + ")");
    }
    void Redescribe(IDs id, int t) override {
        Anota("new look of " + Id(id) + " (text " + std::to_string(t) + ")");
    }
    void Da(IDs id, const std::vector<int>&, const std::optional<SegundaAccion>&) override {
        Anota("gives " + Id(id));
    }
    void Quita(IDs id) override { Anota("takes " + Id(id)); }
    void Vacia() override { Anota("empties the inventory"); }
    void Conversacion(int id) override { Anota("starts conv " + std::to_string(id)); }
    void CierraCharla() override { Anota("closes the talk"); }
    void TerminaCharla() override { Anota("ends the talk"); }
    // Question locks go to their own list and not among the effects, so they don't appear in a
    // reaction's effect text. Desbloqueos reads them back, in order, to work out the notes beside
    // the questions.
    void BloqueoPregunta(int d, int q, bool b) override { bloqueos.emplace_back(d, q, b); }
    // An empty callback is not stored, so whoever runs the list can call each entry without
    // testing it.
    void AbreComic(int id, std::function<void()> fin) override {
        Anota("comic " + std::to_string(id));
        if (fin) finalesComic.push_back(std::move(fin));
    }
    void Guion(int n) override { Anota("script " + std::to_string(n)); }
    // With a locked contact the text reads like "phone contact NAME (conv 12, locked)"; otherwise
    // the bracket closes straight after the number.
    void Contacto(const std::string& n, IDs, int d, bool b) override {
        Anota("phone contact " + n + " (conv " + std::to_string(d) + (b ? ", locked)" : ")"));
    }
    void BloqueaContacto(IDs npc, bool b) override {
        Anota(std::string(b ? "locks" : "unlocks") + " phone contact " + Id(npc));
    }
    void DialogoMovil(IDs npc, int d) override {
        Anota("phone: " + Id(npc) + " now answers with conv " + std::to_string(d));
    }
    void Llamada(std::optional<int> d) override {
        Anota("phone call" + (d ? " (conv " + std::to_string(*d) + ")" : std::string()));
    }
    void Mapa() override { Anota("metro map"); }
    void Creditos() override { Anota("credits"); }
    void Tutorial() override { Anota("tutorial page"); }

  private:
    // Every recorder goes through this test, so calls that arrive between runs, while e_ is null,
    // are ignored.
    void Anota(const std::string& s) {
        if (e_) e_->Anota(s);
    }
    Efectos* e_ = nullptr;
};

// --- The headless game the reactions run in --------------------------------------------------

constexpr const char* kEscena = "Habitacion";
// Long enough for the slowest scripted pacing (a 9000 ms timer) and what follows it.
constexpr double kDejaCorrerMs = 10000;

// One game serves every reaction of the whole transcript, since starting it is slow work compared
// with a run. State therefore carries over from run to run, and each run has to set the events,
// the inventory answers and, in Pasada, the scene before it calls the reaction.
class Banco {
  public:
    explicit Banco(const std::string& recursos) {
        // The process id in the name gives two transcripts running at once separate data folders.
        // The destructor deletes the folder.
        datos_ = std::filesystem::temp_directory_path() /
                 ("transcripcion-" + std::to_string(static_cast<long>(::getpid())));
        std::filesystem::create_directories(datos_);
        plat::HostOptions o;
        o.headless = true;
        o.silent = true;
        // A fixed seed, so that what depends on the host's random numbers can repeat from one
        // transcript to the next.
        o.seed = 7;
        o.language = "en";
        o.dataFolder = datos_.string();
        o.resourceFolder = recursos;
        h_ = plat::newHost(o);
        j_ = std::make_unique<Juego>(h_->platform());
        h_->advance(7100);
        // The main menu has to go before the scene change, so that the reactions run in a plain
        // scene with no menu over it.
        if (j_->menu().ExisteMenuPrincipal()) j_->menu().PreDestroy(nullptr, false, false);
        j_->motor().CambiarNivel(kEscena);
        h_->advance(200);
        // The recorders are bound after start-up and the first scene change, so those steps use
        // the game's own services and leave nothing in the recording. From here on, calls through
        // these services reach g_.
        grabadores_.emplace(j_->verbos().enlaces().servicios, g_);
        grabadores_->inventario().responde = grabadores::InventarioGrabado::Nada;
        // Events are recognised by the prefix of their name, over ids 1 to NUM_IDS. An event named
        // without "EVENTO_" would be neither set nor cleared between runs, nor reported as set by
        // a reaction.
        for (int i = 1; i <= NUM_IDS; ++i)
            if (NombreID(static_cast<IDs>(i)).starts_with("EVENTO_")) eventos_.push_back(static_cast<IDs>(i));
    }
    ~Banco() {
        // The order matters: the recorders are tied to services inside the game, and the game was
        // built on the host's platform, so each goes before what it depends on. The folder is
        // removed last, when nothing is left to write in it, and the error code keeps a failed
        // removal from throwing out of the destructor.
        grabadores_.reset();
        j_.reset();
        h_.reset();
        std::error_code ec;
        std::filesystem::remove_all(datos_, ec);
    }
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    Verbos& v() { return j_->verbos(); }

    // What a reaction does on a fresh story, and what more it does with everything done and held.
    struct Resultado {
        // pronto holds the fresh run's effects and tarde just those that the full run adds.
        // devuelto is the conversation number the reaction returned, if it returned one.
        Efectos pronto, tarde;
        std::optional<int> devuelto;
    };
    // Runs the reaction twice and subtracts. If the fresh run gives A, B and the full run gives A,
    // C, then pronto is A, B and tarde is C; that B is missing from the full run is not reported.
    Resultado Corre(const Reaccion& r) {
        Resultado res;
        res.devuelto = Pasada(r, false, res.pronto);
        Efectos todo;
        const auto devueltoTarde = Pasada(r, true, todo);
        for (const auto& e : todo.lista)
            if (std::find(res.pronto.lista.begin(), res.pronto.lista.end(), e) == res.pronto.lista.end())
                res.tarde.Anota(e);
        // The fresh run's conversation wins. The full run's is used when the fresh one returned
        // none.
        if (!res.devuelto) res.devuelto = devueltoTarde;
        return res;
    }

    // Which questions of conversation idDiag the start script unlocks, and on what: an event's
    // or a held item's name, "always", or "later" when no single one does it.
    std::map<int, std::string> Desbloqueos(const Reaccion& inicio, int idDiag) {
        // Works by experiment: the start script is run with nothing, then with everything, and the
        // questions that differ are tried against one event or item at a time. That costs a script
        // run per event, so the search is skipped when the first two runs agree. Keys are question
        // numbers counted from 1.
        std::map<int, std::string> out;
        // One trial of the start script under a chosen state, answering with the questions left
        // unlocked at its end. Unlike Pasada it neither advances the clock nor runs comic endings,
        // so it sees just the locks set during the call itself.
        auto desbloqueadas = [&](bool todo, std::optional<IDs> evento, std::optional<IDs> objeto,
                                 bool todosObjetos = false) {
            // All events are written first and the single one after. The other way round, the
            // sweep would wipe out the event under trial.
            PonEventos(todo);
            if (evento) v().SetEvento(*evento, true);
            auto& inventario = grabadores_->inventario();
            if (todo || todosObjetos)
                inventario.responde = grabadores::InventarioGrabado::Todo;
            else if (objeto)
                inventario.responde = [o = *objeto](IDs id, std::size_t) { return id == o; };
            else
                inventario.responde = grabadores::InventarioGrabado::Nada;
            // The trial's effects are recorded only to be discarded; the result comes from
            // g_.bloqueos.
            Efectos basura;
            Empieza(&basura);
            inicio(v());
            g_.finalesComic.clear();
            std::set<int> s;
            // Locks are replayed in order, so the last one for a question decides. Unlock 3, lock
            // 3 leaves question 3 out; a further unlock puts it back. Locks aimed at other
            // conversations are skipped.
            for (auto [d, q, b] : g_.bloqueos) {
                if (d != idDiag) continue;
                if (b)
                    s.erase(q);
                else
                    s.insert(q);
            }
            return s;
        };
        const auto nunca = desbloqueadas(false, std::nullopt, std::nullopt);
        // A copy, taken before the next trial clears the list. It holds the items the script asked
        // about when it had nothing.
        const auto preguntados = grabadores_->inventario().preguntados;
        for (int q : nunca) out[q] = "always";
        const auto todo = desbloqueadas(true, std::nullopt, std::nullopt);
        const auto preguntadosTodo = grabadores_->inventario().preguntados;
        // Questions that open with everything but not with nothing. If the empty run opens {2} and
        // the full run {2, 4, 5}, then 2 is already "always" and the search is for 4 and 5.
        std::set<int> faltan;
        for (int q : todo)
            if (!nunca.contains(q)) faltan.insert(q);
        if (faltan.empty()) return out;
        std::map<int, std::vector<std::string>> causas;
        for (IDs e : eventos_)
            for (int q : desbloqueadas(false, e, std::nullopt))
                if (faltan.contains(q)) causas[q].push_back(Id(e));
        // Both lists are needed: a script may ask about an item only after an event has happened,
        // or only after another item was refused. Trying just the items asked about avoids a run
        // for every id in the game.
        std::vector<IDs> objetos = preguntados;
        for (IDs o : preguntadosTodo)
            if (std::find(objetos.begin(), objetos.end(), o) == objetos.end()) objetos.push_back(o);
        for (IDs o : objetos)
            for (int q : desbloqueadas(false, std::nullopt, o))
                if (faltan.contains(q)) causas[q].push_back("holding " + Id(o));
        // No one thing does it: perhaps the items asked about, held together.
        if (std::any_of(faltan.begin(), faltan.end(), [&](int q) { return causas[q].empty(); }) &&
            !objetos.empty()) {
            // No events, but every inventory question answered yes. The note names all the items
            // tried, which may be more than the question really needs.
            std::vector<std::string> nombres;
            for (IDs o : objetos) nombres.push_back(Id(o));
            for (int q : desbloqueadas(false, std::nullopt, std::nullopt, true))
                if (faltan.contains(q) && causas[q].empty())
                    causas[q].push_back("with the items it asks about held: " + Une(nombres, ", "));
        }
        // Several single causes are alternatives, hence "or". A question that needs, say, two
        // events together, or an event and an item, matches none of the trials and gets the
        // general wording.
        for (int q : faltan) out[q] = causas[q].empty() ? "later in the story" : Une(causas[q], " or ");
        PonEventos(false);
        return out;
    }

  private:
    // Clears the list of items asked about along with the recording, so that preguntados describes
    // a single run.
    void Empieza(Efectos* e) {
        g_.Empieza(e);
        grabadores_->inventario().preguntados.clear();
    }

    void PonEventos(bool valor) {
        for (IDs e : eventos_) {
            v().SetEvento(e, valor);
            v().SetEvento(e, valor, true);
        }
    }

    // One full run of a reaction: prepare the state, start recording, call it, run the comic
    // endings, let time pass, then compare the game's state with what it was. The returned number
    // is passed on and not followed.
    std::optional<int> Pasada(const Reaccion& r, bool todo, Efectos& e) {
        // The reaction before may have left the game in another scene. It is brought back before
        // the recording starts, so the return trip is not taken for an effect.
        if (j_->motor().GetNombreEscenarioActual() != kEscena) {
            j_->motor().CambiarNivel(kEscena);
            h_->advance(200);
        }
        PonEventos(todo);
        grabadores_->inventario().responde =
            todo ? grabadores::InventarioGrabado::Todo : grabadores::InventarioGrabado::Nada;
        // Drops any script left waiting for a scene, so that one found after the run was put there
        // by this reaction.
        j_->estado().BorraCombCargaEscenario();
        Empieza(&e);
        // A copy and not a reference: it is compared with the list after the run to find the
        // contacts added in between.
        const auto contactos = j_->estado().GetContactos();
        const auto devuelto = r(v());
        // Walks by index and copies each callback before calling it, because an ending may open
        // another comic. That appends to this same vector, which can move its elements, and the
        // loop then reaches the new ending as well.
        for (std::size_t i = 0; i < g_.finalesComic.size(); ++i) {
            auto fin = g_.finalesComic[i];
            fin();
        }
        g_.finalesComic.clear();
        std::set<std::string> escenas;
        // With 10000 ms in steps of 250 there are 40 looks at the scene. Stepping, rather than one
        // long advance, lets a chain of scene changes be listed in order; a scene entered and left
        // within one step goes unnoticed.
        for (double t = 0; t < kDejaCorrerMs; t += 250) {
            h_->advance(250);
            const auto& actual = j_->motor().GetNombreEscenarioActual();
            if (actual != kEscena && escenas.insert(actual).second) e.Anota("goes to " + actual);
        }
        // A script stored for the next scene has not run yet, so it is reported from the state and
        // then removed.
        if (auto c = j_->estado().GetCombCargaEscenario()) {
            e.Anota("script " + std::to_string(c->combinacion) + " when " +
                    c->nombreEscenario.value_or("the next scene") + " is built");
            j_->estado().BorraCombCargaEscenario();
        }
        // Contacts that the engine files in the save rather than through the phone.
        for (const auto& c : j_->estado().GetContactos())
            if (std::find(contactos.begin(), contactos.end(), c) == contactos.end())
                e.Anota("phone contact \"" + c.nombreContacto + "\"" +
                        (c.IDdiag ? " (conv " + std::to_string(*c.IDdiag) + ")" : std::string()));
        // Asked only after the fresh run, where every listed event began unset, so one found set
        // was set by the reaction. In the full run they were all set beforehand and the test would
        // tell nothing.
        if (!todo)
            for (IDs ev : eventos_)
                if (v().GetEstadoEvento(ev)) e.Anota("sets " + Id(ev));
        // e belongs to the caller and may be gone soon, so recording stops before returning.
        g_.Empieza(nullptr);
        return devuelto;
    }

    std::filesystem::path datos_;
    std::unique_ptr<plat::Host> h_;
    std::unique_ptr<Juego> j_;
    Grabacion g_;
    std::vector<IDs> eventos_;
    // Declared after the game and g_, which it refers to, and optional because it can't be built
    // until the constructor has started the game.
    std::optional<grabadores::Grabadores> grabadores_;  // bound once the scene stands
};

// --- The transcript --------------------------------------------------------------------------

class Transcripcion {
  public:
    // The texts are kept by reference and the bench by plain pointer, so both must outlive this
    // object. A null bench means that reactions are not run.
    Transcripcion(const TextosDialogos& textos, Idioma idm, Banco* banco)
        : textos_(textos), idm_(idm), banco_(banco) {}

    void Imprime(int id, const Dialogo& d, std::ostream& o) {
        o << "==================================================================\n";
        // Who takes part: the hero, the portraits the conversation loads, then anyone else who
        // speaks in it (a portrait left up by the conversation before).
        std::vector<NPC> npcs{NPC::X};
        // Adds each speaker once, in order of first appearance, after the hero.
        auto suma = [&npcs](NPC n) {
            if (std::find(npcs.begin(), npcs.end(), n) == npcs.end()) npcs.push_back(n);
        };
        for (NPC n : d.avatares) suma(n);
        if (d.inicial) suma(d.inicial->npc);
        for (const auto& r : d.respuesta)
            for (const auto& l : r.frase) suma(l.npc);
        std::vector<std::string> quien;
        for (NPC n : npcs) quien.push_back(NombreHablante(n, idm_));
        o << "CONVERSATION " << id << "  —  " << Une(quien, ", ") << "\n";
        if (d.accionInicial) o << "  [start script" << Efecto(d.accionInicial) << "]\n";
        if (d.inicial)
            o << "\n  " << NombreHablante(d.inicial->npc, idm_) << ": " << Texto(d.inicial->t, true)
              << "   (opening line)\n";

        // The test is whether a question list exists, not whether it has entries. Without one, the
        // first answer is the whole talk and any others can't be reached.
        if (!d.pregunta) {
            o << "\n  -- no questions: the lines play and the talk ends --\n";
            // Respuesta_ has already printed the arrow when a line jumps, so the end of the talk
            // is added only if it didn't.
            if (!d.respuesta.empty() && !Respuesta_(d.respuesta[0], "      ", o))
                o << "      -> end of talk\n";
            if (d.respuesta.size() > 1)
                o << "  !! " << d.respuesta.size() - 1 << " more answers with no question to reach them\n";
            o << "\n";
            return;
        }

        const auto desbloqueos = banco_ && d.accionInicial ? banco_->Desbloqueos(d.accionInicial, id)
                                                           : std::map<int, std::string>{};
        o << "\n  QUESTIONS\n";
        const auto& ps = *d.pregunta;
        for (std::size_t i = 0; i < ps.size(); ++i) {
            // Numbered from 1 to match the recorded locks: ps[0] is question 1, and its note is
            // looked up under key 1.
            const int q = static_cast<int>(i) + 1;
            const auto& p = ps[i];
            o << "   " << q << ". " << Texto(p.t, false);
            std::vector<std::string> notas;
            if (p.bloqueado) {
                auto it = desbloqueos.find(q);
                notas.push_back(it == desbloqueos.end() ? "locked; never unlocked by this conversation"
                                                        : "locked; unlocked: " + it->second);
            }
            if (p.salir) notas.push_back("ends the talk");
            if (p.goto_) notas.push_back("jumps to conv " + std::to_string(*p.goto_));
            o << (notas.empty() ? "" : "   [" + Une(notas, "; ") + "]") << "\n";
        }

        for (std::size_t i = 0; i < ps.size(); ++i) {
            const auto& p = ps[i];
            o << "\n   " << i + 1 << ". " << NombreHablante(NPC::X, idm_) << ": " << Texto(p.t, false)
              << "\n";
            if (p.reaccion) o << "      [after the question" << Efecto(p.reaccion) << "]\n";
            // A jump on the question itself takes the place of the answer, so any lines stored for
            // it are passed over.
            if (p.goto_) {
                o << "      -> conv " << *p.goto_ << " (the answer is not played)\n";
                continue;
            }
            // Answers pair with questions by position. An answer that is absent and one with no
            // lines are treated alike.
            const bool hay = i < d.respuesta.size() && !d.respuesta[i].frase.empty();
            if (!hay) o << "      (no answer)\n";
            // When a line of the answer jumps, that is where the talk goes, and neither closing
            // arrow applies.
            if (hay && Respuesta_(d.respuesta[i], "      ", o)) continue;
            o << (p.salir ? "      -> end of talk\n" : "      -> back to the questions\n");
        }
        if (d.respuesta.size() > ps.size())
            o << "  !! " << d.respuesta.size() - ps.size() << " answers beyond the last question\n";
        o << "\n";
    }

  private:
    // The lines of an answer; answers whether it jumps to another conversation (the lines after
    // a jump never play, and are only counted).
    bool Respuesta_(const Respuesta& r, const std::string& sangria, std::ostream& o) {
        for (std::size_t i = 0; i < r.frase.size(); ++i) {
            const auto& l = r.frase[i];
            if (l.reaccion && !l.lanza_reaccion_despues)
                o << sangria << "[before" << Efecto(l.reaccion) << "]\n";
            o << sangria << NombreHablante(l.npc, idm_) << ": " << (l.t ? Texto(l.t, false) : "(no text)")
              << "\n";
            if (l.reaccion && l.lanza_reaccion_despues)
                o << sangria << "[after" << Efecto(l.reaccion) << "]\n";
            if (l.goto_) {
                o << sangria << "-> conv " << *l.goto_ << "\n";
                // For six lines with the jump at index 2, 6 - 2 - 1 = 3 lines are reported as
                // never playing.
                if (i + 1 < r.frase.size())
                    o << sangria << "!! " << r.frase.size() - i - 1 << " more lines never play\n";
                return true;
            }
        }
        return false;
    }

    // With propio set only GetTexto is asked; otherwise the text comes from GetTextoFrase. When
    // that one answers but GetTexto has nothing for the same id and language, the text is marked
    // as a fallback. An ordinary result looks like {57} "words".
    std::string Texto(std::optional<int> id, bool propio) const {
        const auto t = propio ? textos_.GetTexto(id, idm_) : textos_.GetTextoFrase(id, idm_);
        const std::string n = id ? "{" + std::to_string(*id) + "} " : "";
        if (!t) return n + "!! NO TEXT";
        if (!propio && !textos_.GetTexto(id, idm_)) return n + "!! (fallback) \"" + *t + "\"";
        return n + "\"" + *t + "\"";
    }

    // ": effect, effect; later: effect" for a reaction, run in the headless game.
    std::string Efecto(const Reaccion& r) {
        // The callers print this right after a label, so every result starts with a colon:
        // "[before" becomes "[before: reaction]".
        if (!banco_) return ": reaction";
        const auto res = banco_->Corre(r);
        std::vector<std::string> partes = res.pronto.lista;
        // The conversation returned is listed after the recorded effects, ahead of the "later"
        // part.
        if (res.devuelto) partes.push_back("goes on with conv " + std::to_string(*res.devuelto));
        std::string s = partes.empty() ? ": no lasting effect seen" : ": " + Une(partes, ", ");
        if (!res.tarde.lista.empty()) s += "; later: " + Une(res.tarde.lista, ", ");
        return s;
    }

    const TextosDialogos& textos_;
    Idioma idm_;
    Banco* banco_;
};

int Uso() {
    std::cerr << "use: transcripcion [--lang en|es|fr|it|de] [--textos FOLDER] [--sin-efectos] [N ...]\n";
    return 2;
}

// Reads the options, loads the texts, starts the game if effects are wanted, then prints. Returns
// 2 for bad arguments and 0 otherwise, even when texts are missing or a conversation is not
// defined.
int Principal(int argc, char** argv) {
    Idioma idm = Idioma::EN;
    std::string carpeta = std::string(AVENTURA_SOURCE_DIR) + "/assets/Textos/";
    bool efectos = true;
    std::vector<int> ids;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but comes last fails this test, matches none of the other
        // branches and ends in the usage message.
        if (a == "--lang" && i + 1 < argc) {
            std::string c = argv[++i];
            const auto x = IdiomaDesdeCodigo(c);
            if (!x) return Uso();
            idm = *x;
        } else if (a == "--textos" && i + 1 < argc) {
            carpeta = argv[++i];
            // The default folder ends in a slash too, so the text loader gets the same form either
            // way.
            if (!carpeta.ends_with('/')) carpeta += '/';
        } else if (a == "--sin-efectos") {
            efectos = false;
        } else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos) {
            // The branch admits digits only, so "-3" gets the usage message while 0 gets the range
            // error. Numbers are kept as given: order and repeats carry through to the output.
            const int n = std::atoi(a.c_str());
            if (n < 1 || n > NUM_CONVERSACIONES) {
                std::cerr << "no conversation " << n << " (1 to " << NUM_CONVERSACIONES << ")\n";
                return 2;
            }
            ids.push_back(n);
        } else {
            return Uso();
        }
    }
    if (ids.empty())
        for (int n = 1; n <= NUM_CONVERSACIONES; ++n) ids.push_back(n);

    Registro log;
    log.SetActivo(false);
    const TextosDialogos textos(carpeta, log);
    // Loading errors go to the error stream and the run continues; the texts concerned can then
    // show up as missing in the transcript.
    for (const auto& l : log.Lineas())
        if (l.find("ERROR") != std::string::npos) std::cerr << l << "\n";
    const TablaDialogos tabla = ConstruyeDialogos();
    std::unique_ptr<Banco> banco;
    if (efectos) {
        // The game's start-up writes its notices to the console: keep them out of the transcript.
        std::fflush(stdout);
        // Keeps a second descriptor for the real output, through which it is restored once the
        // game has started.
        const int salida = ::dup(STDOUT_FILENO);
        const int nada = ::open("/dev/null", O_WRONLY);
        if (nada >= 0) ::dup2(nada, STDOUT_FILENO);
        banco = std::make_unique<Banco>(std::string(AVENTURA_BUILD_DIR) + "/assets/");
        // Flushed while output still points at /dev/null. Notices left in the buffer would
        // otherwise come out after the restore, at the top of the transcript.
        std::fflush(stdout);
        if (salida >= 0) ::dup2(salida, STDOUT_FILENO);
        if (nada >= 0) ::close(nada);
        if (salida >= 0) ::close(salida);
    }

    Transcripcion t(textos, idm, banco.get());
    for (int n : ids) {
        // A number can be within range and still have no entry in the table; it gets a short
        // notice and the loop goes on.
        const Dialogo* d = tabla.Busca(n);
        if (!d) {
            std::cout << "==================================================================\n"
                      << "CONVERSATION " << n << "  —  not defined\n\n";
            continue;
        }
        // Reactions run while the conversation is being composed, so the text is gathered first
        // and written in one piece. Anything the game prints during those runs then falls between
        // conversations and not inside one.
        std::ostringstream s;
        t.Imprime(n, *d, s);
        std::cout << s.str() << std::flush;
    }
    return 0;
}

}  // namespace
}  // namespace aventura

int main(int argc, char** argv) {
    return aventura::Principal(argc, argv);
}
