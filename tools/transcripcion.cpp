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

static_assert(std::size(NOMBRES) == NUM_NPC);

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

std::string Une(const std::vector<std::string>& v, const std::string& sep) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? sep : "") + v[i];
    return s;
}

std::string Id(IDs id) {
    return std::string(NombreID(id));
}

// --- The recorders ---------------------------------------------------------------------------

// What one run of a reaction did, in the order it happened, each effect once.
struct Efectos {
    std::vector<std::string> lista;
    void Anota(const std::string& e) {
        if (std::find(lista.begin(), lista.end(), e) == lista.end()) lista.push_back(e);
    }
};

// The run being recorded; the recorders write into it.
struct Grabacion {
    Efectos* e = nullptr;
    // Question locks set by the run: conversation, question, locked.
    std::vector<std::tuple<int, int, bool>> bloqueos;
    std::vector<IDs> objetosPreguntados;
    std::vector<std::function<void()>> finalesComic;
    void Anota(const std::string& s) {
        if (e) e->Anota(s);
    }
};

class ObjetosGrabados final : public ObjetosEscenario {
  public:
    ObjetosGrabados(ObjetosEscenario& real, Grabacion& g) : real_(real), g_(g) {}
    void New(const std::vector<ObjetoEscenarioCat>& o, float s, float x, float y) override {
        real_.New(o, s, x, y);
    }
    void Destroy() override { real_.Destroy(); }
    void SetAlFrente() override { real_.SetAlFrente(); }
    void onScroll(float s, float dx, float dy) override { real_.onScroll(s, dx, dy); }
    void MuestraObjetosCercanos(float s, float x, float y) override { real_.MuestraObjetosCercanos(s, x, y); }
    ObjetoPtr GetObjeto(IDs id) override { return real_.GetObjeto(id); }
    bool IsObjetoBloqueado(IDs id) override { return real_.IsObjetoBloqueado(id); }
    ObjetoPtr QueObjetoDebajo(float x, float y) override { return real_.QueObjetoDebajo(x, y); }
    void BloqueaObjeto(IDs id, std::optional<bool> b, std::optional<INF_OBJ> a,
                       std::optional<bool> ab) override {
        if (b) g_.Anota(std::string(*b ? "locks " : "unlocks ") + Id(id));
        real_.BloqueaObjeto(id, b, a, ab);
    }
    void BloqueaObjetoEnBBDD(IDs id, bool res, bool b, std::optional<INF_OBJ> a,
                             std::optional<bool> ab) override {
        g_.Anota(std::string(b ? "locks " : "unlocks ") + Id(id) + (res ? " (solved)" : ""));
        real_.BloqueaObjetoEnBBDD(id, res, b, a, ab);
    }
    void SetObjetoResuelto(IDs id, bool res) override {
        if (res) g_.Anota(Id(id) + " solved");
        real_.SetObjetoResuelto(id, res);
    }
    void SetDialogo(IDs npc, int d, bool persistir) override {
        g_.Anota(Id(npc) + " now opens conv " + std::to_string(d));
        real_.SetDialogo(npc, d, persistir);
    }
    void CambiaNombreObjeto(IDs id, int t) override {
        g_.Anota("renames " + Id(id) + " (text " + std::to_string(t) + ")");
        real_.CambiaNombreObjeto(id, t);
    }
    void CambiaDescripcionObj(IDs id, int t) override {
        g_.Anota("new look of " + Id(id) + " (text " + std::to_string(t) + ")");
        real_.CambiaDescripcionObj(id, t);
    }
    void MuestraMarcaObj(const ObjetoPtr& o, bool m) override { real_.MuestraMarcaObj(o, m); }
    const std::vector<ObjetoPtr>& Lista() const override { return real_.Lista(); }

  private:
    ObjetosEscenario& real_;
    Grabacion& g_;
};

// Answers whether an item is held as the run asks: none, all, or only one.
class InventarioGrabado final : public NuevoInventario {
  public:
    InventarioGrabado(NuevoInventario& real, Grabacion& g) : real_(real), g_(g) {}
    enum class Modo { Nada, Todo, SoloUno } modo = Modo::Nada;
    IDs elegido{};

