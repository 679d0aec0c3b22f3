/*
 * Holds the state of a game in memory and carries it to a SQLite file. Setters such as SetEvento
 * change the memory copy and hand their statements to Escribe, which opens a transaction at the
 * first one and gathers them in lote_ until Confirma commits the whole moment. A failed write
 * rolls the transaction back but keeps the statements, and AbreLote makes them again ahead of the
 * next moment. Settings such as the language go through GuardaAjuste, which commits them at once.
 * When Abre leaves db_ null, play goes on from memory alone.
 */
#include "core/estado_mem.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>
#include <variant>

#include "core/textos.h"

namespace aventura {
namespace {

namespace fs = std::filesystem;

// Both names are pasted into SQL text by CreaTablas, so they must be plain identifiers that need
// no quoting.
struct Tabla {
    const char* nombre;
    std::vector<const char*> columnas;
};

// The twelve tables, in creation order, with their columns in order. Columns carry no type.
const std::vector<Tabla>& Tablas() {
    // CreaTablas and EsAjena both work from this list. A column added here is also added to
    // existing saves at their next open; a table name here is what marks a file as a save of this
    // game.
    static const std::vector<Tabla> kTablas = {
        {"Idioma", {"ID"}},
        {"ObjEscenario", {"ID", "resuelto", "bloqueado"}},
        {"ObjInfoEscenario", {"ID", "indiceAccion", "bloqueado", "contenidoAccion"}},
        {"PosPjEscenario", {"nombreEscenario", "actual", "nodoX", "nodoY", "reductor"}},
        {"ObjInventario", {"nombreObjInv", "ID", "nombre"}},
        {"ObjInfoInventario", {"ID", "indiceAccion", "bloqueado", "texto", "usarID"}},
        {"CombObjInventario", {"ID", "ID_obj_comb", "ID_accion_comb"}},
        {"Contactos", {"nombreContacto", "IDnpc", "IDdiag", "bloqueado", "textoBloqueado"}},
        {"Eventos", {"nombreEvento", "estado"}},
        {"CombCargaEscenario", {"combinacion", "nombreEscenario"}},
        {"Pistas", {"pistaActual", "pistaBloqueada"}},
        {"TiempoTextos", {"porcentaje"}},
    };
    return kTablas;
}

// What a new game empties, in this order; the language and the text speed survive.
constexpr const char* kTablasPartida[] = {
    "ObjInfoEscenario",  "ObjEscenario",      "PosPjEscenario", "ObjInventario",      "Eventos",
    "ObjInfoInventario", "CombObjInventario", "Contactos",      "CombCargaEscenario", "Pistas",
};

constexpr char kCabeceraSQLite[] = "SQLite format 3";  // 16 bytes with its NUL
constexpr double kReductorDefecto = 100;
constexpr double kReductorMaximo = 1000;
// The file holds these texts where memory holds an empty optional; reading turns them back into
// none.
constexpr const char* kSinEscenario = "false";
constexpr const char* kSinTexto = "0";
// How a lost batch is told on standard error, after SQLite's own reason.
constexpr const char* kLoteNoGuardado =
    " (nothing of this moment is saved: the save keeps the game as it was before it, and play goes on "
    "from memory; the moment is written again with the next one)";

const char* Bandera(bool b) {
    return b ? "true" : "false";
}

bool EnRango(long long v, long long min, long long max) {
    return v >= min && v <= max;
}

// The range is tested on the wide number, before the cast to int. It also turns stored zeros back
// into none: a dialogue saved as 0 is outside 1 to NUM_DIALOGOS.
std::optional<int> EnRangoOpt(std::optional<long long> v, long long min, long long max) {
    if (!v || !EnRango(*v, min, max)) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<INF_OBJ> AccionDesdeNumero(std::optional<long long> v) {
    if (!v || !EnRango(*v, 1, 6)) return std::nullopt;
    return static_cast<INF_OBJ>(*v);
}

std::optional<IDs> IDDesde(std::optional<long long> v) {
    // Tested before narrowing, since 4294967297 cut down to an int would become 1 and pass for a
    // valid ID.
    if (!v || !EnRango(*v, 1, NUM_IDS)) return std::nullopt;
    return IDDesdeNumero(static_cast<int>(*v));
}

// Zero, negative and infinite scales are refused, and 1000 itself is still accepted.
bool ReductorValido(double r) {
    return std::isfinite(r) && r > 0 && r <= kReductorMaximo;
}

std::string Cad(long long n) {
    return std::to_string(n);
}
std::string Cad(IDs id) {
    return std::to_string(static_cast<int>(id));
}

}  // namespace

// A value bound to a statement parameter. Booleans go in as their texts, never as numbers.
struct EstadoMem::Valor {
    std::variant<std::monostate, long long, double, std::string> v;
    Valor(int n) : v(static_cast<long long>(n)) {}
    Valor(long long n) : v(n) {}
    Valor(IDs id) : v(static_cast<long long>(id)) {}
    Valor(INF_OBJ a) : v(static_cast<long long>(a)) {}
    // Whole depth scales are stored as integers, fractional ones as reals.
    Valor(double d) {
        // 100.0 is bound as the integer 100 and 87.5 as a real. The columns have no type, so what
        // is bound is what gets stored. The 1e15 limit keeps the cast within long long and the
        // number exact.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            v = static_cast<long long>(d);
        else
            v = d;
    }
    Valor(const char* s) : v(std::string(s)) {}
    Valor(std::string s) : v(std::move(s)) {}
    Valor(std::string_view s) : v(std::string(s)) {}
    // Without this a bool would convert quietly to int and be stored as 1 or 0, which
    // Fila::Bandera reads as false. Callers must choose between Bandera(b) and an explicit number.
    Valor(bool) = delete;
};

// A write statement with its values, kept until its batch is committed.
struct EstadoMem::Sentencia {
    // An owned copy, because the statement may be run again long after the caller's text is gone.
    std::string sql;
    std::vector<Valor> valores;
};

// One result row, read by column name. A missing column, a NULL or a value of the wrong kind
// reads as none, so the caller's default applies.
class EstadoMem::Fila {
  public:
    // Keeps a reference to the names and reads the statement's current row, so a Fila is good only
    // inside the callback that receives it; values needed later must be copied out.
    Fila(sqlite3_stmt* s, const std::vector<std::string>& columnas) : s_(s), columnas_(columnas) {}

    std::optional<long long> Entero(std::string_view col) const {
        const int i = Indice(col);
        if (i < 0) return std::nullopt;
        switch (sqlite3_column_type(s_, i)) {
            case SQLITE_INTEGER:
                return sqlite3_column_int64(s_, i);
            case SQLITE_FLOAT: {
                const double d = sqlite3_column_double(s_, i);
                // A real is accepted when it is whole: 5.0 reads as 5, while 5.5 reads as none.
                if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
                    return static_cast<long long>(d);
                return std::nullopt;
            }
            default:
                return std::nullopt;
        }
    }
    std::optional<double> Real(std::string_view col) const {
        const int i = Indice(col);
        if (i < 0) return std::nullopt;
        const int tipo = sqlite3_column_type(s_, i);
        if (tipo != SQLITE_INTEGER && tipo != SQLITE_FLOAT) return std::nullopt;
        return sqlite3_column_double(s_, i);
    }
    std::optional<std::string> Texto(std::string_view col) const {
        const int i = Indice(col);
        // The type is asked before the text, because fetching the text of a number converts it.
        // Numbers therefore read as none here instead of as digits.
        if (i < 0 || sqlite3_column_type(s_, i) != SQLITE_TEXT) return std::nullopt;
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, i));
        // The length comes from SQLite, so a text with a NUL inside is kept whole.
        return std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s_, i)));
    }
    // A flag reads as true only when it is the text "true".
    bool Bandera(std::string_view col) const { return Texto(col) == "true"; }

  private:
    int Indice(std::string_view col) const {
        for (std::size_t i = 0; i < columnas_.size(); ++i)
            if (columnas_[i] == col) return static_cast<int>(i);
        return -1;
    }
    sqlite3_stmt* s_;
    const std::vector<std::string>& columnas_;
};

