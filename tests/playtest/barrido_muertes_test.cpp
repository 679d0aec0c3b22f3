// Kills the game again and again along the walkthrough and checks that nothing is ever lost
// but the moment it died in.
//
// The walkthrough is cut into moments: each ends with a move after which the playtester stops
// because the game wants a decision (the moves marked "now" and the checks join the next one).
// While a moment is played, the save folder is copied as a death would leave it (the file and
// its journal, exactly as they are on disk) right after every commit and at a few frames drawn
// at random. A fresh game is then started on each copy, in its own folder and with nothing of
// the dead one: it must read back exactly the save from before the moment or from after it
// (the node the hero stands on aside), Continue must lead to a scene that takes taps, and
// replaying the moment must give the save from after it. The walkthrough then goes on in the
// game that was brought back, so every later moment is played by a game reloaded from its file.
//
// KILLS_ALL=1 kills inside every moment instead of a seeded sample; KILLS_TO_END=1 also plays
// every revived game on to the credits; KILLS_SEED=n draws another sample.
//
// A second test kills the headless playtester process itself with SIGKILL at random instants
// of the walkthrough (KILL9_COUNT=n of them, KILL9_SEED=n): the file it leaves must pass
// SQLite's integrity check, and Continue (or, with no game saved yet, a new game) must work.
//
// Two more make save writes fail along the walkthrough: in a moment drawn in each stretch of
// moments (every one with WRITES_ALL=1) the first, the last or a write drawn between fails; and
// in a few early moments every write fails in turn, each in a game of its own (WRITES_TURN=n
// moments). The player must be told on standard error, the file must keep the game as of some
// moment, play must go on, and the next moment's commit must bring the file to exactly what a
// run without any failure holds after that next moment.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/ids.h"
#include "probador.h"

namespace {

namespace fs = std::filesystem;
using playtest::Movimiento;
using playtest::Probador;
using playtest::Tipo;

constexpr const char* kTablas[] = {"Idioma",
                                   "ObjEscenario",
                                   "ObjInfoEscenario",
                                   "PosPjEscenario",
                                   "ObjInventario",
                                   "ObjInfoInventario",
                                   "CombObjInventario",
                                   "Contactos",
                                   "Eventos",
                                   "CombCargaEscenario",
                                   "Pistas",
                                   "TiempoTextos"};
// A moment in this many is killed in, unless every one is asked for.
constexpr int kUnoDeCada = 6;
// Frames drawn at random inside a killed moment, besides every commit.
constexpr int kAlAzar = 2;

long Entorno(const char* nombre, long defecto) {
    const char* v = std::getenv(nombre);
    return v && *v ? std::strtol(v, nullptr, 10) : defecto;
}

fs::path CarpetaNueva(const fs::path& base, const std::string& que) {
    for (int i = 0;; ++i) {
        auto p = base / (que + "-" + std::to_string(i));
        if (fs::create_directory(p)) return p;
    }
}

// The commit counter of the file's header: it moves on with every commit that reaches the file.
std::uint32_t Contador(const fs::path& carpeta) {
    std::ifstream f(carpeta / "data.db", std::ios::binary);
    unsigned char h[28] = {};
    if (!f.read(reinterpret_cast<char*>(h), sizeof h)) return 0;
    return (std::uint32_t{h[24]} << 24) | (std::uint32_t{h[25]} << 16) | (std::uint32_t{h[26]} << 8) | h[27];
}

// What a death leaves: the save and its journal as they are on disk at this instant.
void CopiaComoMuerte(const fs::path& de, const fs::path& a) {
    fs::create_directories(a);
    for (const char* n : {"data.db", "data.db-journal"}) {
        std::error_code ec;
        fs::remove(a / n, ec);
        if (fs::exists(de / n)) fs::copy_file(de / n, a / n);
    }
}

// Every row of every table, in stored order. Of a position only the scene and whether it is
// current count, in the order of the scene names: where the hero stands depends on where a
// replay happened to walk him, and Continue saves the current scene's row anew.
std::string Estado(const fs::path& carpeta) {
    sqlite3* db = nullptr;
    std::string v;
    // A journal left by a death is rolled back by this open, as the game's own open would.
    if (sqlite3_open_v2((carpeta / "data.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "<no save>";
    }
    for (const char* t : kTablas) {
        const bool posicion = std::string(t) == "PosPjEscenario";
        const std::string sql =
            posicion ? "SELECT nombreEscenario, actual FROM PosPjEscenario ORDER BY nombreEscenario"
                     : std::string("SELECT * FROM ") + t + " ORDER BY rowid";
        v += std::string(t) + ":";
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
            v += " <none>\n";
            sqlite3_finalize(s);
            continue;
        }
        while (sqlite3_step(s) == SQLITE_ROW) {
            v += " [";
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                const auto* t2 = sqlite3_column_text(s, i);
                v += (i ? "|" : "") + std::string(t2 ? reinterpret_cast<const char*>(t2) : "null");
            }
            v += "]";
        }
        sqlite3_finalize(s);
        v += "\n";
    }
    sqlite3_close(db);
    return v;
}

bool HayPartida(const std::string& estado) {
    return estado.find("PosPjEscenario: [") != std::string::npos;
}

struct Momento {
    std::size_t desde = 0, hasta = 0;  // moves [desde, hasta)
};

std::vector<Momento> CortaEnMomentos(const std::vector<Movimiento>& ms) {
    std::vector<Momento> r;
    Momento m;
    for (std::size_t i = 0; i < ms.size(); ++i) {
        const bool comprueba = ms[i].tipo >= Tipo::EsperaEscena || ms[i].tipo == Tipo::Foto;
        if (!ms[i].ahora && !comprueba) {
            m.hasta = i + 1;
            r.push_back(m);
            m.desde = i + 1;
        }
    }
    if (m.desde < ms.size()) r.push_back({m.desde, ms.size()});
    return r;
}

std::string Linea(const std::vector<Movimiento>& ms, const Momento& m) {
    const auto& ultimo = ms[m.hasta - 1];
    return ultimo.archivo + ":" + std::to_string(ultimo.linea) + " (" + ultimo.texto + ")";
}

// Where a commit fell.
struct Muerte {
    fs::path carpeta;
    std::string cuando;
};

class Barrido {
  public:
    Barrido(std::vector<Movimiento> ms, fs::path base)
        : ms_(std::move(ms)), momentos_(CortaEnMomentos(ms_)), base_(std::move(base)) {}