    void New() override { real_.New(); }
    void SetVisible(bool v) override { real_.SetVisible(v); }
    void HabilitaTouch(bool h) override { real_.HabilitaTouch(h); }
    bool AddObjeto(const ObjetoEscenario& o, bool m) override {
        if (o.ID) g_.Anota("gives " + Id(*o.ID));
        return real_.AddObjeto(o, m);
    }
    void CreaObjeto(IDs id, const std::string& img, int nombre, std::vector<IDs> comb,
                    std::vector<int> acciones, int texto, std::optional<SegundaAccion> segunda) override {
        g_.Anota("gives " + Id(id));
        real_.CreaObjeto(id, img, nombre, std::move(comb), std::move(acciones), texto, std::move(segunda));
    }
    bool ExisteObjetoInventario(IDs id) const override {
        if (std::find(g_.objetosPreguntados.begin(), g_.objetosPreguntados.end(), id) ==
            g_.objetosPreguntados.end())
            g_.objetosPreguntados.push_back(id);
        switch (modo) {
            case Modo::Todo:
                return true;
            case Modo::SoloUno:
                return id == elegido;
            case Modo::Nada:
                break;
        }
        return false;
    }
    void EliminaObjeto(IDs id) override {
        g_.Anota("takes " + Id(id));
        real_.EliminaObjeto(id);
    }
    void EliminaAllObjetos() override {
        g_.Anota("empties the inventory");
        real_.EliminaAllObjetos();
    }
    int GetNumeroDeObjetos() const override { return real_.GetNumeroDeObjetos(); }
    void MuestraInventario(bool a) override { real_.MuestraInventario(a); }
    bool IsInventarioAbierto() const override { return real_.IsInventarioAbierto(); }
    bool isTocandoInventario(float x, float y) const override { return real_.isTocandoInventario(x, y); }

  private:
    NuevoInventario& real_;
    Grabacion& g_;
};

class DialogosGrabados final : public Dialogos {
  public:
    explicit DialogosGrabados(Grabacion& g) : g_(g) {}
    void UpdateTiempoPalabra(int) override {}
    void CreaBocadillo(const std::optional<std::string>&, float, float, float, float, bool, bool) override {}
    void onScrollBocadillo(const AnclaPJ&) override {}
    void MuestraPreguntas(int id, bool, Orientacion, const AnclaPJ&, bool, bool) override {
        g_.Anota("starts conv " + std::to_string(id));
    }
    bool ExisteDialogo() const override { return false; }
    bool IsPreguntasMostrandose() const override { return false; }
    void BorraPreguntas(bool terminar) override {
        if (terminar) g_.Anota("closes the talk");
    }
    void SetBloqueoPregunta(int d, int q, bool b) override { g_.bloqueos.emplace_back(d, q, b); }
    void CancelaDialogoActual() override { g_.Anota("ends the talk"); }

  private:
    Grabacion& g_;
};

class ComicGrabado final : public Comic {
  public:
    explicit ComicGrabado(Grabacion& g) : g_(g) {}
    void UpdateTiempoPalabra(int) override {}
    void New(std::optional<int> id, std::optional<OpcionesMusica>, std::function<void()> fin) override {
        g_.Anota("comic " + std::to_string(id.value_or(0)));
        if (fin) g_.finalesComic.push_back(std::move(fin));
    }
    void Destroy() override {}
    bool IsComicAbierto() const override { return false; }
    bool IsBotonPrevVisible() const override { return false; }
    bool CambiaVinyeta(int) override { return false; }

  private:
    Grabacion& g_;
};

class GuionesGrabados final : public CombinacionObjetos {
  public:
    explicit GuionesGrabados(Grabacion& g) : g_(g) {}
    void LanzaCombinacion(std::optional<int> n) override {
        g_.Anota("script " + std::to_string(n.value_or(0)));
    }

  private:
    Grabacion& g_;
};

class MovilGrabado final : public Movil {
  public:
    MovilGrabado(Movil& real, Grabacion& g) : real_(real), g_(g) {}
    void New() override {}
    Contacto CreaContacto(const std::string& n, IDs npc, int d, bool b,
                          std::optional<std::string> t) override {
        g_.Anota("phone contact " + n + " (conv " + std::to_string(d) + (b ? ", locked)" : ")"));
        return real_.CreaContacto(n, npc, d, b, std::move(t));
    }
    std::optional<Contacto> BloqueaContacto(IDs npc, bool b, std::optional<std::string> t) override {
        g_.Anota(std::string(b ? "locks" : "unlocks") + " phone contact " + Id(npc));
        return real_.BloqueaContacto(npc, b, std::move(t));
    }
    std::optional<Contacto> SetDialogo(IDs npc, int d) override {
        g_.Anota("phone: " + Id(npc) + " now answers with conv " + std::to_string(d));
        return real_.SetDialogo(npc, d);
    }
    void LoadAllContactos(std::vector<Contacto> l) override { real_.LoadAllContactos(std::move(l)); }
    void NewLlamada(int, std::optional<int> d) override {
        g_.Anota("phone call" + (d ? " (conv " + std::to_string(*d) + ")" : std::string()));
    }
    void Destroy() override {}
    void PreDestroy() override {}
    bool IsAbierto() const override { return false; }
    bool IsEnAnim() const override { return false; }
    void SetIgnoraListeners(bool) override {}