// --- Opening ---------------------------------------------------------------------------------

EstadoMem::EstadoMem(const std::string& carpetaDocumentos, Registro& log, Opciones opciones)
    : log_(log), opciones_(std::move(opciones)), ruta_((fs::path(carpetaDocumentos) / kArchivo).string()) {
    Abre();
}

// A moment still open is rolled back, and unlike Cierra this makes no last try for confirmed
// moments that were not written. After Cierra db_ is null and only the lock is left to release. It
// goes last, so no other copy can take the file while this one still has it open.
EstadoMem::~EstadoMem() {
    if (db_) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    if (cerrojo_ >= 0) ::close(cerrojo_);
}

bool EstadoMem::CogeCerrojo() {
    // An advisory lock beside the file, held while this copy of the game runs; the system
    // drops it when the process ends, however it ends.
    cerrojo_ = ::open((ruta_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (cerrojo_ < 0) return true;  // no lock to be had: the open decides
    // LOCK_NB makes the call answer at once instead of waiting for the other copy to finish. A
    // refusal ends Abre before the file is touched, which leaves db_ null for the whole run.
    if (::flock(cerrojo_, LOCK_EX | LOCK_NB) == 0) return true;
    ::close(cerrojo_);
    // Marks the descriptor as closed, so the destructor does not close the number a second time.
    cerrojo_ = -1;
    Informa(
        "in use by another copy of the game; this copy does not save, so as not to undo what the other "
        "saves");
    return false;
}

// A sound database whose tables are all another program's is not a save of this game.
bool EstadoMem::EsAjena(sqlite3* db, std::string& tablas) {
    bool nuestra = false, alguna = false;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &s, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            const std::string nombre = t ? t : "";
            // SQLite's own bookkeeping tables say nothing about whose file it is.
            if (nombre.starts_with("sqlite_")) continue;
            alguna = true;
            for (const Tabla& tabla : Tablas()) nuestra = nuestra || nombre == tabla.nombre;
            // Stops adding names once the list has reached 200 characters, so that the report
            // stays readable.
            if (tablas.size() < 200) tablas += (tablas.empty() ? "" : ", ") + nombre;
        }
    }
    sqlite3_finalize(s);
    return alguna && !nuestra;
}

void EstadoMem::Informa(std::string_view motivo) const {
    // A string_view need not end in a NUL, hence the explicit length.
    std::fprintf(stderr, "ERROR: save %s: %.*s\n", ruta_.c_str(), static_cast<int>(motivo.size()),
                 motivo.data());
    std::fflush(stderr);
}

void EstadoMem::Abre() {
    std::error_code ec;
    fs::create_directories(fs::path(ruta_).parent_path(), ec);  // a failure shows at the open

    // The order matters: the lock first, so that no other copy is using the file, then the header,
    // and only then SQLite, because a file that has to be set aside must be moved before anything
    // opens it.
    if (!CogeCerrojo()) return;
    if (!CompruebaArchivo()) return;
    // Two rounds at most. If the first finds a damaged or foreign file it sets it aside, and the
    // second creates and checks the fresh one. A file that can be kept fills db_ and ends the
    // loop.
    for (int intento = 0; intento < 2 && !db_; ++intento) {
        sqlite3* db = nullptr;
        const int rc =
            sqlite3_open_v2(ruta_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            Informa(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
            // SQLite usually hands out a handle even when the open fails, and that handle has to
            // be closed too; closing null does nothing.
            sqlite3_close(db);
            return;
        }
        // A sound file answers a single "ok"; a damaged one answers a list of faults or fails.
        std::string resultado;
        sqlite3_stmt* s = nullptr;
        int rcCheck = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr);
        while (rcCheck == SQLITE_OK && (rcCheck = sqlite3_step(s)) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            if (!resultado.empty()) resultado += "; ";
            resultado += t ? t : "";
            // Put back to OK so that the loop takes the next row. It leaves the loop as
            // SQLITE_DONE after the last one, or as the error that stopped it.
            rcCheck = SQLITE_OK;
        }
        // Copied now, because the calls that follow can replace the connection's message.
        const std::string mensaje = sqlite3_errmsg(db);
        sqlite3_finalize(s);
        // Extended codes carry the basic one in their low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
        const int primario = rcCheck & 0xff;
        std::string tablas;
        if (rcCheck == SQLITE_DONE && resultado == "ok" && EsAjena(db, tablas)) {
            // Another program's file: set aside whole, never written into.
            sqlite3_close(db);
            if (intento > 0) return;
            ApartaArchivo("not a save of this game (its tables: " + tablas + ")");
            // Still there means the move failed. Returning with db_ null leaves that file
            // untouched and this run unsaved.
            if (fs::exists(ruta_)) return;
        } else if (rcCheck == SQLITE_DONE && resultado == "ok") {
            db_ = db;
        } else if (primario == SQLITE_NOTADB || primario == SQLITE_CORRUPT ||
                   (rcCheck == SQLITE_DONE && resultado != "ok")) {
            sqlite3_close(db);
            if (intento > 0) {
                Informa("the fresh save is damaged too: " + mensaje);
                return;
            }
            ApartaArchivo(rcCheck == SQLITE_DONE ? resultado : mensaje);
            if (fs::exists(ruta_)) return;  // could not be moved: never overwrite it
        } else {
            // Locked or unreadable for now: not proof of damage, so the file is kept as it is.
            Informa(mensaje);
            // The handle is kept although the check did not finish. Writes that fail on it are
            // queued by the batch code and tried again, so a lock that goes away costs nothing.
            db_ = db;
        }
    }
    if (!db_) return;
    // The tables are created before anything is read, and the batch is confirmed at once so that
    // the layout does not depend on the first moment of play being saved. If it fails, its
    // statements wait in lote_ like those of any other moment.
    CreaTablas();
    Confirma();
    LeeCopiaEnMemoria();
}

// True means that Abre may go on and open the path, either because the file looks right or because
// the path is free. False is left for a file that is not a database and could not be moved.
bool EstadoMem::CompruebaArchivo() {
    std::error_code ec;
    if (!fs::is_regular_file(ruta_, ec)) return true;  // none yet, or not a file: the open decides
    const auto tam = fs::file_size(ruta_, ec);
    if (ec || tam == 0) return true;  // SQLite takes an empty file as an empty database
    char cabecera[sizeof kCabeceraSQLite] = {};
    std::ifstream f(ruta_, std::ios::binary);
    f.read(cabecera, sizeof cabecera);
    // A file shorter than 16 bytes fails the count and is treated like one with a wrong header.
    if (f.gcount() == static_cast<std::streamsize>(sizeof cabecera) &&
        std::equal(cabecera, cabecera + sizeof cabecera, kCabeceraSQLite))
        return true;
    f.close();
    ApartaArchivo("file is not a database");
    return !fs::exists(ruta_);
}

void EstadoMem::ApartaArchivo(const std::string& motivo) {
    std::error_code ec;
    std::string destino;
    // Takes the first number for which neither the file nor its journal exists: with .damaged-1
    // present the result is .damaged-2. The search is needed because a rename would replace a file
    // of that name.
    for (int n = 1;; ++n) {
        destino = ruta_ + ".damaged-" + std::to_string(n);
        if (!fs::exists(destino, ec) && !fs::exists(destino + "-journal", ec)) break;
    }
    // The main file moves first; if that fails the side files stay beside it, so a database and
    // its journal are not split.
    fs::rename(ruta_, destino, ec);
    if (ec) {
        Informa(motivo + "; it could not be set aside (" + ec.message() + "), so this run is not saved");
        return;
    }
    // A journal left beside the damaged file belongs to it, not to the fresh save.
    for (const char* sufijo : {"-journal", "-wal", "-shm"})
        if (fs::exists(ruta_ + sufijo, ec)) fs::rename(ruta_ + sufijo, destino + sufijo, ec);
    Informa(motivo + "; set aside as " + destino + ", starting a fresh save");
}