    // A game started on a save folder, as after a death: it waits for the main menu.
    std::unique_ptr<Probador> Arranca(const fs::path& carpeta) {
        playtest::Ajustes a;
        a.carpetaDatos = carpeta.string();
        a.recursos = std::string(AVENTURA_BUILD_DIR) + "/assets/";
        auto p = std::make_unique<Probador>(a);
        if (!p->Inicia()) ADD_FAILURE() << "the start after a death: " << p->Fallo();
        return p;
    }

    // Plays a moment. Played again after a death, a question that the save already marks as
    // asked is gone from the list, and someone the save has sent away is gone from the scene,
    // with the questions he would have been asked; a player passes over them, and so does the
    // replay.
    bool JuegaMomento(Probador& p, const Momento& m, const std::string& quien, bool otraVez = false) {
        for (std::size_t i = m.desde; i < m.hasta; ++i) {
            if (otraVez && ms_[i].tipo == Tipo::Preguntar && !Ofrecida(p, ms_[i].n)) continue;
            if (otraVez && ms_[i].tipo == Tipo::Hablar && !Presente(p, ms_[i].a)) continue;
            if (!p.Uno(ms_[i])) {
                ADD_FAILURE() << quien << ": " << p.Fallo();
                return false;
            }
        }
        return true;
    }

    static bool Ofrecida(Probador& p, int n) {
        auto& d = p.juego().dialogos();
        if (!d.IsPreguntasMostrandose()) return false;
        const auto& items = d.lista().Items();
        return std::any_of(items.begin(), items.end(), [&](const auto& i) { return i.indice == n; });
    }

    static bool Presente(Probador& p, const std::string& nombre) {
        const auto id = aventura::IDPorNombre(nombre);
        if (!id) return true;
        const auto& lista = p.juego().objetos().Lista();
        return std::any_of(lista.begin(), lista.end(),
                           [&](const auto& o) { return o->ID == id && !o->bloqueado; });
    }

    // Where the walkthrough stopped between two moments: the save there, and what the game
    // showed. A question list or the metro map lives only as long as the process: a revived game
    // stands in the scene and opens it again with the moment that opened it.
    struct Parada {
        std::string estado;
        enum class Que { Menu, Escena, Encima } que = Que::Menu;
        std::string escena;          // the scene it stood in
        std::size_t apertura = 0;    // with Encima: the moment that opened the question list or map
        bool mapa = false;           // with Encima: the map, not a question list
        int conversacion = 0;        // with Encima: the conversation whose list it showed
        std::string escenaApertura;  // with Encima: the scene the opening moment started in
        // Temporary events (the scene's own, forgotten by a death) were set from this moment on:
        // a revived game plays again from there to set them again, as a player would.
        std::optional<std::size_t> temporal;
    };

    static bool HayTemporales(Probador& p) {
        for (int i = 0; i < aventura::NUM_IDS; ++i)
            if (p.juego().estado().GetEstadoEvento(static_cast<aventura::IDs>(i), false, true)) return true;
        return false;
    }

    // The revived game already shows the question list it stood in: Continue built the scene,
    // whose pending script opened it again.
    static bool YaAbierta(Probador& p, const Parada& parada) {
        auto& d = p.juego().dialogos();
        return !parada.mapa && d.IsPreguntasMostrandose() && d.IDdiagActual() == parada.conversacion;
    }

