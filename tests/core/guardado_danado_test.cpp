// Saves that the game finds in a bad way: cut short, garbled inside, another program's SQLite
// file, a file of another schema, one it may not write, and one a second copy of the game has
// open. Each is reported on standard error, nothing crashes, and nothing of the player's is
// lost: a file that cannot be read is set aside byte for byte, never replaced in place.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

#include "carpeta_temporal.h"
#include "core/estado_mem.h"

namespace aventura {
namespace {

namespace fs = std::filesystem;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

const std::vector<std::string> kEscenarios = {"Habitacion", "Rellano", "Bar"};

std::string Lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void Escribe(const fs::path& p, const std::string& s) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << s;
}

void Sql(const fs::path& p, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

std::string QuickCheck(const fs::path& p) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    std::string r = "(fails)";
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        r = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return r;
}

struct Guardado : ::testing::Test {
    prueba::CarpetaTemporal dir;
    Registro log;
    Guardado() { log.SetActivo(false); }
    fs::path Archivo() const { return dir / "data.db"; }
    std::unique_ptr<EstadoMem> Abre() {
        return std::make_unique<EstadoMem>(dir.str(), log, EstadoMem::Opciones{.escenarios = kEscenarios});
    }
    // A save a few moments into a game, large enough to span several pages.
    void Partida() {
        auto e = Abre();
        e->InsertaCambioEscenarioBBDD("Rellano", std::nullopt);
        for (int i = 0; i < 60; ++i) e->SetEvento(static_cast<IDs>(40 + i));
        for (int i = 0; i < 40; ++i)
            e->AddObjetoToMem(ObjetoMemoria{.ID = static_cast<IDs>(1 + i), .resuelto = true});
        ASSERT_TRUE(e->Confirma());
    }
};

// Files the store cannot take as its save: each is moved aside whole and a fresh save begins.
TEST_F(Guardado, UnreadableFilesAreSetAsideWholeAndAFreshSaveStarts) {
    struct Caso {
        const char* nombre;
        std::function<void(const fs::path&)> estropea;
        const char* motivo;  // in the report
    };
    const Caso casos[] = {
        {"cut short inside its pages",
         [](const fs::path& p) { Escribe(p, Lee(p).substr(0, Lee(p).size() / 2)); }, "malformed"},
        {"cut short inside its header", [](const fs::path& p) { Escribe(p, Lee(p).substr(0, 60)); }, ""},
        {"garbled pages behind a sound header",
         [](const fs::path& p) {
             std::string s = Lee(p);
             for (std::size_t i = 4096; i < s.size(); i += 7) s[i] = static_cast<char>(s[i] ^ 0x5a);
             Escribe(p, s);
         },
         ""},
        {"another program's database",
         [](const fs::path& p) {
             fs::remove(p);
             Sql(p,
                 "CREATE TABLE clientes (id INTEGER, nombre TEXT); INSERT INTO clientes VALUES (1, 'Ana')");
         },
         "not a save of this game (its tables: clientes)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove_all(dir.ruta());
        fs::create_directories(dir.ruta());
        Partida();
        c.estropea(Archivo());
        const std::string antes = Lee(Archivo());
        CaptureStderr();
        auto e = Abre();
        const std::string err = GetCapturedStderr();
        EXPECT_NE(err.find("ERROR: save " + Archivo().string() + ": "), std::string::npos) << err;
        EXPECT_NE(err.find(c.motivo), std::string::npos) << err;
        EXPECT_NE(err.find("set aside as " + Archivo().string() + ".damaged-1"), std::string::npos) << err;
        EXPECT_EQ(Lee(dir / "data.db.damaged-1"), antes);
        ASSERT_TRUE(e->Abierta());
        EXPECT_TRUE(e->IsPrimeraVezJuego());
        e->SetEvento(IDs::EVENTO_FOTO_OK);
        EXPECT_TRUE(e->Confirma());
        e.reset();
        EXPECT_EQ(QuickCheck(Archivo()), "ok");
        EXPECT_TRUE(Abre()->GetEstadoEvento(IDs::EVENTO_FOTO_OK, false));
    }
}

// Our tables with other columns, as another version may leave them: the columns the game needs
// are added and reported, and the rows already there stay.
TEST_F(Guardado, AnotherSchemaIsReportedAndItsRowsKept) {
    Sql(Archivo(),
        "CREATE TABLE Eventos (codigo TEXT, valor BLOB); INSERT INTO Eventos VALUES ('x', x'00ff');"
        "CREATE TABLE Idioma (nombre TEXT); INSERT INTO Idioma VALUES ('klingon')");
    CaptureStderr();
    auto e = Abre();
    const std::string err = GetCapturedStderr();
    EXPECT_NE(err.find("table Eventos had no column nombreEvento"), std::string::npos) << err;
    EXPECT_NE(err.find("table Idioma had no column ID"), std::string::npos) << err;
    ASSERT_TRUE(e->Abierta());
    EXPECT_FALSE(e->GetIdioma());
    EXPECT_TRUE(e->IsPrimeraVezJuego());
    e->SetEvento(IDs::EVENTO_FOTO_OK);
    EXPECT_TRUE(e->Confirma());
    e.reset();
    EXPECT_TRUE(Abre()->GetEstadoEvento(IDs::EVENTO_FOTO_OK, false));
    sqlite3* db = nullptr;
    sqlite3_open(Archivo().c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM Eventos WHERE codigo = 'x'", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 1);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

// A save the game may read but not write: the saved game still continues, every lost write is
// reported, and the file is left exactly as it was.
TEST_F(Guardado, AReadOnlySaveContinuesAndIsNeverWritten) {
    Partida();
    const std::string antes = Lee(Archivo());
    // Root writes through file modes; the immutable flag holds even for it.
    const bool root = ::geteuid() == 0;
    const std::string fija = "chattr +i '" + Archivo().string() + "' 2>/dev/null";
    if (root ? std::system(fija.c_str()) != 0 : (fs::permissions(Archivo(), fs::perms::owner_read), false))
        GTEST_SKIP() << "no way to make a file read-only for root here";
    CaptureStderr();
    {
        auto e = Abre();
        ASSERT_TRUE(e->Abierta());
        ASSERT_TRUE(e->LoadGame({}));
        EXPECT_EQ(e->LoadGame({})->nombreEscenario, "Rellano");
        EXPECT_TRUE(e->GetEstadoEvento(static_cast<IDs>(40), false));
        e->SetEvento(IDs::EVENTO_FOTO_OK);
        EXPECT_FALSE(e->Confirma());
        EXPECT_TRUE(e->GetEstadoEvento(IDs::EVENTO_FOTO_OK, false));  // play goes on from memory
    }
    const std::string err = GetCapturedStderr();
    if (root) std::system(("chattr -i '" + Archivo().string() + "'").c_str());
    fs::permissions(Archivo(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(err.find("readonly"), std::string::npos) << err;
    EXPECT_EQ(Lee(Archivo()), antes);
    EXPECT_FALSE(fs::exists(dir / "data.db.damaged-1"));
}

// Two copies of the game on one save: the second reports and never writes, so the first one's
// moments are all there, in a sound file.
TEST_F(Guardado, ASecondCopyOnTheSameSaveReportsAndLeavesItAlone) {
    auto primera = Abre();
    primera->InsertaCambioEscenarioBBDD("Bar", std::nullopt);
    primera->SetEvento(IDs::EVENTO_FOTO_OK);
    ASSERT_TRUE(primera->Confirma());
    CaptureStderr();
    auto segunda = Abre();
    const std::string err = GetCapturedStderr();
    EXPECT_NE(err.find("ERROR: save " + Archivo().string() + ": in use by another copy of the game"),
              std::string::npos)
        << err;
    // The second copy's new game and moments stay in its memory.
    segunda->BorraBBDD();
    segunda->InsertaCambioEscenarioBBDD("Habitacion", std::nullopt);
    segunda->SetEvento(IDs::EVENTO_TOMAR_CAFE);
    segunda->Confirma();
    EXPECT_TRUE(segunda->GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, false));
    // The first goes on saving.
    primera->InsertaCambioEscenarioBBDD("Rellano", std::nullopt);
    EXPECT_TRUE(primera->Confirma());
    segunda.reset();
    primera.reset();
    EXPECT_EQ(QuickCheck(Archivo()), "ok");
    auto e = Abre();
    EXPECT_EQ(e->LoadGame({})->nombreEscenario, "Rellano");
    EXPECT_TRUE(e->GetEstadoEvento(IDs::EVENTO_FOTO_OK, false));
    EXPECT_FALSE(e->GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, false));
    // Once the first copy has gone, the next one saves again.
    e->SetEvento(IDs::EVENTO_TOMAR_CAFE);
    EXPECT_TRUE(e->Confirma());
}

}  // namespace
}  // namespace aventura