void EstadoMem::CreaTablas() {
    for (const Tabla& t : Tablas()) {
        std::string sql = std::string("CREATE TABLE IF NOT EXISTS ") + t.nombre + " (";
        for (std::size_t i = 0; i < t.columnas.size(); ++i)
            sql += (i ? ", " : "") + std::string(t.columnas[i]);
        sql += ")";
        // Escribe has already reported the failure, and the later tables would meet the same lost
        // batch.
        if (!Escribe(sql, {})) return;
        // A table left by another build may lack columns; add them so that writes still fit.
        std::vector<std::string> existentes;
        // Read on the same connection, so a table created a moment ago in the open transaction is
        // seen too.
        Lee(std::string("PRAGMA table_info(") + t.nombre + ")", {},
            [&](const Fila& f) { existentes.push_back(f.Texto("name").value_or("")); });
        for (const char* c : t.columnas)
            if (std::find(existentes.begin(), existentes.end(), c) == existentes.end()) {
                Informa(std::string("table ") + t.nombre + " had no column " + c +
                        " (a save of another version?): the column is added, its rows are kept");
                // Old rows hold NULL in the new column, which Fila reads as none, so each reader's
                // default applies to them.
                Escribe(std::string("ALTER TABLE ") + t.nombre + " ADD COLUMN " + c, {});
            }
    }
}

void EstadoMem::LeeCopiaEnMemoria() {
    // Single-row tables: the last row counts, and a value out of range reads as the default.
    Lee("SELECT * FROM Idioma ORDER BY rowid", {}, [&](const Fila& f) {
        const auto n = f.Entero("ID");
        idioma_ = n ? IdiomaDesdeNumero(*n) : std::nullopt;
    });
    Lee("SELECT * FROM TiempoTextos ORDER BY rowid", {}, [&](const Fila& f) {
        const auto p = f.Real("porcentaje");
        // Cleared for every row, so that a last row out of range gives none instead of leaving an
        // earlier row's value. An accepted 49.6 is rounded to 50.
        tiempoTextos_ = std::nullopt;
        if (p && *p >= 0 && *p <= 100) tiempoTextos_ = static_cast<int>(std::lround(*p));
    });
    Lee("SELECT * FROM Pistas ORDER BY rowid", {}, [&](const Fila& f) {
        const ProgresoPistas defecto;
        pistas_.pistaActual =
            EnRangoOpt(f.Entero("pistaActual"), 0, NUM_PISTAS).value_or(defecto.pistaActual);
        pistas_.pistaBloqueada =
            EnRangoOpt(f.Entero("pistaBloqueada"), 0, NUM_PISTAS + 1).value_or(defecto.pistaBloqueada);
    });
    Lee("SELECT * FROM CombCargaEscenario ORDER BY rowid", {}, [&](const Fila& f) {
        // Cleared first for the same reason. A script number with an unknown scene name gives no
        // pending script at all, while the text "false" gives one without a scene.
        combCarga_ = std::nullopt;
        const auto numero = EnRangoOpt(f.Entero("combinacion"), 1, NUM_SCRIPTS_PUZZLE);
        const auto nombre = f.Texto("nombreEscenario");
        if (!numero || !nombre) return;
        if (*nombre == kSinEscenario)
            combCarga_ = CombCargaEscenario{.combinacion = *numero};
        else if (EsEscenario(*nombre))
            combCarga_ = CombCargaEscenario{.combinacion = *numero, .nombreEscenario = *nombre};
    });
    // Keyed tables: the first row of a key counts.
    Lee("SELECT * FROM Eventos ORDER BY rowid", {}, [&](const Fila& f) {
        const auto id = f.Entero("nombreEvento");
        const auto estado = f.Texto("estado");
        if (!id || !estado || !EnRango(*id, 1, NUM_IDS)) return;
        // emplace does nothing for a key already present, which is what keeps the first row. Any
        // text other than "false" counts as true here, the opposite leaning of Fila::Bandera.
        eventos_.emplace(static_cast<int>(*id), *estado != "false");
    });
    Lee("SELECT * FROM PosPjEscenario ORDER BY rowid", {}, [&](const Fila& f) {
        const auto nombre = f.Texto("nombreEscenario");
        if (!nombre || !EsEscenario(*nombre)) return;
        if (std::any_of(posiciones_.begin(), posiciones_.end(),
                        [&](const FilaPosicion& p) { return p.nombreEscenario == *nombre; }))
            return;
        // This flag is stored as the number 1 or 0, not as a text, because the SQL statements
        // compare it with 1.
        FilaPosicion p{.nombreEscenario = *nombre, .actual = f.Entero("actual") == 1};
        const auto x = EnRangoOpt(f.Entero("nodoX"), 0, std::numeric_limits<int>::max());
        const auto y = EnRangoOpt(f.Entero("nodoY"), 0, std::numeric_limits<int>::max());
        // The two coordinates are taken together or not at all: a row with a valid x and a bad y
        // keeps both defaults of FilaPosicion.
        if (x && y) {
            p.x = *x;
            p.y = *y;
        }
        const auto r = f.Real("reductor");
        p.reductor = r && ReductorValido(*r) ? *r : kReductorDefecto;
        posiciones_.push_back(p);
    });
    Lee("SELECT * FROM Contactos ORDER BY rowid", {}, [&](const Fila& f) {
        const auto id = IDDesde(f.Entero("IDnpc"));
        if (!id || std::any_of(contactos_.begin(), contactos_.end(),
                               [&](const Contacto& c) { return c.IDnpc == *id; }))
            return;
        Contacto c{.nombreContacto = f.Texto("nombreContacto").value_or(""),
                   .IDnpc = *id,
                   .IDdiag = EnRangoOpt(f.Entero("IDdiag"), 1, NUM_DIALOGOS),
                   .bloqueado = f.Bandera("bloqueado")};
        // The stored "0" means that there is no text, so the optional stays empty.
        if (auto t = f.Texto("textoBloqueado"); t && *t != kSinTexto) c.textoBloqueado = *t;
        contactos_.push_back(std::move(c));
    });
}

// --- Statements and batches ------------------------------------------------------------------

std::optional<int> EstadoMem::Escribe(std::string_view sql, std::initializer_list<Valor> valores) {
    // Without a file the statement is not kept. The flag only makes Confirma answer false for this
    // moment.
    if (!db_) {
        lotePerdido_ = true;  // reported when the open failed
        return std::nullopt;
    }
    Sentencia sentencia{std::string(sql), valores};
    if (lotePerdido_) {
        // Kept, unmade, so that the whole moment is written with the next one.
        lote_.push_back(std::move(sentencia));
        return std::nullopt;
    }
    // Autocommit being on means that no transaction is open, so this is the first write of a
    // moment. If the batch cannot be opened, the statement still joins lote_, behind the earlier
    // ones.
    if (sqlite3_get_autocommit(db_) && !AbreLote()) {
        lote_.push_back(std::move(sentencia));
        return std::nullopt;
    }
    const auto cambios = Ejecuta(sentencia);
    // Recorded whether it worked or not, because a replay needs every statement of the moment, the
    // failed one included. The value returned is the number of rows changed, and none covers both
    // a failure and a statement that was only queued.
    lote_.push_back(std::move(sentencia));
    if (!cambios) {
        DescartaLote(ultimoError_);
        return std::nullopt;
    }
    return cambios;
}