    // Someone in the current scene whose talk opens that conversation.
    static std::optional<aventura::IDs> QuienHabla(Probador& p, int conversacion) {
        for (const auto& o : p.juego().objetos().Lista()) {
            if (!o->ID || o->bloqueado) continue;
            const auto* e = o->Entrada(aventura::INF_OBJ::HABLAR);
            if (e && !e->bloqueado && e->IDdiag == conversacion) return o->ID;
        }
        return std::nullopt;
    }

    static Parada::Que QueMuestra(Probador& p) {
        auto& j = p.juego();
        if (j.menu().ExisteMenuPrincipal()) return Parada::Que::Menu;
        if (j.dialogos().IsPreguntasMostrandose() || j.mapa().Abierto()) return Parada::Que::Encima;
        return Parada::Que::Escena;
    }

    enum class Reapertura { Hecha, Fallida, Cerrada };

    // Opens again the question list or the map a revived game stood in, as a player would: with
    // the moment that opened it; but when the item dropped there is spent, the player talks to
    // the one it was given to, or uses the thing that took it. A list opened by a moment that
    // led into another scene is opened by talking to its owner there; with nobody there to
    // open it (a scene's welcome, which the game closes by itself when Continue rebuilds the
    // scene), it is closed for good.
    Reapertura Reabre(Probador& p, const Parada& parada, const std::string& donde) {
        if (YaAbierta(p, parada)) return Reapertura::Hecha;
        if (!parada.mapa && p.juego().motor().GetNombreEscenarioActual() != parada.escenaApertura) {
            const auto quien = QuienHabla(p, parada.conversacion);
            if (!quien) return Reapertura::Cerrada;
            Movimiento mv{
                .tipo = Tipo::Hablar,
                .a = std::string(aventura::NombreID(*quien)),
                .archivo = "(revived)",
                .texto = "talk " + std::string(aventura::NombreID(*quien)) + " (again, after a death)"};
            if (!p.Uno(mv)) {
                ADD_FAILURE() << donde << ", opening again what it showed: " << p.Fallo();
                return Reapertura::Fallida;
            }
            ++porCharla_;
            return Reapertura::Hecha;
        }
        const Momento& m = momentos_[parada.apertura];
        for (std::size_t i = m.desde; i < m.hasta; ++i) {
            Movimiento mv = ms_[i];
            const auto item = aventura::IDPorNombre(mv.a);
            if (i + 1 == m.hasta && mv.tipo == Tipo::Soltar &&
                !(item && p.juego().inventario().ExisteObjetoInventario(*item))) {
                mv.tipo = parada.mapa ? Tipo::Usar : Tipo::Hablar;
                mv.a = mv.b;
                mv.texto = (parada.mapa ? "use " : "talk ") + mv.a + " (again, after a death)";
            }
            if (!p.Uno(mv)) {
                ADD_FAILURE() << donde << ", opening again what it showed: " << p.Fallo();
                return Reapertura::Fallida;
            }
        }
        return Reapertura::Hecha;
    }