  private:
    Movil& real_;
    Grabacion& g_;
};

class MapaGrabado final : public Mapa {
  public:
    explicit MapaGrabado(Grabacion& g) : g_(g) {}
    void New() override { g_.Anota("metro map"); }

  private:
    Grabacion& g_;
};

class VentanasGrabadas final : public MenuSecundario {
  public:
    explicit VentanasGrabadas(Grabacion& g) : g_(g) {}
    void NewBotonPausa() override {}
    void OcultaBotonPausa() override {}
    void VentanaConfirmar(bool, std::shared_ptr<plat::Node>, bool, bool) override {}
    void CreaOpciones(bool) override {}
    void MuestraCreditos() override { g_.Anota("credits"); }
    void MuestraTutorial(std::vector<int>) override { g_.Anota("tutorial page"); }
    void TutorialConObjetos(bool, bool) override { g_.Anota("tutorial page"); }
    bool IsAbierto() const override { return false; }
    void SetAlFrente() override {}
    bool IsBotonBackBloqueado() const override { return false; }
    bool ExisteBotonContinuar() const override { return false; }
    void PulsaBotonContinuar() override {}
    void PulsaBotonVolver() override {}

  private:
    Grabacion& g_;
};

class CreditosMudos final : public TextoCreditos {
  public:
    std::shared_ptr<plat::Group> GetTextoCreditos() override { return nullptr; }
    void IniciaCreditosAutomaticos() override {}
};

class MenuMudo final : public Menu {
  public:
    void CargarLogo() override {}
    void CargarMenu() override {}
    bool ExisteMenuPrincipal() const override { return false; }
    bool IsMenuTouchHabilitado() const override { return false; }
    void PreDestroy(std::function<void()> despues, bool, bool) override {
        if (despues) despues();
    }
    std::shared_ptr<plat::Node> fondo() const override { return nullptr; }
};

// --- The headless game the reactions run in --------------------------------------------------

constexpr const char* kEscena = "Habitacion";
// Long enough for the slowest scripted pacing (a 9000 ms timer) and what follows it.
constexpr double kDejaCorrerMs = 10000;

class Banco {
  public:
    explicit Banco(const std::string& recursos) {
        datos_ = std::filesystem::temp_directory_path() /
                 ("transcripcion-" + std::to_string(static_cast<long>(::getpid())));
        std::filesystem::create_directories(datos_);
        plat::HostOptions o;
        o.headless = true;
        o.silent = true;
        o.seed = 7;
        o.language = "en";
        o.dataFolder = datos_.string();
        o.resourceFolder = recursos;
        h_ = plat::newHost(o);
        j_ = std::make_unique<Juego>(h_->platform());
        h_->advance(7100);
        if (j_->menu().ExisteMenuPrincipal()) j_->menu().PreDestroy(nullptr, false, false);
        j_->motor().CambiarNivel(kEscena);
        h_->advance(200);
        auto& s = j_->verbos().enlaces().servicios;
        antes_ = s;
        objetos_ = std::make_unique<ObjetosGrabados>(*s.objetos, g_);
        inventario_ = std::make_unique<InventarioGrabado>(*s.inventario, g_);
        movil_ = std::make_unique<MovilGrabado>(*s.movil, g_);
        s.objetos = objetos_.get();
        s.inventario = inventario_.get();
        s.dialogos = &dialogos_;
        s.comic = &comic_;
        s.combinaciones = &guiones_;
        s.movil = movil_.get();
        s.mapa = &mapa_;
        s.menuSecundario = &ventanas_;
        s.creditos = &creditos_;
        s.menu = &menu_;
        for (int i = 1; i <= NUM_IDS; ++i)
            if (NombreID(static_cast<IDs>(i)).starts_with("EVENTO_")) eventos_.push_back(static_cast<IDs>(i));
    }
    ~Banco() {
        j_->verbos().enlaces().servicios = antes_;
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
        Efectos pronto, tarde;
        std::optional<int> devuelto;
    };
    Resultado Corre(const Reaccion& r) {
        Resultado res;
        res.devuelto = Pasada(r, false, res.pronto);
        Efectos todo;
        const auto devueltoTarde = Pasada(r, true, todo);
        for (const auto& e : todo.lista)
            if (std::find(res.pronto.lista.begin(), res.pronto.lista.end(), e) == res.pronto.lista.end())
                res.tarde.Anota(e);
        if (!res.devuelto) res.devuelto = devueltoTarde;
        return res;
    }