// Opens the transaction and brings it up to date. If a moment of three statements failed earlier,
// those three run first and the new moment's writes follow in the same transaction, so one COMMIT
// saves both or neither.
bool EstadoMem::AbreLote() {
    if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        DescartaLote(sqlite3_errmsg(db_));
        return false;
    }
    // Moments that never reached the file are made again first, in their order, so that the
    // file never holds a later moment without an earlier one.
    for (const Sentencia& previa : lote_)
        if (!Ejecuta(previa)) {
            DescartaLote(ultimoError_);
            return false;
        }
    return true;
}

std::optional<int> EstadoMem::Ejecuta(const Sentencia& sentencia) {
    const std::string& sql = sentencia.sql;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &s, nullptr) != SQLITE_OK) {
        // The message is saved in ultimoError_ before the statement is finalized, and callers pass
        // it on to DescartaLote or Informa.
        ultimoError_ = sqlite3_errmsg(db_);
        sqlite3_finalize(s);
        return std::nullopt;
    }
    // SQLite numbers statement parameters from 1, not 0.
    int indice = 1;
    for (const Valor& v : sentencia.valores) {
        int rc = SQLITE_OK;
        if (const auto* n = std::get_if<long long>(&v.v))
            rc = sqlite3_bind_int64(s, indice, *n);
        else if (const auto* d = std::get_if<double>(&v.v))
            rc = sqlite3_bind_double(s, indice, *d);
        else if (const auto* t = std::get_if<std::string>(&v.v))
            rc = sqlite3_bind_text(s, indice, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
        else
            rc = sqlite3_bind_null(s, indice);
        if (rc != SQLITE_OK) {
            ultimoError_ = sqlite3_errmsg(db_);
            sqlite3_finalize(s);
            return std::nullopt;
        }
        ++indice;
    }
    const bool provocado = opciones_.provocaFallo && opciones_.provocaFallo(sql);
    // The option provokes a real failure: with query_only on, SQLite itself refuses the write, so
    // the error takes the same path as any other. The setting is switched off again right after
    // the step.
    if (provocado) sqlite3_exec(db_, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    const int rc = sqlite3_step(s);
    const std::string mensaje = sqlite3_errmsg(db_);
    const int cambios = sqlite3_changes(db_);
    sqlite3_finalize(s);
    if (provocado) sqlite3_exec(db_, "PRAGMA query_only = 0", nullptr, nullptr, nullptr);
    // A statement that hands back a row has also run, so SQLITE_ROW counts as success.
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        ultimoError_ = mensaje;
        return std::nullopt;
    }
    return cambios;
}

void EstadoMem::DescartaLote(std::string_view motivo) {
    Informa(std::string(motivo) + kLoteNoGuardado);
    // Some errors, such as a full disk, make SQLite roll back by itself. Asking for autocommit
    // first avoids a second ROLLBACK, which would only fail.
    if (!sqlite3_get_autocommit(db_) && sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        Informa(sqlite3_errmsg(db_));
    // From here until Confirma, Escribe only queues, so the rest of this moment is not written
    // without its beginning. lote_ itself is left as it is.
    lotePerdido_ = true;
}

bool EstadoMem::Lee(std::string_view sql, std::initializer_list<Valor> valores,
                    const std::function<void(const Fila&)>& porFila) {
    if (!db_) return false;
    // What earlier moments left unwritten is made again first, so that a read during play sees
    // the game as memory has it; the batch is then whole again and commits as usual.
    if (!lote_.empty() && sqlite3_get_autocommit(db_) && AbreLote()) lotePerdido_ = false;
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &s, nullptr);
    int indice = 1;
    for (const Valor& v : valores) {
        // A failed bind ends the loop with its code in rc, which skips the reading and is reported
        // below.
        if (rc != SQLITE_OK) break;
        if (const auto* n = std::get_if<long long>(&v.v))
            rc = sqlite3_bind_int64(s, indice, *n);
        else if (const auto* t = std::get_if<std::string>(&v.v))
            rc = sqlite3_bind_text(s, indice, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
        else if (const auto* d = std::get_if<double>(&v.v))
            rc = sqlite3_bind_double(s, indice, *d);
        else
            rc = sqlite3_bind_null(s, indice);
        ++indice;
    }
    std::vector<std::string> columnas;
    if (rc == SQLITE_OK)
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            const char* nombre = sqlite3_column_name(s, i);
            columnas.emplace_back(nombre ? nombre : "");
        }
    while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        // Runs once for each row as it is read, so a failure halfway leaves the earlier rows
        // already handed over. Callers that cannot use half a result gather the rows apart first.
        porFila(Fila(s, columnas));
        rc = SQLITE_OK;
    }
    const std::string mensaje = sqlite3_errmsg(db_);
    sqlite3_finalize(s);
    // False means that the read failed. A query that finds no rows ends in SQLITE_DONE and answers
    // true.
    if (rc != SQLITE_DONE) {
        Informa(mensaje);
        return false;
    }
    return true;
}

bool EstadoMem::Confirma() {
    if (lotePerdido_) {
        // The batch was rolled back when its write failed; the file holds the state before it.
        // Its statements stay in lote_, confirmed, and go to the file with the next moment.
        lotePerdido_ = false;
        // Counts the statements at the front of lote_ that belong to finished moments. Cierra
        // keeps exactly those and drops the rest.
        confirmadas_ = lote_.size();
        // Remembers that the objects in memory are newer than the file, so that LoadGame does not
        // replace them with the saved ones.
        memoriaSinGuardar_ = memoriaSinGuardar_ || loteTocaObjetos_;
        return false;
    }
    // Nothing was written since the last commit, so there is nothing to do and the answer is true.
    if (!db_ || sqlite3_get_autocommit(db_)) return true;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        // Everything in memory is in the file again.
        lote_.clear();
        confirmadas_ = 0;
        loteTocaObjetos_ = false;
        memoriaSinGuardar_ = false;
        return true;
    }
    Informa(std::string(sqlite3_errmsg(db_)) + kLoteNoGuardado);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // The moment is over for the player even though the file refused it, so its statements count
    // as confirmed. They stay in lote_ and AbreLote makes them again before the next write.
    confirmadas_ = lote_.size();
    memoriaSinGuardar_ = memoriaSinGuardar_ || loteTocaObjetos_;
    return false;
}

void EstadoMem::GuardaAjuste(std::initializer_list<Sentencia> sentencias) {
    if (!db_) return;  // reported when the open failed
    // A story moment under way holds the open transaction. It steps aside, the setting is
    // committed on its own, and the moment's writes are made again on top, in their order.
    const bool hayLote = !sqlite3_get_autocommit(db_);
    // SQLite has no separate transaction for the setting on this connection, so the open one must
    // end first. Nothing is lost, since lote_ holds all its statements.
    if (hayLote) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    bool ok = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) ultimoError_ = sqlite3_errmsg(db_);
    // After the first failure ok stays false and the remaining statements are skipped, so a
    // setting is written whole or not at all.
    for (const Sentencia& s : sentencias) ok = ok && Ejecuta(s).has_value();
    if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        ok = false;
        ultimoError_ = sqlite3_errmsg(db_);
    }
    if (!ok) {
        Informa(ultimoError_ + " (the setting is kept in memory and written again with the next moment)");
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (!hayLote) {
        // Not written: it waits, as a confirmed moment that failed does, for the next batch; with
        // a failed moment still to be confirmed, it goes with that moment.
        if (!ok && lotePerdido_) {
            // Placed behind the lost moment and not counted in confirmadas_: Confirma will count
            // it together with that moment.
            lote_.insert(lote_.end(), sentencias.begin(), sentencias.end());
        } else if (!ok) {
            // Goes in just after the confirmed statements. With four confirmed and a setting of
            // two, it takes places 4 and 5 and the count becomes 6, so Cierra still tries to write
            // it if the game closes first.
            lote_.insert(lote_.begin() + static_cast<std::ptrdiff_t>(confirmadas_), sentencias.begin(),
                         sentencias.end());
            confirmadas_ += sentencias.size();
        }
        return;
    }
    if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        DescartaLote(sqlite3_errmsg(db_));
        return;
    }
    // The setting also lands in its place within the moment, as if it had waited for it.
    lote_.insert(lote_.end(), sentencias.begin(), sentencias.end());
    // The whole moment runs again with the setting at its end. That place matters: if the moment
    // began with BorraBBDD, its DELETE on Eventos would otherwise wipe a mute setting committed a
    // few lines above. Repeating a setting does no harm, as it deletes the old row before
    // inserting.
    for (const Sentencia& s : lote_)
        if (!Ejecuta(s)) {
            DescartaLote(ultimoError_);  // empties lote_: nothing more is read from it
            return;
        }
}