    // Brings a game back from a death inside moment n and plays on from the lost moment.
    // Answers the revived game, standing where the walkthrough stood after the moment.
    std::unique_ptr<Probador> Revive(const Muerte& muerte, std::size_t n, const Parada& antes,
                                     const Parada& despues, bool hastaElFinal) {
        aplazado_ = false;
        const Momento& m = momentos_[n];
        const std::string donde = "death " + muerte.cuando + " in the moment ending at " + Linea(ms_, m);
        // The state a death leaves, read from a copy so the game gets the file as it was.
        const fs::path lectura = CarpetaNueva(base_, "lectura");
        CopiaComoMuerte(muerte.carpeta, lectura);
        const std::string leido = Estado(lectura);
        fs::remove_all(lectura);
        const bool perdido = leido == antes.estado;
        if (!perdido && leido != despues.estado) {
            ADD_FAILURE() << donde
                          << ": the save is neither the one from before the moment nor the one after it\n"
                          << "before:\n"
                          << antes.estado << "after:\n"
                          << despues.estado << "found:\n"
                          << leido;
            return nullptr;
        }
        auto p = Arranca(muerte.carpeta);
        // The menu offers Continue when the store, having read the file, holds a game.
        if (HayPartida(leido) == p->juego().estado().IsPrimeraVezJuego()) {
            ADD_FAILURE() << donde << ": Continue " << (HayPartida(leido) ? "missing" : "offered") << " for "
                          << (HayPartida(leido) ? "a saved game" : "a save without a game");
            return nullptr;
        }
        const Parada& donde_ = perdido ? antes : despues;
        if (donde_.que != Parada::Que::Menu && HayPartida(leido)) {
            Movimiento continuar{.tipo = Tipo::Continuar, .archivo = "(revived)", .texto = "continue"};
            if (!p->Uno(continuar)) {
                ADD_FAILURE() << donde << ": Continue did not reach a scene that takes taps: " << p->Fallo();
                return nullptr;
            }
        }
        // The lost moment is played again; a question list or the map it stood in is opened
        // again from the moment that opened it, and what was asked there is asked again. The
        // scene's temporary events are played again from the moment that first set them.
        std::size_t desde = perdido ? n : n + 1;
        if (donde_.temporal) {
            desde = *donde_.temporal;
            ++temporales_;
        } else if (donde_.que == Parada::Que::Encima) {
            switch (Reabre(*p, donde_, donde)) {
                case Reapertura::Fallida:
                    return nullptr;
                case Reapertura::Hecha:
                    desde = donde_.apertura + 1;
                    break;
                case Reapertura::Cerrada:
                    // What was to be asked in it is gone with it: the revived game stands where
                    // a player who left the list stands, and its save must be the walkthrough's
                    // once the walkthrough has left the list too.
                    if (despues.que == Parada::Que::Encima) {
                        aplazados_.push_back({std::move(p), donde, hastaElFinal});
                        aplazado_ = true;
                        return nullptr;
                    }
                    ++cerradas_;
                    desde = n + 1;
                    break;
            }
        }
        if (perdido && desde <= n) ++repetidos_;
        for (std::size_t k = desde; k <= n; ++k)
            if (!JuegaMomento(*p, momentos_[k], donde + ", replaying " + Linea(ms_, momentos_[k]),
                              k < n || !perdido))
                return nullptr;
        const std::string ahora = Estado(p->ajustes().carpetaDatos);
        if (ahora != despues.estado) {
            ADD_FAILURE() << donde << ": revived, the save differs from the walkthrough's\nexpected:\n"
                          << despues.estado << "found:\n"
                          << ahora;
            return nullptr;
        }
        if (hastaElFinal) {
            for (std::size_t k = n + 1; k < momentos_.size(); ++k)
                if (!JuegaMomento(*p, momentos_[k], donde + ", played on")) return nullptr;
            ++alFinal_;
        }
        return p;
    }