    // Which questions of conversation idDiag the start script unlocks, and on what: an event's
    // or a held item's name, "always", or "later" when no single one does it.
    std::map<int, std::string> Desbloqueos(const Reaccion& inicio, int idDiag) {
        std::map<int, std::string> out;
        auto desbloqueadas = [&](bool todo, std::optional<IDs> evento, std::optional<IDs> objeto,
                                 bool todosObjetos = false) {
            PonEventos(todo);
            if (evento) v().SetEvento(*evento, true);
            inventario_->modo = todo || todosObjetos ? InventarioGrabado::Modo::Todo
                                                     : (objeto ? InventarioGrabado::Modo::SoloUno
                                                               : InventarioGrabado::Modo::Nada);
            if (objeto) inventario_->elegido = *objeto;
            Efectos basura;
            g_ = Grabacion{.e = &basura};
            inicio(v());
            g_.finalesComic.clear();
            std::set<int> s;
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
        const auto preguntados = g_.objetosPreguntados;
        for (int q : nunca) out[q] = "always";
        const auto todo = desbloqueadas(true, std::nullopt, std::nullopt);
        const auto preguntadosTodo = g_.objetosPreguntados;
        std::set<int> faltan;
        for (int q : todo)
            if (!nunca.contains(q)) faltan.insert(q);
        if (faltan.empty()) return out;
        std::map<int, std::vector<std::string>> causas;
        for (IDs e : eventos_)
            for (int q : desbloqueadas(false, e, std::nullopt))
                if (faltan.contains(q)) causas[q].push_back(Id(e));
        std::vector<IDs> objetos = preguntados;
        for (IDs o : preguntadosTodo)
            if (std::find(objetos.begin(), objetos.end(), o) == objetos.end()) objetos.push_back(o);
        for (IDs o : objetos)
            for (int q : desbloqueadas(false, std::nullopt, o))
                if (faltan.contains(q)) causas[q].push_back("holding " + Id(o));
        // No one thing does it: perhaps the items asked about, held together.
        if (std::any_of(faltan.begin(), faltan.end(), [&](int q) { return causas[q].empty(); }) &&
            !objetos.empty()) {
            std::vector<std::string> nombres;
            for (IDs o : objetos) nombres.push_back(Id(o));
            for (int q : desbloqueadas(false, std::nullopt, std::nullopt, true))
                if (faltan.contains(q) && causas[q].empty())
                    causas[q].push_back("with the items it asks about held: " + Une(nombres, ", "));
        }
        for (int q : faltan) out[q] = causas[q].empty() ? "later in the story" : Une(causas[q], " or ");
        PonEventos(false);
        return out;
    }

  private:
    void PonEventos(bool valor) {
        for (IDs e : eventos_) {
            v().SetEvento(e, valor);
            v().SetEvento(e, valor, true);
        }
    }

    std::optional<int> Pasada(const Reaccion& r, bool todo, Efectos& e) {
        if (j_->motor().GetNombreEscenarioActual() != kEscena) {
            j_->motor().CambiarNivel(kEscena);
            h_->advance(200);
        }
        PonEventos(todo);
        inventario_->modo = todo ? InventarioGrabado::Modo::Todo : InventarioGrabado::Modo::Nada;
        j_->estado().BorraCombCargaEscenario();
        g_ = Grabacion{.e = &e};
        const auto contactos = j_->estado().GetContactos();
        const auto devuelto = r(v());
        for (std::size_t i = 0; i < g_.finalesComic.size(); ++i) {
            auto fin = g_.finalesComic[i];
            fin();
        }
        g_.finalesComic.clear();
        std::set<std::string> escenas;
        for (double t = 0; t < kDejaCorrerMs; t += 250) {
            h_->advance(250);
            const auto& actual = j_->motor().GetNombreEscenarioActual();
            if (actual != kEscena && escenas.insert(actual).second) e.Anota("goes to " + actual);
        }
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
        if (!todo)
            for (IDs ev : eventos_)
                if (v().GetEstadoEvento(ev)) e.Anota("sets " + Id(ev));
        g_.e = nullptr;
        return devuelto;
    }

    std::filesystem::path datos_;
    std::unique_ptr<plat::Host> h_;
    std::unique_ptr<Juego> j_;
    Servicios antes_;
    Grabacion g_;
    std::vector<IDs> eventos_;
    std::unique_ptr<ObjetosGrabados> objetos_;
    std::unique_ptr<InventarioGrabado> inventario_;
    std::unique_ptr<MovilGrabado> movil_;
    DialogosGrabados dialogos_{g_};
    ComicGrabado comic_{g_};
    GuionesGrabados guiones_{g_};
    MapaGrabado mapa_{g_};
    VentanasGrabadas ventanas_{g_};
    CreditosMudos creditos_;
    MenuMudo menu_;
};

// --- The transcript --------------------------------------------------------------------------

class Transcripcion {
  public:
    Transcripcion(const TextosDialogos& textos, Idioma idm, Banco* banco)
        : textos_(textos), idm_(idm), banco_(banco) {}