// True for an open transaction and for a lost batch that Confirma has not closed yet. Confirmed
// moments still waiting in lote_ do not count.
bool EstadoMem::HayCambiosPendientes() const {
    return db_ && (!sqlite3_get_autocommit(db_) || lotePerdido_);
}

void EstadoMem::Cierra() {
    if (!db_) return;
    // What is still pending is a moment the player never got control back from: it is dropped,
    // as a death would drop it. Moments that were confirmed but could not be written get one
    // last try.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // Cuts off the unfinished moment, which lies behind the confirmed statements.
    lote_.resize(confirmadas_);
    lotePerdido_ = false;
    if (!lote_.empty()) {
        // AbreLote replays what is left and Confirma commits it; if either fails, the ROLLBACK
        // below clears the way for the close.
        if (AbreLote()) Confirma();
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    lote_.clear();
    confirmadas_ = 0;
    if (sqlite3_close(db_) != SQLITE_OK) Informa(sqlite3_errmsg(db_));
    // Later calls to Escribe find no database and leave the file alone. The lock is kept until the
    // destructor.
    db_ = nullptr;
}

// The names come from the options, so with an empty list every scene is refused, saved positions
// included.
bool EstadoMem::EsEscenario(std::string_view nombre) const {
    return std::find(opciones_.escenarios.begin(), opciones_.escenarios.end(), nombre) !=
           opciones_.escenarios.end();
}

// --- Objects and their memory ----------------------------------------------------------------

ObjetoMemoria* EstadoMem::BuscaMemoria(IDs ID) {
    // The pointer goes straight into the vector, so it must not be used after an object is added,
    // which may move them all.
    for (auto& o : memoriaObjetos_)
        if (o.ID == ID) return &o;
    return nullptr;
}

const ObjetoMemoria* EstadoMem::GetObjetoMemoria(IDs ID) const {
    for (const auto& o : memoriaObjetos_)
        if (o.ID == ID) return &o;
    return nullptr;
}

void EstadoMem::AddObjetoToMem(std::optional<IDs> ID, bool resuelto, bool bloqueado,
                               std::optional<std::vector<InfoMemoria>> info) {
    if (!ID) {
        log_.Linea("ERROR: el objeto para anyadir a memoria no tiene campo ID");
        return;
    }
    AddObjetoToMem(
        ObjetoMemoria{.ID = *ID, .resuelto = resuelto, .bloqueado = bloqueado, .info = std::move(info)});
}

void EstadoMem::AddObjetoToMem(const ObjetoMemoria& objeto) {
    // An enum can hold a number that names no ID, so the value is checked before it gets into
    // memory or the file.
    if (!IDDesdeNumero(static_cast<int>(objeto.ID))) {
        log_.Linea("ERROR: el objeto para anyadir a memoria no tiene campo ID");
        return;
    }
    ObjetoMemoria registro = objeto;
    if (ObjetoMemoria* previo = BuscaMemoria(objeto.ID)) {
        // A call without actions changes only the two flags in memory and keeps the actions known
        // from before. To empty them, pass a list with nothing in it.
        if (!registro.info) registro.info = previo->info;
        *previo = registro;
        log_.Linea("El objeto ya existe en memoria, se ha actualizado");
    } else {
        memoriaObjetos_.push_back(registro);
        log_.Linea("Objeto guardado en memoria");
    }
    // The file gets the call's own record: without actions, the saved actions stay untouched.
    GuardaObjetoBBDD(objeto);
}

void EstadoMem::GuardaObjetoBBDD(const ObjetoMemoria& objeto) {
    // Tells Confirma that this moment concerns objects, which decides whether a failure sets
    // memoriaSinGuardar_.
    loteTocaObjetos_ = true;
    // The tables have no keys, so the old row must be deleted before the insert or the object
    // would have two.
    Escribe("DELETE FROM ObjEscenario WHERE ID = ?", {objeto.ID});
    Escribe("INSERT INTO ObjEscenario (ID, resuelto, bloqueado) VALUES (?, ?, ?)",
            {objeto.ID, Bandera(objeto.resuelto), Bandera(objeto.bloqueado)});
    if (!objeto.info) {
        log_.Linea("INFO: El objeto con ID: " + Cad(objeto.ID) +
                   " , no tiene informacion adicional para guardar en la BBDD");
        return;
    }
    Escribe("DELETE FROM ObjInfoEscenario WHERE ID = ?", {objeto.ID});
    // An action without a dialogue is stored with 0, which loading reads back as none.
    for (const InfoMemoria& a : *objeto.info)
        Escribe(
            "INSERT INTO ObjInfoEscenario (ID, indiceAccion, bloqueado, contenidoAccion) VALUES (?, ?, ?, ?)",
            {objeto.ID, a.accion, Bandera(a.bloqueado), a.IDdiag.value_or(0)});
}

void EstadoMem::SetObjetoFromMem(IDs ID, bool& resuelto, bool& bloqueado,
                                 std::vector<InfoAccion>* info) const {
    const ObjetoMemoria* r = GetObjetoMemoria(ID);
    // An object that memory does not know keeps the values the caller brought.
    if (!r) return;
    resuelto = r->resuelto;
    bloqueado = r->bloqueado;
    if (!info || !r->info) return;
    for (InfoAccion& accion : *info) {
        // Actions are paired by kind, not by position. One that memory lacks keeps its catalogue
        // state, and a remembered action without a dialogue changes only the blocked flag.
        const auto gemela = std::find_if(r->info->begin(), r->info->end(),
                                         [&](const InfoMemoria& m) { return m.accion == accion.accion; });
        if (gemela == r->info->end()) continue;
        accion.bloqueado = gemela->bloqueado;
        if (gemela->IDdiag) accion.IDdiag = gemela->IDdiag;
    }
}

void EstadoMem::SetDialogo(IDs IDnpc, int IDdiag, bool persistir) {
    ObjetoMemoria* r = BuscaMemoria(IDnpc);
    if (!r) {
        log_.Linea("INFO: (setdialogo), no existe el npc en memoria con ID: " + Cad(IDnpc) +
                   " Creandolo en el momento.");
        // An NPC set before he was ever stored gets a record with the talk action alone, so the
        // dialogue has somewhere to go.
        memoriaObjetos_.push_back(ObjetoMemoria{
            .ID = IDnpc, .resuelto = true, .info = std::vector<InfoMemoria>{{.accion = INF_OBJ::HABLAR}}});
        // Taken after the push, when the new element has its final place.
        r = &memoriaObjetos_.back();
    }
    if (!r->info) {
        const auto lugar = (r - memoriaObjetos_.data()) + 1;
        log_.Linea(
            "WARNING (setdialogo-estadoMem): el npc esta guardado en memoria pero no tiene informacion "
            "adicional! " +
            Cad(lugar) + " " + Cad(IDnpc) + " Creando info adicional...");
        r->info = std::vector<InfoMemoria>{{.accion = INF_OBJ::HABLAR}};
    }
    const auto hablar = std::find_if(r->info->begin(), r->info->end(),
                                     [](const InfoMemoria& m) { return m.accion == INF_OBJ::HABLAR; });
    // The talk action is added only to records without any action list. A list that lacks it is
    // left alone and the dialogue is not set.
    if (hablar == r->info->end()) {
        log_.Linea(
            "ERROR: Se intenta setear un dialogo en un npc u objeto que no tiene la accion hablar "
            "(estadoMem)");
        return;
    }
    hablar->IDdiag = IDdiag;
    // Writes the whole record, since the actions of an object are replaced together. Without
    // persistir the change lives in memory only, and a later CargaMemoriaObjetos that succeeds
    // replaces it with what the file holds.
    if (persistir) GuardaObjetoBBDD(*r);
    log_.Linea("INFO: Actualizado objeto en memoria, nuevo dialogo seteado en NPC: " + Cad(IDnpc));
}

void EstadoMem::CargaMemoriaObjetos() {
    // Gathered apart, so that a read that fails halfway leaves memoriaObjetos_ as it was. Both
    // tables must be read to the end before the result takes its place.
    std::vector<ObjetoMemoria> cargados;
    const bool ok = Lee("SELECT * FROM ObjEscenario ORDER BY rowid", {}, [&](const Fila& f) {
        const auto id = IDDesde(f.Entero("ID"));
        if (!id || std::any_of(cargados.begin(), cargados.end(), [&](const auto& o) { return o.ID == *id; }))
            return;
        cargados.push_back(
            {.ID = *id, .resuelto = f.Bandera("resuelto"), .bloqueado = f.Bandera("bloqueado")});
    });
    const bool okInfo =
        ok && Lee("SELECT * FROM ObjInfoEscenario ORDER BY rowid", {}, [&](const Fila& f) {
            const auto numero = f.Entero("ID");
            const auto id = IDDesde(numero);
            auto r = std::find_if(cargados.begin(), cargados.end(),
                                  [&](const auto& o) { return id && o.ID == *id; });
            // An action row whose object is not in the first table has nothing to attach to; it is
            // logged and skipped, and loading goes on.
            if (r == cargados.end()) {
                log_.Linea("ERROR: el indice de la informacion del objeto con ID: " +
                           (numero ? Cad(*numero) : std::string("?")) + " , incorrecto!!");
                return;
            }
            const auto accion = AccionDesdeNumero(f.Entero("indiceAccion"));
            if (!accion) return;
            InfoMemoria a{.accion = *accion, .bloqueado = f.Bandera("bloqueado")};
            // The content column is read only for the talk action; other kinds keep no dialogue
            // whatever the row says.
            if (*accion == INF_OBJ::HABLAR) {
                a.IDdiag = EnRangoOpt(f.Entero("contenidoAccion"), 1, NUM_DIALOGOS);
                if (a.IDdiag) log_.Linea("INFO: cambiada conversacion por defecto del npc: " + Cad(r->ID));
            }
            // Created by the first valid action, so an object without any keeps an empty optional,
            // not an empty list.
            if (!r->info) r->info.emplace();
            r->info->push_back(a);
        });
    // Without a readable file the memory of this run is the best there is.
    if (okInfo) memoriaObjetos_ = std::move(cargados);
}

// --- Scene positions -------------------------------------------------------------------------

void EstadoMem::InsertaCambioEscenarioBBDD(std::string_view nombreEscenario,
                                           const std::optional<PosicionPJ>& posicion,
                                           std::optional<bool> actual) {
    // The flag actual has three cases. Absent, this scene becomes the current one and every other
    // loses the mark; true or false, only this scene's row gets the value and the others stay as
    // they are.
    if (nombreEscenario.empty() || !EsEscenario(nombreEscenario)) {
        log_.Linea("ERROR: nombreEscenario invalido (InsertaCambioEscenarioBBDD)");
        return;
    }
    FilaPosicion fila{.nombreEscenario = std::string(nombreEscenario), .actual = actual.value_or(true)};
    if (posicion) {
        // Negative nodes are raised to 0, and a scale outside the valid range leaves the default
        // of the row.
        fila.x = std::max(posicion->x, 0);
        fila.y = std::max(posicion->y, 0);
        if (posicion->reductor && ReductorValido(*posicion->reductor)) fila.reductor = *posicion->reductor;
    }
    // Removed and appended again, as the DELETE and INSERT below do in the file, so memory and
    // file keep the same order.
    std::erase_if(posiciones_,
                  [&](const FilaPosicion& p) { return p.nombreEscenario == fila.nombreEscenario; });
    if (!actual)
        for (auto& p : posiciones_) p.actual = false;
    posiciones_.push_back(fila);

    Escribe("DELETE FROM PosPjEscenario WHERE nombreEscenario = ?", {nombreEscenario});
    Escribe(
        "INSERT INTO PosPjEscenario (nombreEscenario, actual, nodoX, nodoY, reductor) VALUES (?, ?, ?, ?, ?)",
        {nombreEscenario, fila.actual ? 1 : 0, fila.x, fila.y, fila.reductor});
    if (!actual)
        Escribe("UPDATE PosPjEscenario SET actual = 0 WHERE nombreEscenario <> ?", {nombreEscenario});
    log_.Linea("Escenario " + fila.nombreEscenario + " cambiado OK");
}

// Always passes a flag, so the other scenes keep their marks even when this one is set as current.
void EstadoMem::SetNodosEscenarioPosPJ(std::string_view nombreEscenario, NodoXY nodo,
                                       std::optional<float> reductor, bool actual) {
    InsertaCambioEscenarioBBDD(nombreEscenario, PosicionPJ{.x = nodo.x, .y = nodo.y, .reductor = reductor},
                               actual);
}

void EstadoMem::SetNodosEscenarioActual(int columna, int fila, float reductor) {
    // An invalid scale becomes 100 here instead of being refused, and the same corrected values go
    // to memory and file.
    const double r = ReductorValido(reductor) ? reductor : kReductorDefecto;
    columna = std::max(columna, 0);
    fila = std::max(fila, 0);
    for (auto& p : posiciones_)
        if (p.actual) {
            p.x = columna;
            p.y = fila;
            p.reductor = r;
        }
    // With no current scene this matches no row, just as the loop above changes nothing.
    Escribe("UPDATE PosPjEscenario SET nodoX = ?, nodoY = ?, reductor = ? WHERE actual = 1",
            {columna, fila, r});
    log_.Linea("Nodos escenario actual actualizados en BBDD");
}

std::optional<PosicionPJ> EstadoMem::GetPJEscenario(std::optional<std::string_view> nombreEscenario) {
    // With a name it looks for that scene, and without one for the scene marked as current; the
    // first match is taken.
    const auto p = std::find_if(posiciones_.begin(), posiciones_.end(), [&](const FilaPosicion& f) {
        return nombreEscenario ? f.nombreEscenario == *nombreEscenario : f.actual;
    });
    if (p == posiciones_.end()) {
        log_.Linea(
            "WARNING: no se los nodos donde estaba el pj, \xc2\xbf"
            "es la primera vez que se entra a este escenario?");
        return std::nullopt;
    }
    return PosicionPJ{.nombreEscenario = p->nombreEscenario,
                      .x = p->x,
                      .y = p->y,
                      .reductor = static_cast<float>(p->reductor),
                      .postura = POSTURA_GUARDADA};
}

// Every scene change leaves a position, so an empty list means that no scene has been entered
// since the save was created or wiped.
bool EstadoMem::IsPrimeraVezJuego() const {
    return posiciones_.empty();
}

// --- Inventory -------------------------------------------------------------------------------

void EstadoMem::AddObjetoInvToBBDD(const ObjetoInventario& objeto) {
    // All three requirements are tested before the first statement, so a refused item leaves no
    // partial rows. The name must be a text number because GetObjetosInvFromBBDD looks it up again
    // at each load.
    if (!objeto.ID) {
        log_.Linea("ERROR: El objeto que se quiere anyadir a la bbdd (inventario) no tiene ID");
        return;
    }
    if (!objeto.info) {
        log_.Linea("ERROR: El objeto que se quiere anyadir a la bbdd(inventario) no tiene campo info. ID: " +
                   Cad(*objeto.ID));
        return;
    }
    if (!objeto.IDnombre) {
        log_.Linea(
            "\n----ERROR: cualquier texto de un nombre de objeto de tipo inventario ha de ser un ID numerico "
            "de "
            "textosPJ, sin hacer la llamada a GetTextosIdm()\nNOMBRE: " +
            objeto.nombre + "\n----");
        return;
    }
    const IDs id = *objeto.ID;
    Escribe("DELETE FROM ObjInventario WHERE ID = ?", {id});
    Escribe("INSERT INTO ObjInventario (nombreObjInv, ID, nombre) VALUES (?, ?, ?)",
            {objeto.nombreObjInv, id, *objeto.IDnombre});
    Escribe("DELETE FROM ObjInfoInventario WHERE ID = ?", {id});
    for (const InfoObjetoInventario& a : *objeto.info)
        Escribe(
            "INSERT INTO ObjInfoInventario (ID, indiceAccion, bloqueado, texto, usarID) VALUES (?, ?, ?, ?, "
            "?)",
            {id, a.accion, Bandera(a.bloqueado), a.IDtexto.value_or(0), a.usarID.value_or(0)});
    // Combinations are replaced only when both lists are given; otherwise the saved ones stay.
    if (objeto.ID_obj_comb && objeto.ID_accion_comb) {
        Escribe("DELETE FROM CombObjInventario WHERE ID = ?", {id});
        const auto& scripts = *objeto.ID_accion_comb;
        // Each partner gets a row. If there are three partners but two scripts, the third is
        // stored with script 0.
        for (std::size_t i = 0; i < objeto.ID_obj_comb->size(); ++i)
            Escribe("INSERT INTO CombObjInventario (ID, ID_obj_comb, ID_accion_comb) VALUES (?, ?, ?)",
                    {id, (*objeto.ID_obj_comb)[i], i < scripts.size() ? scripts[i] : 0});
    }
    log_.Linea("Objeto de inventario guardado en BBDD");
}

// The inventory has no copy in this class, so the three deletions are the whole removal.
void EstadoMem::RemoveObjetoInvBBDD(IDs ID) {
    Escribe("DELETE FROM ObjInventario WHERE ID = ?", {ID});
    Escribe("DELETE FROM ObjInfoInventario WHERE ID = ?", {ID});
    Escribe("DELETE FROM CombObjInventario WHERE ID = ?", {ID});
}

// Reads in three passes: the items first, then their actions, then their combinations, each
// attached through busca. Rows of an item that the first pass rejected are skipped. A failed read
// only leaves its part out of the result.
std::vector<ObjetoInventario> EstadoMem::GetObjetosInvFromBBDD(const std::function<std::string(int)>& texto) {
    std::vector<ObjetoInventario> items;
    auto busca = [&](std::optional<IDs> id) {
        // An empty ID matches nothing and gives end(), so callers need no separate test for it.
        return std::find_if(items.begin(), items.end(), [&](const auto& o) { return id && o.ID == id; });
    };
    auto resuelve = [&](std::optional<int> id) { return id && texto ? texto(*id) : std::string(); };
    Lee("SELECT * FROM ObjInventario ORDER BY rowid", {}, [&](const Fila& f) {
        const auto id = IDDesde(f.Entero("ID"));
        const auto imagen = f.Texto("nombreObjInv");
        // The first row of an ID is kept, and a row without an image name makes no item.
        if (!id || !imagen || imagen->empty() || busca(id) != items.end()) return;
        const auto idNombre = EnRangoOpt(f.Entero("nombre"), 1, NUM_TEXTOS_PJ);
        items.push_back({.ID = id,
                         .nombreObjInv = *imagen,
                         .nombre = resuelve(idNombre),
                         .IDnombre = idNombre,
                         .info = std::vector<InfoObjetoInventario>{}});
    });
    Lee("SELECT * FROM ObjInfoInventario ORDER BY rowid", {}, [&](const Fila& f) {
        const auto item = busca(IDDesde(f.Entero("ID")));
        const auto accion = AccionDesdeNumero(f.Entero("indiceAccion"));
        if (item == items.end() || !accion) return;
        const auto idTexto = EnRangoOpt(f.Entero("texto"), 1, NUM_TEXTOS_PJ);
        item->info->push_back({.accion = *accion,
                               .bloqueado = f.Bandera("bloqueado"),
                               .IDtexto = idTexto,
                               .texto = resuelve(idTexto),
                               .usarID = EnRangoOpt(f.Entero("usarID"), 1, NUM_SCRIPTS_PUZZLE)});
    });
    Lee("SELECT * FROM CombObjInventario ORDER BY rowid", {}, [&](const Fila& f) {
        const auto item = busca(IDDesde(f.Entero("ID")));
        const auto pareja = IDDesde(f.Entero("ID_obj_comb"));
        if (item == items.end() || !pareja) return;
        // Both lists are created together and grow together, so entry i of one belongs to entry i
        // of the other; a bad script number is kept as 0 to hold its place.
        if (!item->ID_obj_comb) {
            item->ID_obj_comb.emplace();
            item->ID_accion_comb.emplace();
        }
        item->ID_obj_comb->push_back(*pareja);
        item->ID_accion_comb->push_back(
            EnRangoOpt(f.Entero("ID_accion_comb"), 1, NUM_SCRIPTS_PUZZLE).value_or(0));
    });
    return items;
}

// --- Contacts --------------------------------------------------------------------------------

void EstadoMem::SetContacto(const Contacto& contacto) {
    const auto previo = std::find_if(contactos_.begin(), contactos_.end(),
                                     [&](const Contacto& c) { return c.IDnpc == contacto.IDnpc; });
    // Memory holds what the file holds plus what is still to be written to it, so it decides
    // between a new row and the old one made over, whatever became of earlier writes.
    const bool nuevo = previo == contactos_.end();
    if (nuevo)
        contactos_.push_back(contacto);
    else
        *previo = contacto;

    const std::string textoBloqueado = contacto.textoBloqueado.value_or(kSinTexto);
    if (nuevo)
        Escribe(
            "INSERT INTO Contactos (nombreContacto, IDnpc, IDdiag, bloqueado, textoBloqueado) VALUES (?, ?, "
            "?, ?, ?)",
            {contacto.nombreContacto, contacto.IDnpc, contacto.IDdiag.value_or(0),
             Bandera(contacto.bloqueado), textoBloqueado});
    else
        Escribe(
            "UPDATE Contactos SET nombreContacto = ?, IDnpc = ?, IDdiag = ?, bloqueado = ?, textoBloqueado = "
            "? "
            "WHERE IDnpc = ?",
            {contacto.nombreContacto, contacto.IDnpc, contacto.IDdiag.value_or(0),
             Bandera(contacto.bloqueado), textoBloqueado, contacto.IDnpc});
    log_.Linea("INFO: Contacto insertado en la BBDD OK");
}

void EstadoMem::UpdateContacto(const Contacto& contacto) {
    // Changes the dialogue alone. For an NPC who is not a contact neither the loop nor the UPDATE
    // finds anything, so no contact is created.
    for (auto& c : contactos_)
        if (c.IDnpc == contacto.IDnpc) c.IDdiag = contacto.IDdiag;
    Escribe("UPDATE Contactos SET IDdiag = ? WHERE IDnpc = ?", {contacto.IDdiag.value_or(0), contacto.IDnpc});
    log_.Linea("INFO: Contacto actualizado en la BBDD OK");
}

// --- Events ----------------------------------------------------------------------------------

void EstadoMem::SetEvento(IDs ID, bool estado, bool temporal) {
    // Temporary events live in a list of their own and never reach the file. The same ID can
    // therefore have one state here and another among the saved events.
    if (temporal) {
        const auto e = std::find_if(eventosTemp_.begin(), eventosTemp_.end(),
                                    [&](const EventoTemporal& t) { return t.IDobj == ID; });
        if (e != eventosTemp_.end())
            e->estadoEvento = estado;
        else
            eventosTemp_.push_back({.IDobj = ID, .estadoEvento = estado});
        log_.Linea("INFO: evento temporal seteado OK: " + Cad(ID));
        return;
    }
    // Replaces any earlier state at once, so GetEstadoEvento answers with the new one before the
    // file is written.
    eventos_[static_cast<int>(ID)] = estado;
    // The mute settings are settings, not story: they reach the file at once.
    if (ID == IDs::MUSIC || ID == IDs::FX) {
        GuardaAjuste({{"DELETE FROM Eventos WHERE nombreEvento = ?", {ID}},
                      {"INSERT INTO Eventos (nombreEvento, estado) VALUES (?, ?)", {ID, Bandera(estado)}}});
    } else {
        Escribe("DELETE FROM Eventos WHERE nombreEvento = ?", {ID});
        Escribe("INSERT INTO Eventos (nombreEvento, estado) VALUES (?, ?)", {ID, Bandera(estado)});
    }
    log_.Linea("Evento guardado OK: " + Cad(ID) + " --> " + Bandera(estado));
}

bool EstadoMem::GetEstadoEvento(IDs ID, bool defecto, bool temporal) const {
    // Looks only in the list that was asked for; an event never set there gives the caller's
    // default.
    if (temporal) {
        for (const auto& t : eventosTemp_)
            if (t.IDobj == ID) return t.estadoEvento;
        return defecto;
    }
    const auto e = eventos_.find(static_cast<int>(ID));
    return e != eventos_.end() ? e->second : defecto;
}

// --- Pending scene-load script ---------------------------------------------------------------

void EstadoMem::SetCombCargaEscenario(int numeroScript, std::optional<std::string> nombreEscenario) {
    // The script must exist, and the scene, when one is named, must be known; with no name the
    // text "false" is stored.
    if (!EnRango(numeroScript, 1, NUM_SCRIPTS_PUZZLE) ||
        (nombreEscenario && !EsEscenario(*nombreEscenario))) {
        log_.Linea("ERROR: combinacion de carga de escenario invalida: " + Cad(numeroScript) + " " +
                   nombreEscenario.value_or(kSinEscenario));
        return;
    }
    combCarga_ = CombCargaEscenario{.combinacion = numeroScript, .nombreEscenario = nombreEscenario};
    // The table holds one pending script, so a new one replaces whatever was there.
    Escribe("DELETE FROM CombCargaEscenario", {});
    Escribe("INSERT INTO CombCargaEscenario (combinacion, nombreEscenario) VALUES (?, ?)",
            {numeroScript, nombreEscenario.value_or(kSinEscenario)});
    log_.Linea("INFO: Combinacion de carga de escenario insertada en la BBDD OK");
}

void EstadoMem::BorraCombCargaEscenario() {
    combCarga_ = std::nullopt;
    Escribe("DELETE FROM CombCargaEscenario", {});
}

// --- Hints, text speed, language -------------------------------------------------------------

void EstadoMem::SetPistas(int pistaActual, int pistaBloqueada) {
    // The blocked hint may be one past the last, NUM_PISTAS + 1, while the current one stops at
    // NUM_PISTAS. LeeCopiaEnMemoria applies the same limits, so what is accepted here reads back
    // unchanged.
    if (!EnRango(pistaActual, 0, NUM_PISTAS) || !EnRango(pistaBloqueada, 0, NUM_PISTAS + 1)) {
        log_.Linea("ERROR: progreso de pistas invalido: " + Cad(pistaActual) + " " + Cad(pistaBloqueada));
        return;
    }
    pistas_ = {.pistaActual = pistaActual, .pistaBloqueada = pistaBloqueada};
    Escribe("DELETE FROM Pistas", {});
    Escribe("INSERT INTO Pistas (pistaActual, pistaBloqueada) VALUES (?, ?)", {pistaActual, pistaBloqueada});
    log_.Linea("INFO: Pista guardada correctamente en la bbdd!");
}

void EstadoMem::SetValorTiempoTexto(int porcentaje) {
    // Both ends are valid: 0 and 100 are stored, -1 and 101 are logged and change nothing.
    if (!EnRango(porcentaje, 0, 100)) {
        log_.Linea("ERROR: valor del tiempo del texto fuera de rango: " + Cad(porcentaje));
        return;
    }
    tiempoTextos_ = porcentaje;
    // Committed on its own, so the value survives even if the story moment under way is dropped.
    GuardaAjuste({{"DELETE FROM TiempoTextos", {}},
                  {"INSERT INTO TiempoTextos (porcentaje) VALUES (?)", {porcentaje}}});
    log_.Linea("INFO: Valor del tiempo del texto guardado en la BBDD");
}

void EstadoMem::SetIdioma(Idioma idioma) {
    // Checked first, because a number that names no language would be read back as none at the
    // next start.
    if (!IdiomaDesdeNumero(static_cast<int>(idioma))) {
        log_.Linea("ERROR: idioma invalido: " + Cad(static_cast<int>(idioma)));
        return;
    }
    idioma_ = idioma;
    GuardaAjuste(
        {{"DELETE FROM Idioma", {}}, {"INSERT INTO Idioma (ID) VALUES (?)", {static_cast<int>(idioma)}}});
    log_.Linea("INFO: Idioma guardado correctamente en la bbdd!");
}

// --- The whole game --------------------------------------------------------------------------

std::optional<PosicionPJ> EstadoMem::LoadGame(
    const std::function<void(std::vector<Contacto>)>& cargaContactos) {
    // The file is older than memory here, and loading it would undo changes the player has already
    // seen.
    if (memoriaSinGuardar_)
        log_.Linea("WARNING: la memoria de objetos no se pudo guardar, se conserva la de esta partida");
    else
        CargaMemoriaObjetos();
    // The contacts are handed over from memory, which Abre filled and the setters keep current.
    if (cargaContactos) cargaContactos(contactos_);
    log_.Linea("** Cargada informacion de todos los objetos del capitulo desde BBDD -> OK! ** ");
    // The position of the current scene, or none in a new game.
    return GetPJEscenario();
}

void EstadoMem::BorraBBDD() {
    // The wipe makes memory and file agree again, once it is confirmed.
    memoriaSinGuardar_ = false;
    // If the wipe cannot be committed, this makes Confirma set memoriaSinGuardar_ again, and
    // LoadGame then keeps the emptied memory instead of bringing back the old objects.
    loteTocaObjetos_ = true;
    // The deletions join the current batch and become final only with Confirma.
    for (const char* tabla : kTablasPartida) Escribe(std::string("DELETE FROM ") + tabla, {});
    log_.Linea("tablas de BBDD vaciadas");
    eventos_.clear();
    posiciones_.clear();
    contactos_.clear();
    combCarga_ = std::nullopt;
    pistas_ = ProgresoPistas{};
    memoriaObjetos_.clear();
    log_.Linea("Borrado memoria ok");
}

}  // namespace aventura