    void Corre(bool todos, bool hastaElFinal, std::uint32_t semilla) {
        std::mt19937 azar(semilla);
        auto cadena = Arranca(CarpetaNueva(base_, "partida"));
        // The walkthrough goes on in a game brought back from a death. Should it fail later, the
        // fault is told with the last death it came from, and a game that never died plays the
        // walkthrough up to there to go on with, so that a sweep lists every death that goes wrong.
        std::string revividoDe;
        Parada antes{.estado = Estado(cadena->ajustes().carpetaDatos), .que = QueMuestra(*cadena)};
        for (std::size_t n = 0; n < momentos_.size(); ++n) {
            const Momento& m = momentos_[n];
            const bool matar = todos || azar() % kUnoDeCada == 0;
            std::vector<Muerte> muertes;
            std::vector<fs::path> sorteo(kAlAzar);
            std::vector<long> sorteoFotograma(kAlAzar, -1);
            long fotograma = 0;
            for (;;) {
                const fs::path carpeta = cadena->ajustes().carpetaDatos;
                std::uint32_t contador = Contador(carpeta);
                muertes.clear();
                std::fill(sorteoFotograma.begin(), sorteoFotograma.end(), -1);
                fotograma = 0;
                if (matar) {
                    cadena->AlAvanzar([&, carpeta] {
                        ++fotograma;
                        if (const auto c = Contador(carpeta); c != contador) {
                            contador = c;
                            muertes.push_back(
                                {CarpetaNueva(base_, "muerte"), "after commit " + std::to_string(c)});
                            CopiaComoMuerte(carpeta, muertes.back().carpeta);
                        }
                        // Reservoir draws: each frame of the moment is as likely to be the one kept.
                        for (int k = 0; k < kAlAzar; ++k)
                            if (azar() % static_cast<std::uint32_t>(fotograma) == 0) {
                                if (sorteo[k].empty()) sorteo[k] = CarpetaNueva(base_, "muerte");
                                CopiaComoMuerte(carpeta, sorteo[k]);
                                sorteoFotograma[k] = fotograma;
                            }
                    });
                }
                const bool ok = JuegaMomento(
                    *cadena, m,
                    revividoDe.empty() ? "the walkthrough" : "the walkthrough after the " + revividoDe);
                cadena->AlAvanzar({});
                if (ok) break;
                ++fallidas_;
                if (revividoDe.empty()) return;
                revividoDe.clear();
                Descarta(cadena);
                cadena = Arranca(CarpetaNueva(base_, "partida"));
                for (std::size_t k = 0; k < n; ++k)
                    if (!JuegaMomento(*cadena, momentos_[k], "the walkthrough without deaths")) return;
                antes.estado = Estado(cadena->ajustes().carpetaDatos);
            }
            commits_ += static_cast<int>(muertes.size());
            const fs::path carpeta = cadena->ajustes().carpetaDatos;
            Parada despues{.estado = Estado(carpeta),
                           .que = QueMuestra(*cadena),
                           .escena = cadena->juego().motor().GetNombreEscenarioActual()};
            if (despues.que == Parada::Que::Encima) {
                const bool seguia = antes.que == Parada::Que::Encima;
                despues.apertura = seguia ? antes.apertura : n;
                despues.mapa = cadena->juego().mapa().Abierto();
                despues.conversacion = cadena->juego().dialogos().IDdiagActual().value_or(0);
                despues.escenaApertura = seguia ? antes.escenaApertura : antes.escena;
            }
            if (HayTemporales(*cadena))
                despues.temporal = antes.temporal && antes.escena == despues.escena ? antes.temporal
                                   : antes.que == Parada::Que::Encima               ? antes.apertura
                                                                                    : n;
            // Revived games that waited for the walkthrough to leave a question list.
            if (despues.que != Parada::Que::Encima) {
                for (auto& a : aplazados_) {
                    const std::string ahora = Estado(a.p->ajustes().carpetaDatos);
                    ++cerradas_;
                    if (ahora != despues.estado) {
                        ADD_FAILURE()
                            << a.donde << ": revived, the save differs from the walkthrough's once it "
                            << "left the question list at " << Linea(ms_, m) << "\nexpected:\n"
                            << despues.estado << "found:\n"
                            << ahora;
                        ++fallidas_;
                    } else if (a.hastaElFinal) {
                        bool ok = true;
                        for (std::size_t k = n + 1; ok && k < momentos_.size(); ++k)
                            ok = JuegaMomento(*a.p, momentos_[k], a.donde + ", played on");
                        ok ? ++alFinal_ : ++fallidas_;
                    }
                    Descarta(a.p);
                }
                aplazados_.clear();
            }
            for (int k = 0; k < kAlAzar; ++k)
                if (sorteoFotograma[k] >= 0)
                    muertes.push_back({sorteo[k], "at frame " + std::to_string(sorteoFotograma[k]) + " of " +
                                                      std::to_string(fotograma)});
            // The game that plays on to the end cannot carry the walkthrough: the last death is
            // brought back a second time for that.
            Muerte otra;
            if (hastaElFinal && !muertes.empty()) {
                otra = {CarpetaNueva(base_, "muerte"), muertes.back().cuando};
                CopiaComoMuerte(muertes.back().carpeta, otra.carpeta);
            }
            std::unique_ptr<Probador> revivido;
            for (const Muerte& muerte : muertes) {
                ++muertes_;
                Descarta(revivido);
                revivido = Revive(muerte, n, antes, despues, hastaElFinal);
                if (!revivido && !aplazado_) ++fallidas_;
            }
            if (!otra.carpeta.empty()) {
                Descarta(revivido);
                revivido = Revive(otra, n, antes, despues, false);
            }
            if (matar) ++momentosMatados_;
            if (revivido) {
                Descarta(cadena);
                cadena = std::move(revivido);
                revividoDe = "death " + muertes.back().cuando + " in the moment ending at " + Linea(ms_, m);
            }
            antes = despues;
        }
        Descarta(cadena);
        for (auto& a : aplazados_) {
            ADD_FAILURE() << a.donde << ": revived, the walkthrough never left the question list";
            ++fallidas_;
            Descarta(a.p);
        }
        aplazados_.clear();
        completo_ = true;
    }

    // Drops a game without a shut-down, and its save folder with it.
    static void Descarta(std::unique_ptr<Probador>& p) {
        if (!p) return;
        const fs::path carpeta = p->ajustes().carpetaDatos;
        p.reset();
        fs::remove_all(carpeta);
    }

    std::size_t Momentos() const { return momentos_.size(); }
    int momentosMatados_ = 0, muertes_ = 0, commits_ = 0, repetidos_ = 0, alFinal_ = 0, fallidas_ = 0;
    // Revived games that opened their question list by talking to its owner, found it closed for
    // good, or played again what set the scene's temporary events.
    int porCharla_ = 0, cerradas_ = 0, temporales_ = 0;
    bool completo_ = false;