    void Imprime(int id, const Dialogo& d, std::ostream& o) {
        o << "==================================================================\n";
        // Who takes part: the hero, the portraits the conversation loads, then anyone else who
        // speaks in it (a portrait left up by the conversation before).
        std::vector<NPC> npcs{NPC::X};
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

        if (!d.pregunta) {
            o << "\n  -- no questions: the lines play and the talk ends --\n";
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
            if (p.goto_) {
                o << "      -> conv " << *p.goto_ << " (the answer is not played)\n";
                continue;
            }
            const bool hay = i < d.respuesta.size() && !d.respuesta[i].frase.empty();
            if (!hay) o << "      (no answer)\n";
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
                if (i + 1 < r.frase.size())
                    o << sangria << "!! " << r.frase.size() - i - 1 << " more lines never play\n";
                return true;
            }
        }
        return false;
    }

    std::string Texto(std::optional<int> id, bool propio) const {
        const auto t = propio ? textos_.GetTexto(id, idm_) : textos_.GetTextoFrase(id, idm_);
        const std::string n = id ? "{" + std::to_string(*id) + "} " : "";
        if (!t) return n + "!! NO TEXT";
        if (!propio && !textos_.GetTexto(id, idm_)) return n + "!! (fallback) \"" + *t + "\"";
        return n + "\"" + *t + "\"";
    }

    // ": effect, effect; later: effect" for a reaction, run in the headless game.
    std::string Efecto(const Reaccion& r) {
        if (!banco_) return ": reaction";
        const auto res = banco_->Corre(r);
        std::vector<std::string> partes = res.pronto.lista;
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

int Principal(int argc, char** argv) {
    Idioma idm = Idioma::EN;
    std::string carpeta = std::string(AVENTURA_SOURCE_DIR) + "/assets/Textos/";
    bool efectos = true;
    std::vector<int> ids;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--lang" && i + 1 < argc) {
            std::string c = argv[++i];
            const auto x = IdiomaDesdeCodigo(c);
            if (!x) return Uso();
            idm = *x;
        } else if (a == "--textos" && i + 1 < argc) {
            carpeta = argv[++i];
            if (!carpeta.ends_with('/')) carpeta += '/';
        } else if (a == "--sin-efectos") {
            efectos = false;
        } else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos) {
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
    for (const auto& l : log.Lineas())
        if (l.find("ERROR") != std::string::npos) std::cerr << l << "\n";
    const TablaDialogos tabla = ConstruyeDialogos();
    std::unique_ptr<Banco> banco;
    if (efectos) {
        // The game's start-up writes its notices to the console: keep them out of the transcript.
        std::fflush(stdout);
        const int salida = ::dup(STDOUT_FILENO);
        const int nada = ::open("/dev/null", O_WRONLY);
        if (nada >= 0) ::dup2(nada, STDOUT_FILENO);
        banco = std::make_unique<Banco>(std::string(AVENTURA_BUILD_DIR) + "/assets/");
        std::fflush(stdout);
        if (salida >= 0) ::dup2(salida, STDOUT_FILENO);
        if (nada >= 0) ::close(nada);
        if (salida >= 0) ::close(salida);
    }

    Transcripcion t(textos, idm, banco.get());
    for (int n : ids) {
        const Dialogo* d = tabla.Busca(n);
        if (!d) {
            std::cout << "==================================================================\n"
                      << "CONVERSATION " << n << "  —  not defined\n\n";
            continue;
        }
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