  private:
    // A revived game whose question list closed for good, waiting for the walkthrough to leave it.
    struct Aplazado {
        std::unique_ptr<Probador> p;
        std::string donde;
        bool hastaElFinal = false;
    };
    std::vector<Aplazado> aplazados_;
    bool aplazado_ = false;  // the last Revive left its game waiting
    std::vector<Movimiento> ms_;
    std::vector<Momento> momentos_;
    fs::path base_;
};

TEST(Muertes, CadaMuerteDelRecorridoVuelveAlMomentoPerdidoYLlegaAlFinal) {
    const fs::path base = fs::temp_directory_path() / ("muertes-" + std::to_string(::getpid()));
    fs::create_directories(base);
    const bool todos = Entorno("KILLS_ALL", 0) != 0;
    const bool hastaElFinal = Entorno("KILLS_TO_END", 0) != 0;
    const auto semilla = static_cast<std::uint32_t>(Entorno("KILLS_SEED", 1));
    const auto inicio = std::chrono::steady_clock::now();
    Barrido b(playtest::LeeArchivo(std::string(AVENTURA_SOURCE_DIR) + "/tests/playtest/story.moves"), base);
    b.Corre(todos, hastaElFinal, semilla);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf(
        "%zu moments, %d killed in; %d deaths (%d right after a commit), %d replayed the lost moment, "
        "%d played on to the end, %d went wrong; %.1f s\n"
        "revived: %d opened their question list by talking, %d found it closed, %d played the scene's "
        "temporary events again\n",
        b.Momentos(), b.momentosMatados_, b.muertes_, b.commits_, b.repetidos_, b.alFinal_, b.fallidas_, s,
        b.porCharla_, b.cerradas_, b.temporales_);
    EXPECT_TRUE(b.completo_);
    EXPECT_EQ(b.fallidas_, 0);
    EXPECT_GT(b.muertes_, 0);
    EXPECT_GT(b.repetidos_, 0);
    fs::remove_all(base);
}

// The answer of PRAGMA integrity_check, and whether a game is saved.
std::pair<std::string, bool> Revisa(const fs::path& db) {
    sqlite3* c = nullptr;
    std::string r;
    bool partida = false;
    if (sqlite3_open_v2(db.c_str(), &c, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(c, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW) {
                const auto* t = sqlite3_column_text(s, 0);
                r += (r.empty() ? "" : "; ") + std::string(t ? reinterpret_cast<const char*>(t) : "");
            }
        sqlite3_finalize(s);
        if (sqlite3_prepare_v2(c, "SELECT count(*) FROM PosPjEscenario", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            partida = sqlite3_column_int(s, 0) > 0;
        sqlite3_finalize(s);
    } else {
        r = sqlite3_errmsg(c);
    }
    sqlite3_close(c);
    return {r, partida};
}

TEST(Muertes, UnKillMenosNueveDejaUnGuardadoSanoYContinuarFunciona) {
    const fs::path base = fs::temp_directory_path() / ("kill9-" + std::to_string(::getpid()));
    fs::create_directories(base);
    const std::string playtest = std::string(AVENTURA_BUILD_DIR) + "/playtest";
    const std::string historia = std::string(AVENTURA_SOURCE_DIR) + "/tests/playtest/story.moves";
    const long cuantas = Entorno("KILL9_COUNT", 6);
    std::mt19937 azar(static_cast<std::uint32_t>(Entorno("KILL9_SEED", 1)));
    // How long the whole walkthrough takes here: the deaths are spread over it.
    const auto t0 = std::chrono::steady_clock::now();
    {
        const fs::path d = base / "entera";
        ASSERT_EQ(
            std::system(("'" + playtest + "' '" + historia + "' --data '" + d.string() + "' >/dev/null 2>&1")
                            .c_str()),
            0);
    }
    const long totalMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    int conPartida = 0;
    for (long i = 0; i < cuantas; ++i) {
        const fs::path d = base / ("muerte-" + std::to_string(i));
        fs::create_directories(d);
        const long esperaMs = static_cast<long>(azar() % static_cast<std::uint32_t>(std::max(totalMs, 1L)));
        SCOPED_TRACE("SIGKILL after " + std::to_string(esperaMs) + " of " + std::to_string(totalMs) + " ms");
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const int nulo = ::open("/dev/null", O_WRONLY);
            ::dup2(nulo, 1);
            ::dup2(nulo, 2);
            ::execl(playtest.c_str(), playtest.c_str(), historia.c_str(), "--data", d.c_str(), nullptr);
            ::_exit(127);
        }
        ::usleep(static_cast<useconds_t>(esperaMs) * 1000);
        ::kill(pid, SIGKILL);
        int estado = 0;
        ::waitpid(pid, &estado, 0);
        if (!fs::exists(d / "data.db")) continue;  // died before the save was made: nothing to check
        const auto [integridad, partida] = Revisa(d / "data.db");
        EXPECT_EQ(integridad, "ok");
        conPartida += partida;
        const fs::path mov = d / "sigue.moves";
        std::ofstream(mov) << (partida ? "continue\n" : "new-game\n");
        EXPECT_EQ(std::system(("'" + playtest + "' '" + mov.string() + "' --data '" + d.string() +
                               "' >/dev/null 2>&1")
                                  .c_str()),
                  0)
            << (partida ? "Continue" : "a new game") << " after the death failed";
    }
    std::printf("%ld SIGKILLs over a %ld ms walkthrough, %d with a game saved\n", cuantas, totalMs,
                conPartida);
    fs::remove_all(base);
}

// A clean run's moments: how many writes each makes, the save after each of its commits and
// the save after it.
struct Referencia {
    std::string inicio;  // the save once the main menu stands
    std::vector<std::string> despues;
    std::vector<std::vector<std::string>> commits;
    std::vector<int> escrituras;
};

// Plays the walkthrough with save writes made to fail, in step with one clean run of it.
class FallosDeEscritura : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        base_ = new fs::path(fs::temp_directory_path() / ("escrituras-" + std::to_string(::getpid())));
        fs::create_directories(*base_);
        ms_ = new std::vector<Movimiento>(
            playtest::LeeArchivo(std::string(AVENTURA_SOURCE_DIR) + "/tests/playtest/story.moves"));
        momentos_ = new std::vector<Momento>(CortaEnMomentos(*ms_));
        ref_ = new Referencia(Limpia());
    }
    static void TearDownTestSuite() {
        fs::remove_all(*base_);
        delete ref_;
        delete momentos_;
        delete ms_;
        delete base_;
    }

    static playtest::Ajustes Ajustes(const fs::path& carpeta, std::function<bool(std::string_view)> fallo) {
        playtest::Ajustes a;
        a.carpetaDatos = carpeta.string();
        a.recursos = std::string(AVENTURA_BUILD_DIR) + "/assets/";
        a.provocaFalloGuardado = std::move(fallo);
        return a;
    }
    static bool Juega(Probador& p, std::size_t i) {
        const Momento& m = (*momentos_)[i];
        for (std::size_t k = m.desde; k < m.hasta; ++k)
            if (!p.Uno((*ms_)[k])) return false;
        return true;
    }
    static std::string Donde(std::size_t i) { return "the moment ending at " + Linea(*ms_, (*momentos_)[i]); }

    static Referencia Limpia() {
        Referencia ref;
        const fs::path carpeta = CarpetaNueva(*base_, "limpia");
        int* cuenta = nullptr;
        Probador p(Ajustes(carpeta, [&](std::string_view) {
            if (cuenta) ++*cuenta;
            return false;
        }));
        if (!p.Inicia()) ADD_FAILURE() << p.Fallo();
        ref.inicio = Estado(carpeta);
        ref.escrituras.assign(momentos_->size(), 0);
        ref.commits.resize(momentos_->size());
        std::uint32_t contador = Contador(carpeta);
        std::vector<std::string>* commits = nullptr;
        p.AlAvanzar([&] {
            if (!commits || Contador(carpeta) == contador) return;
            contador = Contador(carpeta);
            commits->push_back(Estado(carpeta));
        });
        for (std::size_t i = 0; i < momentos_->size(); ++i) {
            cuenta = &ref.escrituras[i];
            commits = &ref.commits[i];
            if (!Juega(p, i)) {
                ADD_FAILURE() << Donde(i) << ": " << p.Fallo();
                break;
            }
            cuenta = nullptr;
            commits = nullptr;
            ref.despues.push_back(Estado(carpeta));
        }
        return ref;
    }

    // Moments that write and are followed by one that writes too, which carries the lost writes
    // to the file.
    static std::vector<std::size_t> Candidatos() {
        std::vector<std::size_t> r;
        for (std::size_t i = 0; i + 1 < ref_->despues.size(); ++i)
            if (ref_->escrituras[i] > 0 && ref_->escrituras[i + 1] > 0) r.push_back(i);
        return r;
    }

    // After moment i played with a write failing: the player was told, and the file is the game
    // as of some moment: the one before, or, when the moment committed more than once, one of its
    // commits (a later one carries the lost writes). Answers whether it stayed as before.
    static bool Comprueba(std::size_t i, const fs::path& carpeta, const std::string& err) {
        const std::string ahora = Estado(carpeta);
        EXPECT_NE(err.find("ERROR: save " + (carpeta / "data.db").string() + ": "), std::string::npos) << err;
        const std::string& antes = i ? ref_->despues[i - 1] : ref_->inicio;
        const auto& c = ref_->commits[i];
        EXPECT_TRUE(ahora == antes || std::find(c.begin(), c.end(), ahora) != c.end())
            << "the save is the game as of no moment:\n"
            << ahora;
        return ahora == antes;
    }

    static fs::path* base_;
    static std::vector<Movimiento>* ms_;
    static std::vector<Momento>* momentos_;
    static Referencia* ref_;
};

fs::path* FallosDeEscritura::base_ = nullptr;
std::vector<Movimiento>* FallosDeEscritura::ms_ = nullptr;
std::vector<Momento>* FallosDeEscritura::momentos_ = nullptr;
Referencia* FallosDeEscritura::ref_ = nullptr;

// One write fails in a moment drawn in every stretch of six (every other moment with
// WRITES_ALL=1), along one walkthrough: the next moment's commit must bring the file to exactly
// the clean run's.
TEST_F(FallosDeEscritura, UnaEscrituraFallidaSeAvisaYElMomentoLlegaConElSiguiente) {
    ASSERT_EQ(ref_->despues.size(), momentos_->size());
    std::set<std::size_t> fallan;
    {
        const auto escriben = Candidatos();
        std::mt19937 azar(static_cast<std::uint32_t>(Entorno("KILLS_SEED", 1)));
        const std::size_t tramo = Entorno("WRITES_ALL", 0) != 0 ? 1 : kUnoDeCada;
        for (std::size_t t = 0; t < escriben.size(); t += tramo) {
            const std::size_t i = escriben[t + azar() % std::min(tramo, escriben.size() - t)];
            if (i == 0 || !fallan.contains(i - 1)) fallan.insert(i);
        }
    }
    const fs::path carpeta = CarpetaNueva(*base_, "fallos");
    int escrita = 0, falla = 0;  // writes of the moment so far; the one that fails (0: none)
    Probador p(Ajustes(carpeta, [&](std::string_view) { return falla && ++escrita == falla; }));
    ASSERT_TRUE(p.Inicia()) << p.Fallo();
    std::mt19937 azar(static_cast<std::uint32_t>(Entorno("KILLS_SEED", 1)));
    int quedoAntes = 0;
    for (std::size_t i = 0; i < momentos_->size(); ++i) {
        const bool aqui = fallan.contains(i);
        escrita = 0;
        if (aqui) {
            // The first write, the last, or one drawn between.
            const int n = ref_->escrituras[i];
            const int cual = static_cast<int>(azar() % 3);
            falla = cual == 0 ? 1 : cual == 1 ? n : 1 + static_cast<int>(azar() % static_cast<unsigned>(n));
            testing::internal::CaptureStderr();
        }
        const bool bien = Juega(p, i);
        const std::string err = aqui ? testing::internal::GetCapturedStderr() : std::string();
        const int fallida = falla;
        falla = 0;
        ASSERT_TRUE(bien) << Donde(i) << ": " << p.Fallo();
        if (aqui) {
            SCOPED_TRACE(Donde(i) + ", write " + std::to_string(fallida) + " of " +
                         std::to_string(ref_->escrituras[i]) + " failing");
            quedoAntes += Comprueba(i, carpeta, err);
        } else {
            EXPECT_EQ(Estado(carpeta), ref_->despues[i]) << Donde(i);
        }
        if (::testing::Test::HasFailure()) break;
    }
    std::printf("%zu of %zu moments had a failed write; %d of them left the save as it was before\n",
                fallan.size(), momentos_->size(), quedoAntes);
    EXPECT_GT(fallan.size(), 20u);
    EXPECT_GT(quedoAntes, 0);
}

// Every write of a moment fails in turn, each in a game of its own played up to that moment:
// of WRITES_TURN moments (3 by default) drawn from the first eighty, each failure must be told,
// leave the file wholly as before or as one of the moment's commits, and the next moment must
// bring it to the clean run's.
TEST_F(FallosDeEscritura, CadaEscrituraDeUnMomentoFallaPorTurno) {
    ASSERT_EQ(ref_->despues.size(), momentos_->size());
    std::vector<std::size_t> pronto;
    for (std::size_t i : Candidatos())
        if (i < 80) pronto.push_back(i);
    ASSERT_FALSE(pronto.empty());
    std::mt19937 azar(static_cast<std::uint32_t>(Entorno("KILLS_SEED", 1)));
    std::shuffle(pronto.begin(), pronto.end(), azar);
    pronto.resize(std::min<std::size_t>(pronto.size(), static_cast<std::size_t>(Entorno("WRITES_TURN", 3))));
    int casos = 0;
    for (std::size_t i : pronto) {
        for (int k = 1; k <= ref_->escrituras[i]; ++k) {
            SCOPED_TRACE(Donde(i) + ", write " + std::to_string(k) + " of " +
                         std::to_string(ref_->escrituras[i]) + " failing");
            const fs::path carpeta = CarpetaNueva(*base_, "turno");
            bool armado = false;
            int escrita = 0;
            Probador p(Ajustes(carpeta, [&](std::string_view) { return armado && ++escrita == k; }));
            ASSERT_TRUE(p.Inicia()) << p.Fallo();
            for (std::size_t j = 0; j < i; ++j) ASSERT_TRUE(Juega(p, j)) << Donde(j) << ": " << p.Fallo();
            armado = true;
            testing::internal::CaptureStderr();
            const bool bien = Juega(p, i);
            const std::string err = testing::internal::GetCapturedStderr();
            armado = false;
            ASSERT_TRUE(bien) << p.Fallo();
            Comprueba(i, carpeta, err);
            ASSERT_TRUE(Juega(p, i + 1)) << p.Fallo();
            EXPECT_EQ(Estado(carpeta), ref_->despues[i + 1]) << "after the next moment";
            ++casos;
            fs::remove_all(carpeta);
            if (::testing::Test::HasFailure()) return;
        }
    }
    std::printf("%d failed writes, each in turn, in %zu moments\n", casos, pronto.size());
    EXPECT_GT(casos, 3);
}

}  // namespace
