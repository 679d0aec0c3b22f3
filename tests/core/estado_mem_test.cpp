/*
 * Drives the save-state store through its public calls and checks both what it answers from memory
 * and what reaches data.db, read through a second SQLite connection. The usual path is to open a
 * store on a temporary folder, write through it, call Confirma, compare the raw rows, then reopen
 * the store to see what survives a restart. The failure tests make a chosen write fail through
 * provocaFallo, or hold a lock from the second connection, and expect the file to keep a whole
 * earlier state while memory keeps the newer one. EstadoAnterior and UnEvento supply the before
 * and after states for those tests, in that order. Volcado renders the listed tables as text, so
 * two states of the file compare as two strings.
 */
#include "core/estado_mem.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>

#include "carpeta_temporal.h"
#include "core/idioma.h"

namespace aventura {
namespace {

namespace fs = std::filesystem;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// The scene names handed to each store. "Atlantida" is not among them, and the tests below use it
// as the name that must be refused, so adding it here would break them.
const std::vector<std::string> kEscenarios = {"Habitacion", "Rellano", "CalleGeneral",  "Bar",
                                              "Cocina",     "Metro1",  "PasilloTrabajo"};

// The tables that Volcado prints, in this fixed order. A table left out of this list would drop
// out of the whole-file comparisons, and a partial write to it would go unnoticed there.
const char* const kTablas[] = {"Idioma",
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

// A plain second connection to the file, to see the rows exactly as they are stored.
class Crudo {
  public:
    // sqlite3_open creates the file when there is none. ColumnaQueFalta relies on that to lay down
    // a table before the store has ever run in the folder.
    explicit Crudo(const fs::path& ruta) { sqlite3_open(ruta.c_str(), &db_); }
    // Closing with the object means that a temporary such as Crudo(ruta).Volcado() lets go of the
    // file at the end of its statement, before the store under test needs it again.
    ~Crudo() { sqlite3_close(db_); }
    sqlite3* db() { return db_; }

    // Takes several statements separated by semicolons, since sqlite3_exec runs them in turn and
    // stops at the first error. An error fails the test without ending it.
    void Ejecuta(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (error ? error : "?");
            // The message is allocated by SQLite, so it has to go back through sqlite3_free.
            sqlite3_free(error);
        }
    }
    // Each row as "i:5|t:true|r:87.5|n", in insertion order.
    std::vector<std::string> Filas(const std::string& tabla) {
        std::vector<std::string> filas;
        sqlite3_stmt* s = nullptr;
        // A table name cannot be bound as a parameter, so it is pasted into the text. Ordering by
        // rowid makes position part of the check: a row updated in place stays where it was, while
        // one deleted and inserted again normally moves to the end.
        if (sqlite3_prepare_v2(db_, ("SELECT * FROM " + tabla + " ORDER BY rowid").c_str(), -1, &s,
                               nullptr) != SQLITE_OK) {
            // A failed prepare leaves the statement null, which sqlite3_finalize accepts.
            sqlite3_finalize(s);
            // A marker row instead of an empty list, so that a check such as Filas(t).empty()
            // fails when the table cannot be read rather than passing by accident.
            return {"<sin tabla>"};
        }
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string f;
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                if (i) f += "|";
                // Branches on the type of the stored value itself, so the integer 1 prints as
                // "i:1" and the text 1 as "t:1". The store treats the two differently, as
                // ValoresFueraDeRango shows.
                switch (sqlite3_column_type(s, i)) {
                    case SQLITE_INTEGER:
                        f += "i:" + std::to_string(sqlite3_column_int64(s, i));
                        break;
                    case SQLITE_FLOAT: {
                        char b[32];
                        // The %g format drops trailing zeros and keeps six significant digits, so
                        // 87.5 prints as "r:87.5".
                        std::snprintf(b, sizeof b, "r:%g", sqlite3_column_double(s, i));
                        f += b;
                        break;
                    }
                    case SQLITE_TEXT:
                        // The pointer belongs to the statement and stops being valid at the next
                        // step, so the text is copied into the row here.
                        f += "t:" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
                        break;
                    // NULL lands here, and so would a blob; both print as "n".
                    default:
                        f += "n";
                }
            }
            filas.push_back(f);
        }
        // Finalizing ends the read, which frees the file for the store unless the caller opened a
        // transaction with BEGIN. In that case the read lock stays until ROLLBACK.
        sqlite3_finalize(s);
        return filas;
    }
    // Gives one line per table, with a space before each row: "Pistas: [i:2|i:5]" for one row and
    // "Pistas:" for none. UnAjusteNoArrastraElMomentoEnCurso searches and edits this text, so a
    // change of format has to be carried over there.
    std::string Volcado() {
        std::string v;
        for (const char* t : kTablas) {
            v += std::string(t) + ":";
            for (const auto& f : Filas(t)) v += " [" + f + "]";
            v += "\n";
        }
        return v;
    }
    // Column names in order; a declared type would show in brackets.
    std::string Columnas(const std::string& tabla) {
        std::string c;
        sqlite3_stmt* s = nullptr;
        // In the result of table_info, column 1 is the name and column 2 the declared type. A
        // table that does not exist gives no rows and so an empty string.
        sqlite3_prepare_v2(db_, ("PRAGMA table_info(" + tabla + ")").c_str(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            if (!c.empty()) c += ",";
            c += reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            const std::string tipo = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
            if (!tipo.empty()) c += "[" + tipo + "]";
        }
        sqlite3_finalize(s);
        return c;
    }

  private:
    // Owned by this object and closed in the destructor.
    sqlite3* db_ = nullptr;
};

// GoogleTest builds a new fixture for each test, so no test sees the folder or the log of another.
struct EstadoTest : ::testing::Test {
    prueba::CarpetaTemporal dir;
    Registro log;

    // Tests still find messages with Contiene while the log is inactive, so this does not get in
    // the way of the checks on it.
    EstadoTest() { log.SetActivo(false); }
    // Builds a new store over the same folder at each call, which is how the tests restart the
    // game. Calling it while an earlier store is alive puts two connections on one file. An empty
    // fallo injects no failure. Opciones is spelled out because make_unique cannot forward a bare
    // braced list.
    std::unique_ptr<EstadoMem> Abre(std::function<bool(std::string_view)> fallo = {}) {
        return std::make_unique<EstadoMem>(
            dir.str(), log, EstadoMem::Opciones{.escenarios = kEscenarios, .provocaFallo = std::move(fallo)});
    }
    fs::path Archivo() const { return dir / "data.db"; }
    // Reads through a connection that lasts for this call only, so it leaves no lock behind for
    // the next Confirma.
    std::string Volcado() { return Crudo(Archivo()).Volcado(); }
};

// An item that fills its optional parts. ID_obj_comb and ID_accion_comb run in parallel by index:
// PLATOS_SUCIOS goes with 3 and RATA with 4, stored as the rows "i:17|i:13|i:3" and
// "i:17|i:14|i:4". The file gets the text number 120 and not the word "Queso".
ObjetoInventario Queso() {
    return {.ID = IDs::QUESO,
            .nombreObjInv = "Inventario/queso.png",
            .nombre = "Queso",
            .IDnombre = 120,
            .info =
                std::vector<InfoObjetoInventario>{
                    {.accion = INF_OBJ::MIRAR, .IDtexto = 121},
                    {.accion = INF_OBJ::USAR, .bloqueado = true, .IDtexto = 122, .usarID = 3}},
            .ID_obj_comb = std::vector<IDs>{IDs::PLATOS_SUCIOS, IDs::RATA},
            .ID_accion_comb = std::vector<int>{3, 4}};
}

TEST_F(EstadoTest, PrimerArranque) {
    CaptureStderr();
    auto e = Abre();
    // The first store must be gone before the next is built, because assigning over e would
    // construct the second one while the first was still open.
    e.reset();
    e = Abre();  // and a start on the file just made
    // Covers both starts: neither making a new file nor reopening an empty one may report an
    // error.
    EXPECT_EQ(GetCapturedStderr(), "");
    ASSERT_TRUE(e->Abierta());
    EXPECT_TRUE(fs::exists(Archivo()));
    EXPECT_TRUE(e->IsPrimeraVezJuego());
    EXPECT_FALSE(e->GetIdioma());
    EXPECT_EQ(e->GetValorTiempoTexto(), 70);
    EXPECT_EQ(e->GetPistas(), (ProgresoPistas{0, 4}));
    EXPECT_FALSE(e->GetCombCargaEscenario());
    // The second argument is what comes back for an event with no row. Asking with true and then
    // with false, and getting each back, shows that nothing is stored.
    EXPECT_TRUE(e->GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, true));
    EXPECT_FALSE(e->GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, false));
    EXPECT_FALSE(e->GetPJEscenario());

    Crudo c(Archivo());
    const std::pair<const char*, const char*> columnas[] = {
        {"Idioma", "ID"},
        {"ObjEscenario", "ID,resuelto,bloqueado"},
        {"ObjInfoEscenario", "ID,indiceAccion,bloqueado,contenidoAccion"},
        {"PosPjEscenario", "nombreEscenario,actual,nodoX,nodoY,reductor"},
        {"ObjInventario", "nombreObjInv,ID,nombre"},
        {"ObjInfoInventario", "ID,indiceAccion,bloqueado,texto,usarID"},
        {"CombObjInventario", "ID,ID_obj_comb,ID_accion_comb"},
        {"Contactos", "nombreContacto,IDnpc,IDdiag,bloqueado,textoBloqueado"},
        {"Eventos", "nombreEvento,estado"},
        {"CombCargaEscenario", "combinacion,nombreEscenario"},
        {"Pistas", "pistaActual,pistaBloqueada"},
        {"TiempoTextos", "porcentaje"},
    };
    // None of the expected strings has a bracket, so the columns carry no declared type and SQLite
    // keeps each value in the type it was written with. The exact "i:", "r:" and "t:" prefixes
    // expected in later tests depend on that.
    for (const auto& [tabla, cols] : columnas) {
        EXPECT_EQ(c.Columnas(tabla), cols) << tabla;
        // Defaults such as 70 and {0, 4} come from reading an empty table. Creating the file
        // writes no rows for them.
        EXPECT_TRUE(c.Filas(tabla).empty()) << tabla;
    }
}

// Everything the store writes, read back after a restart, and the rows as they are stored.
TEST_F(EstadoTest, CadaTablaSobreviveAlReinicio) {
    // The apostrophes would end a SQL literal if the name were pasted into a statement, and the
    // two-byte UTF-8 letter shows whether bytes come through unchanged. The hex escape ends after
    // 80 because the letter l is not a hex digit.
    const std::string nombreFr = "L'ami d'\xc3\x80lex";
    {
        auto e = Abre();
        e->SetIdioma(Idioma::FR);
        e->SetValorTiempoTexto(35);
        e->SetPistas(3, 7);
        e->SetCombCargaEscenario(149, "Cocina");
        e->SetEvento(IDs::EVENTO_TOMAR_CAFE);
        e->SetEvento(IDs::EVENTO_FOTO_OK, false);
        // With no position given the row starts at node (0, 0), and the next call fills in (5, 2)
        // and 87.5 for whichever scene is current. Entering Bar then takes the current mark away,
        // so Habitacion must end as "i:0|i:5|i:2|r:87.5".
        e->InsertaCambioEscenarioBBDD("Habitacion", std::nullopt);
        e->SetNodosEscenarioActual(5, 2, 87.5f);
        e->InsertaCambioEscenarioBBDD("Bar", PosicionPJ{.x = 3, .y = 1});
        // Writes a position for a scene the player is not in. Bar stays current, hence the 0 in
        // the second column of the Cocina row.
        e->SetNodosEscenarioPosPJ("Cocina", {.x = 2, .y = 2}, 60.f);
        e->AddObjetoToMem(
            ObjetoMemoria{.ID = IDs::PAPELERA,
                          .resuelto = true,
                          .bloqueado = true,
                          .info = std::vector<InfoMemoria>{{.accion = INF_OBJ::MIRAR, .bloqueado = true},
                                                           {.accion = INF_OBJ::HABLAR, .IDdiag = 17}}});
        // An object without an action list gets a row in ObjEscenario and none in
        // ObjInfoEscenario. It must read back with no list at all.
        e->AddObjetoToMem(ObjetoMemoria{.ID = IDs::GATO});
        e->AddObjetoInvToBBDD(Queso());
        e->AddObjetoInvToBBDD({.ID = IDs::JABON,
                               .nombreObjInv = "1/Escenarios/Cocina/jabon.png",
                               .IDnombre = 130,
                               .info = std::vector<InfoObjetoInventario>{{.accion = INF_OBJ::MIRAR}}});
        e->SetContacto({.nombreContacto = nombreFr,
                        .IDnpc = IDs::COLEGA,
                        .IDdiag = 5,
                        .bloqueado = true,
                        .textoBloqueado = "Il n'est pas l\xc3\xa0"});
        e->SetContacto({.nombreContacto = "Vieja", .IDnpc = IDs::VIEJA, .IDdiag = 7});
        // Rewrites the first contact without its block. The row must keep first place, take
        // conversation 6, and have its old blocked text replaced by the "0" that stands for no
        // text.
        e->SetContacto({.nombreContacto = nombreFr, .IDnpc = IDs::COLEGA, .IDdiag = 6});  // unblocked later
        ASSERT_TRUE(e->Confirma());
    }

    Crudo c(Archivo());
    using V = std::vector<std::string>;
    EXPECT_EQ(c.Filas("Idioma"), V{"i:3"});
    EXPECT_EQ(c.Filas("TiempoTextos"), V{"i:35"});
    EXPECT_EQ(c.Filas("Pistas"), V{"i:3|i:7"});
    EXPECT_EQ(c.Filas("CombCargaEscenario"), V{"i:149|t:Cocina"});
    // Event states are stored as the words true and false, while the current mark in
    // PosPjEscenario is the integer 1 or 0. The reader accepts only the matching form in each
    // case.
    EXPECT_EQ(c.Filas("Eventos"), (V{"i:42|t:true", "i:86|t:false"}));
    // The 60.f and the default of 100 are whole numbers and are expected as integers; 87.5 has a
    // fraction and is stored as a real.
    EXPECT_EQ(c.Filas("PosPjEscenario"),
              (V{"t:Habitacion|i:0|i:5|i:2|r:87.5", "t:Bar|i:1|i:3|i:1|i:100", "t:Cocina|i:0|i:2|i:2|i:60"}));
    EXPECT_EQ(c.Filas("ObjEscenario"), (V{"i:36|t:true|t:true", "i:8|t:false|t:false"}));
    // An absent conversation is stored as 0. The first action, written without IDdiag, gives "i:0"
    // here and reads back as no value further down.
    EXPECT_EQ(c.Filas("ObjInfoEscenario"), (V{"i:36|i:1|t:true|i:0", "i:36|i:4|t:false|i:17"}));
    EXPECT_EQ(c.Filas("ObjInventario"),
              (V{"t:Inventario/queso.png|i:17|i:120", "t:1/Escenarios/Cocina/jabon.png|i:18|i:130"}));
    // Absent text and usarID numbers are stored as 0 too, as the last row shows for the second
    // item, which set neither.
    EXPECT_EQ(c.Filas("ObjInfoInventario"),
              (V{"i:17|i:1|t:false|i:121|i:0", "i:17|i:3|t:true|i:122|i:3", "i:18|i:1|t:false|i:0|i:0"}));
    EXPECT_EQ(c.Filas("CombObjInventario"), (V{"i:17|i:13|i:3", "i:17|i:14|i:4"}));
    EXPECT_EQ(c.Filas("Contactos"),
              (V{"t:" + nombreFr + "|i:5|i:6|t:false|t:0", "t:Vieja|i:4|i:7|t:false|t:0"}));

    const std::string antes = c.Volcado();
    auto e = Abre();
    EXPECT_EQ(c.Volcado(), antes) << "opening an existing save must not change it";

    EXPECT_EQ(e->GetIdioma(), Idioma::FR);
    EXPECT_EQ(e->GetValorTiempoTexto(), 35);
    EXPECT_EQ(e->GetPistas(), (ProgresoPistas{3, 7}));
    ASSERT_TRUE(e->GetCombCargaEscenario());
    EXPECT_EQ(e->GetCombCargaEscenario()->combinacion, 149);
    EXPECT_EQ(e->GetCombCargaEscenario()->nombreEscenario, "Cocina");
    EXPECT_TRUE(e->GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, false));
    EXPECT_FALSE(e->GetEstadoEvento(IDs::EVENTO_FOTO_OK, true));
    EXPECT_FALSE(e->IsPrimeraVezJuego());

    std::vector<Contacto> alTelefono;
    // LoadGame passes the contacts to the callback and returns the position in the current scene,
    // so one call yields both halves of a continued game.
    const auto pos = e->LoadGame([&](std::vector<Contacto> l) { alTelefono = std::move(l); });
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->nombreEscenario, "Bar");
    EXPECT_EQ(pos->nodo(), (NodoXY{3, 1}));
    EXPECT_EQ(pos->reductor, 100.f);
    // PosPjEscenario has no column for the posture, so this value cannot come from the file; it is
    // what a loaded position starts with.
    EXPECT_EQ(pos->postura, "EstaticoIzquierda");
    const auto hab = e->GetPJEscenario("Habitacion");
    ASSERT_TRUE(hab);
    EXPECT_EQ(hab->nodo(), (NodoXY{5, 2}));
    EXPECT_EQ(hab->reductor, 87.5f);

    ASSERT_EQ(alTelefono.size(), 2u);
    EXPECT_EQ(alTelefono[0], (Contacto{.nombreContacto = nombreFr, .IDnpc = IDs::COLEGA, .IDdiag = 6}));
    EXPECT_EQ(alTelefono[1], (Contacto{.nombreContacto = "Vieja", .IDnpc = IDs::VIEJA, .IDdiag = 7}));

    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(e->GetMemoriaObjetos().size(), 2u);
    const ObjetoMemoria& papelera = e->GetMemoriaObjetos()[0];
    EXPECT_EQ(papelera.ID, IDs::PAPELERA);
    EXPECT_TRUE(papelera.resuelto && papelera.bloqueado);
    ASSERT_TRUE(papelera.info);
    ASSERT_EQ(papelera.info->size(), 2u);
    EXPECT_TRUE((*papelera.info)[0].bloqueado);
    EXPECT_FALSE((*papelera.info)[0].IDdiag);
    EXPECT_EQ((*papelera.info)[1].IDdiag, 17);
    EXPECT_FALSE(e->GetMemoriaObjetos()[1].info);

    const auto items = e->GetObjetosInvFromBBDD([](int id) { return "T" + std::to_string(id); });
    ASSERT_EQ(items.size(), 2u);
    const ObjetoInventario& q = items[0];
    EXPECT_EQ(q.ID, IDs::QUESO);
    EXPECT_EQ(q.nombre, "T120");
    EXPECT_EQ(q.nombreObjInv, "Inventario/queso.png");
    ASSERT_TRUE(q.info);
    ASSERT_EQ(q.info->size(), 2u);
    EXPECT_EQ((*q.info)[0].texto, "T121");
    EXPECT_FALSE((*q.info)[0].usarID);
    EXPECT_EQ((*q.info)[1].accion, INF_OBJ::USAR);
    EXPECT_TRUE((*q.info)[1].bloqueado);
    EXPECT_EQ((*q.info)[1].usarID, 3);
    EXPECT_EQ(q.ID_obj_comb, (std::vector<IDs>{IDs::PLATOS_SUCIOS, IDs::RATA}));
    EXPECT_EQ(q.ID_accion_comb, (std::vector<int>{3, 4}));
    // An item with no saved pairs must come back without the lists, not with empty ones.
    EXPECT_FALSE(items[1].ID_obj_comb);
    EXPECT_EQ(items[1].nombre, "T130");
}

TEST_F(EstadoTest, MemoriaDeObjetos) {
    auto e = Abre();
    // The two HABLAR entries differ in both block and conversation, so the checks below can tell
    // which of them was applied.
    const auto info = std::vector<InfoMemoria>{{.accion = INF_OBJ::MIRAR, .bloqueado = true},
                                               {.accion = INF_OBJ::HABLAR, .IDdiag = 40},
                                               {.accion = INF_OBJ::HABLAR, .bloqueado = true, .IDdiag = 41}};
    e->AddObjetoToMem(ObjetoMemoria{.ID = IDs::BARMAN, .resuelto = false, .bloqueado = true, .info = info});
    // A second call without actions changes the flags only, in memory and in the file.
    e->AddObjetoToMem(IDs::BARMAN, true, false, std::nullopt);
    // Without an ID the call must be logged and add nothing. The size of 1 asserted below would be
    // 2 if it had added a record.
    e->AddObjetoToMem(std::nullopt, true, true, std::nullopt);
    EXPECT_TRUE(log.Contiene("ERROR: el objeto para anyadir a memoria no tiene campo ID"));
    ASSERT_TRUE(e->Confirma());
    ASSERT_EQ(e->GetMemoriaObjetos().size(), 1u);
    EXPECT_EQ(e->GetObjetoMemoria(IDs::BARMAN)->info->size(), 3u);
    Crudo c(Archivo());
    EXPECT_EQ(c.Filas("ObjEscenario"), std::vector<std::string>{"i:6|t:true|t:false"});
    EXPECT_EQ(c.Filas("ObjInfoEscenario").size(), 3u);

    // Applying it: the first remembered action of each kind wins; an action without a twin
    // keeps its catalogue state, and a remembered action without a conversation keeps the one built.
    bool resuelto = false, bloqueado = true;
    std::vector<InfoAccion> acciones = {{.accion = INF_OBJ::HABLAR, .bloqueado = true, .IDdiag = 2},
                                        {.accion = INF_OBJ::COGER, .bloqueado = true},
                                        {.accion = INF_OBJ::MIRAR, .IDdiag = 9}};
    // HABLAR takes 40 and the unblocked state from the first remembered entry, not 41 from the
    // second. COGER has no remembered twin and stays blocked. MIRAR becomes blocked but keeps 9,
    // since its remembered entry holds no conversation.
    e->SetObjetoFromMem(IDs::BARMAN, resuelto, bloqueado, &acciones);
    EXPECT_TRUE(resuelto);
    EXPECT_FALSE(bloqueado);
    EXPECT_FALSE(acciones[0].bloqueado);
    EXPECT_EQ(acciones[0].IDdiag, 40);
    EXPECT_TRUE(acciones[1].bloqueado);
    EXPECT_TRUE(acciones[2].bloqueado);
    EXPECT_EQ(acciones[2].IDdiag, 9);
    bool r2 = false, b2 = true;
    e->SetObjetoFromMem(IDs::GATO, r2, b2, nullptr);  // never remembered: untouched
    EXPECT_FALSE(r2);
    EXPECT_TRUE(b2);

    // A conversation for an NPC never remembered makes it solved, unblocked and free to talk to.
    e->SetDialogo(IDs::GATO, 88);
    const ObjetoMemoria* gato = e->GetObjetoMemoria(IDs::GATO);
    ASSERT_TRUE(gato && gato->info);
    EXPECT_TRUE(gato->resuelto);
    EXPECT_FALSE(gato->bloqueado);
    ASSERT_EQ(gato->info->size(), 1u);
    EXPECT_EQ((*gato->info)[0].accion, INF_OBJ::HABLAR);
    EXPECT_FALSE((*gato->info)[0].bloqueado);
    EXPECT_EQ((*gato->info)[0].IDdiag, 88);
    // A record without actions gets a talk action; one whose actions lack talk is refused.
    e->AddObjetoToMem(IDs::JEFE, true, true, std::nullopt);
    // The last argument keeps the conversation out of the file: it is visible in memory on the
    // next line, and absent after the restart at the end of the test.
    e->SetDialogo(IDs::JEFE, 12, false);
    EXPECT_EQ((*e->GetObjetoMemoria(IDs::JEFE)->info)[0].IDdiag, 12);
    e->AddObjetoToMem(
        ObjetoMemoria{.ID = IDs::OLLA, .info = std::vector<InfoMemoria>{{.accion = INF_OBJ::COGER}}});
    // Emptied so that the check below can only be met by a message from the next call.
    log.Limpia();
    e->SetDialogo(IDs::OLLA, 12);
    EXPECT_TRUE(log.Contiene("no tiene la accion hablar"));
    EXPECT_FALSE(e->GetObjetoMemoria(IDs::OLLA)->info->at(0).IDdiag);
    ASSERT_TRUE(e->Confirma());
    // Closes the first store, so what e2 knows can only come from the file.
    e.reset();

    // Continue, twice in a run: one record per object, the saved ones.
    auto e2 = Abre();
    // An empty callback is accepted when the caller does not want the contacts.
    e2->LoadGame({});
    e2->LoadGame({});
    const auto& m = e2->GetMemoriaObjetos();
    // The four are BARMAN, GATO, JEFE and OLLA, in the order they were first remembered. A
    // LoadGame that added to the list instead of rebuilding it would give eight after two calls.
    ASSERT_EQ(m.size(), 4u);  // JEFE's conversation was not to be saved
    EXPECT_EQ(m[1].ID, IDs::GATO);
    EXPECT_EQ((*m[1].info)[0].IDdiag, 88);
    EXPECT_FALSE(e2->GetObjetoMemoria(IDs::JEFE)->info);
}

TEST_F(EstadoTest, PosicionesYEscenarioActual) {
    auto e = Abre();
    using V = std::vector<std::string>;
    // First entry: the build writes (name, current, 0, 0, 100), the first walk fills the node.
    e->InsertaCambioEscenarioBBDD("Habitacion", std::nullopt);
    ASSERT_TRUE(e->Confirma());
    EXPECT_EQ(Crudo(Archivo()).Filas("PosPjEscenario"), V{"t:Habitacion|i:1|i:0|i:0|i:100"});
    e->SetNodosEscenarioActual(4, 2, 95.f);
    // The position carries its own reductor of 70. The next call passes none, and the row must
    // then show 100: a missing reductor is written as the default and does not keep the old value.
    e->InsertaCambioEscenarioBBDD("Rellano", PosicionPJ{.x = 1, .y = 1, .reductor = 70.f});
    // The metro map marks the scene being left current at (2, 2) without touching others.
    e->SetNodosEscenarioPosPJ("Rellano", {.x = 2, .y = 2}, std::nullopt, true);
    e->SetNodosEscenarioPosPJ("Bar", {.x = 6, .y = 1}, std::nullopt);
    ASSERT_TRUE(e->Confirma());
    EXPECT_EQ(Crudo(Archivo()).Filas("PosPjEscenario"),
              (V{"t:Habitacion|i:0|i:4|i:2|i:95", "t:Rellano|i:1|i:2|i:2|i:100", "t:Bar|i:0|i:6|i:1|i:100"}));
    EXPECT_EQ(e->GetPJEscenario()->nombreEscenario, "Rellano");
    EXPECT_EQ(e->GetPJEscenario()->reductor, 100.f);
    EXPECT_EQ(e->GetPJEscenario("Habitacion")->nodo(), (NodoXY{4, 2}));
    // The next build makes the destination the only current row.
    e->InsertaCambioEscenarioBBDD("Bar", e->GetPJEscenario("Bar"));
    ASSERT_TRUE(e->Confirma());
    EXPECT_EQ(Crudo(Archivo()).Filas("PosPjEscenario"),
              (V{"t:Habitacion|i:0|i:4|i:2|i:95", "t:Rellano|i:0|i:2|i:2|i:100", "t:Bar|i:1|i:6|i:1|i:100"}));
    EXPECT_EQ(e->GetPJEscenario()->nodo(), (NodoXY{6, 1}));

    log.Limpia();
    EXPECT_FALSE(e->GetPJEscenario("Cocina"));
    EXPECT_TRUE(log.Contiene("WARNING: no se los nodos donde estaba el pj"));
    // Neither name is in kEscenarios, so neither may become a row or take the current mark. Bar
    // being current afterwards shows that the old mark was not cleared before the name was
    // checked.
    e->InsertaCambioEscenarioBBDD("", std::nullopt);
    e->InsertaCambioEscenarioBBDD("Atlantida", std::nullopt);
    EXPECT_TRUE(log.Contiene("ERROR: nombreEscenario invalido (InsertaCambioEscenarioBBDD)"));
    EXPECT_EQ(e->GetPJEscenario()->nombreEscenario, "Bar");
}

TEST_F(EstadoTest, EventosGuardadosYTemporales) {
    auto e = Abre();
    // The third argument picks the temporary set of events, which is held apart from the saved
    // set: the same ID can have a state in one and none in the other.
    e->SetEvento(IDs::EVENTO_FOTO_OK, false, true);
    // The fallback passed is the opposite of the state that was set, so the answer can only come
    // from the stored value. The other event checks use the same trick.
    EXPECT_FALSE(e->GetEstadoEvento(IDs::EVENTO_FOTO_OK, true, true));
    EXPECT_TRUE(e->GetEstadoEvento(IDs::EVENTO_FOTO_OK, true));  // the saved one is separate
    e->SetEvento(IDs::EVENTO_TOMAR_TE);
    EXPECT_TRUE(e->GetEstadoEvento(IDs::EVENTO_TOMAR_TE, false));
    EXPECT_FALSE(e->GetEstadoEvento(IDs::EVENTO_TOMAR_TE, false, true));
    e->SetEvento(IDs::EVENTO_TOMAR_TE, false);  // replaces, never a second row
    EXPECT_FALSE(e->GetEstadoEvento(IDs::EVENTO_TOMAR_TE, true));
    ASSERT_TRUE(e->Confirma());
    // One row for two events: the temporary one never reaches the file, and the second write of
    // EVENTO_TOMAR_TE replaced the first.
    EXPECT_EQ(Crudo(Archivo()).Filas("Eventos"), std::vector<std::string>{"i:82|t:false"});
    e->BorrarEventosTemp();
    // With the temporary set emptied, the fallback comes back again.
    EXPECT_TRUE(e->GetEstadoEvento(IDs::EVENTO_FOTO_OK, true, true));
}

TEST_F(EstadoTest, InventarioYContactos) {
    auto e = Abre();
    e->AddObjetoInvToBBDD(Queso());
    ObjetoInventario sinNombre = Queso();
    sinNombre.ID = IDs::OLIVAS;
    // The file stores only the number of the name, so an item without one is logged and not saved.
    // That is why ObjInventario holds a single row below.
    sinNombre.IDnombre.reset();
    sinNombre.nombre = "Olivas";
    e->AddObjetoInvToBBDD(sinNombre);
    EXPECT_TRUE(log.Contiene("NOMBRE: Olivas"));
    // An item saved again without combination lists keeps its saved pairs.
    ObjetoInventario sinPares = Queso();
    sinPares.ID_obj_comb.reset();
    sinPares.ID_accion_comb.reset();
    e->AddObjetoInvToBBDD(sinPares);
    ASSERT_TRUE(e->Confirma());
    // This connection stays open for the rest of the test. It holds no lock between calls because
    // Filas finalizes its statement, so the later Confirma calls still go through.
    Crudo c(Archivo());
    EXPECT_EQ(c.Filas("ObjInventario").size(), 1u);
    EXPECT_EQ(c.Filas("CombObjInventario").size(), 2u);
    // The item's actions and pairs must go with it, or they would attach themselves to the item if
    // it were picked up again.
    e->RemoveObjetoInvBBDD(IDs::QUESO);
    ASSERT_TRUE(e->Confirma());
    for (const char* t : {"ObjInventario", "ObjInfoInventario", "CombObjInventario"})
        EXPECT_TRUE(c.Filas(t).empty()) << t;

    // Contacts keep their place when rewritten; a conversation change touches IDdiag only.
    e->SetContacto({.nombreContacto = "Colega", .IDnpc = IDs::COLEGA, .IDdiag = 1});
    e->SetContacto({.nombreContacto = "Vieja", .IDnpc = IDs::VIEJA, .IDdiag = 2});
    e->SetContacto({.nombreContacto = "Colega",
                    .IDnpc = IDs::COLEGA,
                    .IDdiag = 1,
                    .bloqueado = true,
                    .textoBloqueado = "Ahora no"});
    // The contact is found by IDnpc alone. The name left out here must not wipe the stored
    // "Vieja".
    e->UpdateContacto({.IDnpc = IDs::VIEJA, .IDdiag = 3});
    ASSERT_TRUE(e->Confirma());
    EXPECT_EQ(c.Filas("Contactos"), (std::vector<std::string>{"t:Colega|i:5|i:1|t:true|t:Ahora no",
                                                              "t:Vieja|i:4|i:3|t:false|t:0"}));
    EXPECT_EQ(e->GetContactos()[1].IDdiag, 3);
}

TEST_F(EstadoTest, PartidaNuevaGuardaSoloIdiomaYVelocidad) {
    {
        auto e = Abre();
        e->SetIdioma(Idioma::IT);
        e->SetValorTiempoTexto(20);
        e->SetEvento(IDs::MUSIC);  // music muted
        e->SetEvento(IDs::EVENTO_TOMAR_CAFE);
        e->SetPistas(5, 9);
        e->SetCombCargaEscenario(149);
        e->InsertaCambioEscenarioBBDD("Bar", std::nullopt);
        e->AddObjetoToMem(
            ObjetoMemoria{.ID = IDs::PAPELERA, .info = std::vector<InfoMemoria>{{.accion = INF_OBJ::MIRAR}}});
        e->AddObjetoInvToBBDD(Queso());
        e->SetContacto({.nombreContacto = "Colega", .IDnpc = IDs::COLEGA, .IDdiag = 1});
        e->SetEvento(IDs::EVENTO_LOCO_CALMADO, true, true);
        // Puts the old game in the file first, so that BorraBBDD has real rows to delete and not
        // just pending changes to forget.
        ASSERT_TRUE(e->Confirma());
        e->BorraBBDD();
        ASSERT_TRUE(e->Confirma());

        EXPECT_TRUE(e->IsPrimeraVezJuego());
        EXPECT_TRUE(e->GetMemoriaObjetos().empty());
        EXPECT_TRUE(e->GetContactos().empty());
        EXPECT_FALSE(e->GetCombCargaEscenario());
        EXPECT_EQ(e->GetPistas(), (ProgresoPistas{0, 4}));
        EXPECT_FALSE(e->GetEstadoEvento(IDs::MUSIC, false));
        // The wipe covers what is saved; temporary events last until BorrarEventosTemp or the end
        // of the store.
        EXPECT_TRUE(e->GetEstadoEvento(IDs::EVENTO_LOCO_CALMADO, false, true));  // left to the teardown
    }
    Crudo c(Archivo());
    for (const char* t : kTablas) {
        const bool queda = std::string(t) == "Idioma" || std::string(t) == "TiempoTextos";
        // Language and text speed must still have their rows and every other listed table must be
        // empty. The equality checks both directions in one line.
        EXPECT_EQ(c.Filas(t).empty(), !queda) << t;
    }
    auto e = Abre();
    EXPECT_EQ(e->GetIdioma(), Idioma::IT);
    EXPECT_EQ(e->GetValorTiempoTexto(), 20);
    // A set MUSIC event means muted. The wipe removes the row, so the fallback of false comes back
    // and the music plays.
    EXPECT_FALSE(e->GetEstadoEvento(IDs::MUSIC, false));  // the next start plays music
}

// One input event writes many rows. Each write in turn is made to fail: the file must then hold
// the state from before the event, whole, and the game keeps the new state in memory.
void UnEvento(EstadoMem& e) {
    e.SetEvento(IDs::EVENTO_TOMAR_CAFE);
    e.AddObjetoToMem(ObjetoMemoria{
        .ID = IDs::PAPELERA,
        .resuelto = true,
        .bloqueado = true,
        .info =
            std::vector<InfoMemoria>{{.accion = INF_OBJ::MIRAR}, {.accion = INF_OBJ::HABLAR, .IDdiag = 3}}});
    // This item is put there by EstadoAnterior, with an action and a combination pair, so the
    // removal deletes from three tables. Run without that state first, the event would have
    // nothing to delete here.
    e.RemoveObjetoInvBBDD(IDs::JABON);
    e.AddObjetoInvToBBDD(Queso());
    e.SetContacto({.nombreContacto = "Colega", .IDnpc = IDs::COLEGA, .IDdiag = 9, .bloqueado = true});
    e.SetContacto({.nombreContacto = "Vieja", .IDnpc = IDs::VIEJA, .IDdiag = 2});
    e.InsertaCambioEscenarioBBDD("Bar", PosicionPJ{.x = 3, .y = 2, .reductor = 87.5f});
    // Names no scene and so applies to Bar, made current by the line above. The row must end as
    // (4, 1) with 90, not (3, 2) with 87.5.
    e.SetNodosEscenarioActual(4, 1, 90.f);
    e.SetCombCargaEscenario(12, "Bar");
    e.SetPistas(2, 5);
}

// The state that UnEvento overwrites: the event goes from false to true, Colega from conversation
// 1 to 9, the soap disappears, and Habitacion loses the current mark. It leaves confirming to the
// caller, as UnEvento does.
void EstadoAnterior(EstadoMem& e) {
    e.SetEvento(IDs::EVENTO_TOMAR_CAFE, false);
    e.InsertaCambioEscenarioBBDD("Habitacion", PosicionPJ{.x = 2, .y = 1});
    e.AddObjetoInvToBBDD(
        {.ID = IDs::JABON,
         .nombreObjInv = "Inventario/jabon.png",
         .IDnombre = 130,
         .info = std::vector<InfoObjetoInventario>{{.accion = INF_OBJ::MIRAR, .IDtexto = 131}},
         .ID_obj_comb = std::vector<IDs>{IDs::RATA},
         .ID_accion_comb = std::vector<int>{5}});
    e.SetContacto({.nombreContacto = "Colega", .IDnpc = IDs::COLEGA, .IDdiag = 1});
}

TEST_F(EstadoTest, UnEventoSeGuardaEnteroONada) {
    // Each store gets its own folder and starts from the same confirmed state, so the runs compare
    // with each other. The callback is asked about each write and makes it fail by returning true.
    auto preparar = [&](const prueba::CarpetaTemporal& d, std::function<bool(std::string_view)> fallo) {
        auto e = std::make_unique<EstadoMem>(
            d.str(), log, EstadoMem::Opciones{.escenarios = kEscenarios, .provocaFallo = std::move(fallo)});
        EstadoAnterior(*e);
        EXPECT_TRUE(e->Confirma());
        return e;
    };
    std::string viejo, nuevo;
    int escrituras = 0;
    {
        prueba::CarpetaTemporal d;
        bool contar = false;
        // A counting run: it lets each write through and adds one per call, but only after contar
        // is set, so the writes of the preparation are left out.
        auto e = preparar(d, [&](std::string_view) {
            escrituras += contar;
            return false;
        });
        viejo = Crudo(d / "data.db").Volcado();
        contar = true;
        UnEvento(*e);
        ASSERT_TRUE(e->Confirma());
        nuevo = Crudo(d / "data.db").Volcado();
    }
    // If the two states were equal, the comparisons below could not tell a rolled-back event from
    // a saved one.
    ASSERT_NE(viejo, nuevo);
    // Guards the loop below. If the callback were no longer called the count would be 0, the loop
    // would not run, and the test would pass without checking a single failure.
    ASSERT_GE(escrituras, 20);
    std::string nuevoYOtro;  // the new state followed by the next event
    {
        prueba::CarpetaTemporal d;
        auto e = preparar(d, {});
        UnEvento(*e);
        ASSERT_TRUE(e->Confirma());
        e->SetEvento(IDs::EVENTO_FOTO_OK);
        ASSERT_TRUE(e->Confirma());
        // Taken from a run without failures, because the dump also shows row order: the retried
        // event must lay down its rows in the same sequence as an undisturbed one.
        nuevoYOtro = Crudo(d / "data.db").Volcado();
    }

    for (int n = 1; n <= escrituras; ++n) {
        SCOPED_TRACE("write " + std::to_string(n) + " of " + std::to_string(escrituras) + " fails");
        prueba::CarpetaTemporal d;
        // Declared before the store, and so destroyed after it, because the callback refers to
        // these variables and must not outlive them.
        int cuenta = 0;
        bool armado = false;
        // While armado is false the count does not move, so n is counted from the first write of
        // the event. With n = 3, writes 1 and 2 pass, the third fails, and from 4 on they pass
        // again, which lets the later retry succeed.
        auto e = preparar(d, [&](std::string_view) { return armado && ++cuenta == n; });
        armado = true;
        CaptureStderr();
        UnEvento(*e);
        // The game is asked to confirm it, or it would never learn that the moment is over.
        EXPECT_TRUE(e->HayCambiosPendientes());
        EXPECT_FALSE(e->Confirma());
        const std::string err = GetCapturedStderr();
        EXPECT_NE(err.find("ERROR: save " + (d / "data.db").string() + ": "), std::string::npos) << err;
        EXPECT_NE(err.find("the save keeps the game as it was before it"), std::string::npos) << err;
        // Whichever write failed, none of the others may have stayed in the file, including those
        // made before it.
        EXPECT_EQ(Crudo(d / "data.db").Volcado(), viejo);
        // Play goes on from memory.
        EXPECT_TRUE(e->GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, false));
        EXPECT_EQ(e->GetPJEscenario()->nombreEscenario, "Bar");
        EXPECT_EQ(e->GetContactos().size(), 2u);
        // The next event's batch writes the lost moment again before its own: the file never
        // holds a later moment without the earlier one.
        e->SetEvento(IDs::EVENTO_FOTO_OK);
        EXPECT_TRUE(e->Confirma());
        EXPECT_EQ(Crudo(d / "data.db").Volcado(), nuevoYOtro);
    }
}

// The game dies in the middle of an event, before the commit: the next start finds the old state.
TEST_F(EstadoTest, MuerteAMitadDeEvento) {
    {
        auto e = Abre();
        EstadoAnterior(*e);
        ASSERT_TRUE(e->Confirma());
    }
    // Read after the scope above has closed its store, so this is the state as confirmed on disk.
    const std::string viejo = Volcado();
    // The block runs in a child process, and _Exit ends that process without running destructors.
    // The store there gets no chance to commit or tidy up, as in a crash.
    EXPECT_EXIT(
        {
            Registro r;
            r.SetActivo(false);
            EstadoMem e(dir.str(), r, {.escenarios = kEscenarios});
            UnEvento(e);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
    auto e = Abre();
    // Reading after a new start checks both that the half-written event is gone and that opening
    // the file did not bring it back.
    EXPECT_EQ(Volcado(), viejo);
    EXPECT_FALSE(e->GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, true));
}

// The commit itself fails (another reader holds the file): nothing of the event lands.
TEST_F(EstadoTest, FalloAlConfirmar) {
    auto e = Abre();
    EstadoAnterior(*e);
    ASSERT_TRUE(e->Confirma());
    const std::string viejo = Volcado();
    UnEvento(*e);
    {
        Crudo lector(Archivo());
        // A plain BEGIN takes no lock yet; the read on the next line does. Finalizing that read
        // does not release the lock, because the transaction is still open, and so the commit
        // cannot finish.
        lector.Ejecuta("BEGIN");
        ASSERT_FALSE(lector.Filas("Eventos").empty());  // holds a read lock until the end
        CaptureStderr();
        EXPECT_FALSE(e->Confirma());
        const std::string err = GetCapturedStderr();
        EXPECT_NE(err.find("ERROR: save " + Archivo().string()), std::string::npos) << err;
        lector.Ejecuta("ROLLBACK");
    }
    // The moment that failed to commit is no longer reported as pending, though the store still
    // holds it for a later try.
    EXPECT_FALSE(e->HayCambiosPendientes());
    EXPECT_EQ(Volcado(), viejo);
    // The reader has gone: closing the game gives the confirmed moment one last try.
    e->Cierra();
    e.reset();
    EXPECT_TRUE(Abre()->GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, true));
}

// Settings reach the file at once; a story change reaches it only when the game confirms.
TEST_F(EstadoTest, AjustesSeConfirmanAlMomento) {
    {
        auto e = Abre();
        e->SetEvento(IDs::EVENTO_TOMAR_CAFE);
        EXPECT_TRUE(e->HayCambiosPendientes());
        e->Confirma();
        e->SetEvento(IDs::EVENTO_FOTO_OK);
        e->SetPistas(1, 4);
        EXPECT_TRUE(e->HayCambiosPendientes());
    }  // never confirmed: dropped
    {
        auto e = Abre();
        EXPECT_TRUE(e->GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, false));
        EXPECT_FALSE(e->GetEstadoEvento(IDs::EVENTO_FOTO_OK, false));
        // No row was confirmed, so the value equals a default-constructed ProgresoPistas.
        EXPECT_EQ(e->GetPistas(), ProgresoPistas{});
        e->SetIdioma(Idioma::GR);
        // No Confirma was called, so a setting that waited for one would show up as pending here.
        // The same holds for the two checks that follow.
        EXPECT_FALSE(e->HayCambiosPendientes());
        e->SetValorTiempoTexto(90);
        EXPECT_FALSE(e->HayCambiosPendientes());
        // FX goes through SetEvento like a story event but counts as a setting, so it is saved at
        // once, unlike EVENTO_FOTO_OK above.
        e->SetEvento(IDs::FX);
        EXPECT_FALSE(e->HayCambiosPendientes());
    }
    auto e = Abre();
    EXPECT_EQ(e->GetIdioma(), Idioma::GR);
    EXPECT_EQ(e->GetValorTiempoTexto(), 90);
    EXPECT_TRUE(e->GetEstadoEvento(IDs::FX, false));
}

// A setting changed while a moment is under way reaches the file alone; the moment stays
// pending and lands whole, with the setting where it was made, once the game confirms; or it is
// lost whole with a death. A new game's wipe empties the events, the mute ones too: a mute set
// after the wipe in the same moment must outlive the commit.
TEST_F(EstadoTest, UnAjusteNoArrastraElMomentoEnCurso) {
    std::string viejoConAjustes;
    // The first steps are the same in both rounds; only the end differs. One confirms the moment,
    // the other destroys the store with it still pending.
    for (bool confirmar : {false, true}) {
        SCOPED_TRACE(confirmar ? "confirmed" : "dropped");
        prueba::CarpetaTemporal d;
        auto e = std::make_unique<EstadoMem>(d.str(), log, EstadoMem::Opciones{.escenarios = kEscenarios});
        EstadoAnterior(*e);
        e->SetIdioma(Idioma::GR);
        ASSERT_TRUE(e->Confirma());
        std::string esperado = Crudo(d / "data.db").Volcado();
        UnEvento(*e);
        e->SetIdioma(Idioma::IT);
        e->SetValorTiempoTexto(40);
        ASSERT_TRUE(e->HayCambiosPendientes());
        // Builds the expected file by hand from the old one: only the language goes from 5 to 4
        // and the speed gains a row. The lengths 13 and 14 are those of the searched texts, the
        // second with its line break. If a text is not found, replace throws and the test fails.
        esperado.replace(esperado.find("Idioma: [i:5]"), 13, "Idioma: [i:4]");
        esperado.replace(esperado.find("TiempoTextos:\n"), 14, "TiempoTextos: [i:40]\n");
        // The other rows must be those from before UnEvento, although the settings were saved
        // while its changes were waiting.
        EXPECT_EQ(Crudo(d / "data.db").Volcado(), esperado);
        if (confirmar) {
            ASSERT_TRUE(e->Confirma());
            const std::string nuevo = Crudo(d / "data.db").Volcado();
            EXPECT_NE(nuevo.find("Idioma: [i:4]\n"), std::string::npos) << nuevo;
            EXPECT_NE(nuevo.find("TiempoTextos: [i:40]\n"), std::string::npos) << nuevo;
            EXPECT_NE(nuevo.find("Pistas: [i:2|i:5]\n"), std::string::npos) << nuevo;
        } else {
            // Destroying the store drops the waiting moment and must leave the settings already in
            // the file untouched.
            e.reset();
            EXPECT_EQ(Crudo(d / "data.db").Volcado(), esperado);
        }
    }
    auto e = Abre();
    EstadoAnterior(*e);
    ASSERT_TRUE(e->Confirma());
    e->BorraBBDD();
    // Made after the wipe but saved at once as a setting. The wipe still has to be applied at
    // Confirma without deleting this newer row.
    e->SetEvento(IDs::MUSIC, false);
    // The positions are still in the file, so saving the mute did not carry the wipe along with
    // it.
    EXPECT_FALSE(Crudo(Archivo()).Filas("PosPjEscenario").empty());
    ASSERT_TRUE(e->Confirma());
    Crudo c(Archivo());
    // A single row: the story event from EstadoAnterior is gone and the mute set after the wipe is
    // there.
    EXPECT_EQ(c.Filas("Eventos"), std::vector<std::string>{"i:210|t:false"});
    EXPECT_TRUE(c.Filas("PosPjEscenario").empty());
}

TEST_F(EstadoTest, ArchivoDanyadoSeApartaYSeEmpiezaOtro) {
    // Plain text, a valid 16-byte header followed by garbage, and a file shorter than the header.
    // The length of 16 is passed because a string built from the literal alone would stop at its
    // zero byte and lose the last byte of the header.
    const std::string basura[] = {
        std::string("esto no es una base de datos, solo texto cualquiera\n"),
        std::string("SQLite format 3\0", 16) + std::string(4096, '\x5a'),  // the right header over garbage
        std::string("SQL"),
    };
    // The round number is also the expected suffix: files set aside earlier stay in the folder, so
    // the free name moves from 1 to 2 to 3.
    for (int n = 1; n <= 3; ++n) {
        const std::string& contenido = basura[n - 1];
        SCOPED_TRACE(n);
        // From the second round on this overwrites the working save left by the round before,
        // whose store was destroyed at the end of the loop body.
        dir.Escribe("data.db", contenido);
        CaptureStderr();
        auto e = Abre();
        const std::string err = GetCapturedStderr();
        EXPECT_NE(err.find("ERROR: save " + Archivo().string()), std::string::npos) << err;
        // The damaged file is kept byte for byte under the next free name.
        const fs::path apartado = dir / ("data.db.damaged-" + std::to_string(n));
        ASSERT_TRUE(fs::exists(apartado)) << err;
        std::ifstream f(apartado, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), contenido);
        // A fresh save that works.
        ASSERT_TRUE(e->Abierta());
        EXPECT_TRUE(e->IsPrimeraVezJuego());
        e->SetEvento(IDs::EVENTO_TOMAR_CAFE);
        EXPECT_TRUE(e->Confirma());
        EXPECT_EQ(Crudo(Archivo()).Filas("Eventos"), std::vector<std::string>{"i:42|t:true"});
    }
}

// A save that cannot be opened or written is reported on stderr and the game plays on.
TEST_F(EstadoTest, SinGuardadoSeSigueJugando) {
    dir.Escribe("un_archivo", "x");
    CaptureStderr();
    Registro r;
    r.SetActivo(false);
    // No folder can be created beneath a regular file, whatever rights the user has, so opening
    // fails for every account that runs the test.
    const std::string carpeta = (dir / "un_archivo" / "docs").string();  // a folder inside a file
    EstadoMem e(carpeta, r, {.escenarios = kEscenarios});
    std::string err = GetCapturedStderr();
    EXPECT_NE(err.find("ERROR: save " + carpeta + "/data.db: "), std::string::npos) << err;
    EXPECT_FALSE(e.Abierta());
    e.SetIdioma(Idioma::ES);
    e.SetEvento(IDs::EVENTO_TOMAR_CAFE);
    e.InsertaCambioEscenarioBBDD("Bar", std::nullopt);
    e.SetContacto({.nombreContacto = "Colega", .IDnpc = IDs::COLEGA, .IDdiag = 1});
    // Nothing can be saved, so confirming reports failure, yet the checks after it still find the
    // new values in memory.
    EXPECT_FALSE(e.Confirma());
    EXPECT_EQ(e.GetIdioma(), Idioma::ES);
    EXPECT_TRUE(e.GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, false));
    EXPECT_EQ(e.GetPJEscenario()->nombreEscenario, "Bar");
    EXPECT_TRUE(e.GetObjetosInvFromBBDD({}).empty());
    EXPECT_EQ(e.LoadGame({})->nombreEscenario, "Bar");
}

TEST_F(EstadoTest, ArchivoBloqueadoSeInformaYSeSigue) {
    auto e = Abre();
    e->SetEvento(IDs::EVENTO_FOTO_OK);
    ASSERT_TRUE(e->Confirma());
    {
        Crudo otro(Archivo());
        // An exclusive transaction takes its lock at once, without needing a read first, so it
        // already blocks the writes that follow and not just the commit.
        otro.Ejecuta("BEGIN EXCLUSIVE");
        CaptureStderr();
        e->SetEvento(IDs::EVENTO_TOMAR_CAFE);
        e->SetIdioma(Idioma::IT);
        e->AddObjetoToMem(ObjetoMemoria{.ID = IDs::PAPELERA, .resuelto = true});
        EXPECT_FALSE(e->Confirma());
        const std::string err = GetCapturedStderr();
        EXPECT_NE(err.find("ERROR: save " + Archivo().string() + ": database is locked"), std::string::npos)
            << err;
        EXPECT_TRUE(e->GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, false));
        EXPECT_EQ(e->GetIdioma(), Idioma::IT);
        otro.Ejecuta("ROLLBACK");
    }
    // A file that is busy when the game starts is not mistaken for a damaged one.
    {
        Crudo otro(Archivo());
        otro.Ejecuta("BEGIN EXCLUSIVE");
        CaptureStderr();
        auto e2 = Abre();
        // The output is collected only to end the capture; what matters is the check below that no
        // file was set aside.
        GetCapturedStderr();
        otro.Ejecuta("ROLLBACK");
    }
    EXPECT_FALSE(fs::exists(dir / "data.db.damaged-1"));
    // Continue keeps the object the file never got, rather than reading back the older file.
    e->LoadGame({});
    ASSERT_TRUE(e->GetObjetoMemoria(IDs::PAPELERA));
    EXPECT_TRUE(e->GetObjetoMemoria(IDs::PAPELERA)->resuelto);
    e->SetEvento(IDs::EVENTO_TOMAR_CAFE);
    EXPECT_TRUE(e->Confirma());
    // The new event comes after the one confirmed at the start. The writes refused under the lock
    // must not have left a second row for it.
    EXPECT_EQ(Crudo(Archivo()).Filas("Eventos"), (std::vector<std::string>{"i:86|t:true", "i:42|t:true"}));
}

// Values that the store did not write, or that do not fit, read as the defaults.
TEST_F(EstadoTest, ValoresFueraDeRango) {
    // Pairs SQL that plants rows behind the store's back with a check of what a store opened
    // afterwards makes of them.
    struct Caso {
        const char* sql;
        std::function<void(EstadoMem&)> comprueba;
    };
    // For numbers, text is not converted and out-of-range values fall back: 150 and the text 80
    // both give a speed of 70, while 42.6 is in range and rounds to 43. Where a whole row makes no
    // sense, such as one for an unknown scene or object, it is ignored.
    const Caso casos[] = {
        {"INSERT INTO Idioma VALUES (9)", [](EstadoMem& e) { EXPECT_FALSE(e.GetIdioma()); }},
        {"INSERT INTO Idioma VALUES ('dos')", [](EstadoMem& e) { EXPECT_FALSE(e.GetIdioma()); }},
        {"INSERT INTO Idioma VALUES (2); INSERT INTO Idioma VALUES (0)",
         [](EstadoMem& e) { EXPECT_FALSE(e.GetIdioma()); }},  // the last row counts
        {"INSERT INTO TiempoTextos VALUES (150)",
         [](EstadoMem& e) { EXPECT_EQ(e.GetValorTiempoTexto(), 70); }},
        {"INSERT INTO TiempoTextos VALUES ('80')",
         [](EstadoMem& e) { EXPECT_EQ(e.GetValorTiempoTexto(), 70); }},
        {"INSERT INTO TiempoTextos VALUES (NULL)",
         [](EstadoMem& e) { EXPECT_EQ(e.GetValorTiempoTexto(), 70); }},
        {"INSERT INTO TiempoTextos VALUES (42.6)",
         [](EstadoMem& e) { EXPECT_EQ(e.GetValorTiempoTexto(), 43); }},
        {"INSERT INTO Pistas VALUES (-3, 'x')",
         [](EstadoMem& e) {
             // Both columns are bad here, the first for being negative and the second for being
             // text, and the result is the default 0 and 4.
             EXPECT_EQ(e.GetPistas(), (ProgresoPistas{0, 4}));
         }},
        {"INSERT INTO CombCargaEscenario VALUES (200, 'false')",
         [](EstadoMem& e) { EXPECT_FALSE(e.GetCombCargaEscenario()); }},
        {"INSERT INTO CombCargaEscenario VALUES (0, 'false')",
         [](EstadoMem& e) { EXPECT_FALSE(e.GetCombCargaEscenario()); }},
        {"INSERT INTO CombCargaEscenario VALUES (12, 'Atlantida')",
         [](EstadoMem& e) { EXPECT_FALSE(e.GetCombCargaEscenario()); }},
        {"INSERT INTO CombCargaEscenario VALUES (12, 'false')",
         [](EstadoMem& e) {
             // The word false in the scene column means no particular scene, so combination 12
             // applies to any scene asked about, Cocina here.
             ASSERT_TRUE(e.GetCombCargaEscenario());
             EXPECT_TRUE(e.GetCombCargaEscenario()->ParaEscenario("Cocina"));
         }},
        {"INSERT INTO PosPjEscenario VALUES ('Atlantida', 1, 2, 2, 100)",
         [](EstadoMem& e) {
             EXPECT_TRUE(e.IsPrimeraVezJuego());
             EXPECT_FALSE(e.LoadGame({}));
         }},
        {"INSERT INTO PosPjEscenario VALUES ('Bar', 1, -5, 'x', -1)",
         [](EstadoMem& e) {
             const auto p = e.GetPJEscenario();
             ASSERT_TRUE(p);
             EXPECT_EQ(p->nodo(), (NodoXY{0, 0}));
             EXPECT_EQ(p->reductor, 100.f);
         }},
        {"INSERT INTO PosPjEscenario VALUES ('Bar', '1', 99999999999, 2, 1e300)",
         [](EstadoMem& e) {
             EXPECT_FALSE(e.GetPJEscenario());  // "1" as text is not the current mark
             // 99999999999 does not fit a 32-bit integer. The 2 beside it is valid but is not kept
             // either: a position with one bad coordinate falls back to (0, 0) as a whole.
             EXPECT_EQ(e.GetPJEscenario("Bar")->nodo(), (NodoXY{0, 0}));
             EXPECT_EQ(e.GetPJEscenario("Bar")->reductor, 100.f);
         }},
        {"INSERT INTO Eventos VALUES (42, NULL); INSERT INTO Eventos VALUES ('x', 'true')",
         [](EstadoMem& e) {
             EXPECT_TRUE(e.GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, true));
             EXPECT_FALSE(e.GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, false));
         }},
        {"INSERT INTO ObjEscenario VALUES (36, 'true', 1); INSERT INTO ObjEscenario VALUES (999, 'true', "
         "'true');"
         "INSERT INTO ObjInfoEscenario VALUES (36, 9, 'true', 0); INSERT INTO ObjInfoEscenario VALUES (36, "
         "4, NULL, 999);"
         "INSERT INTO ObjInfoEscenario VALUES (999, 1, 'true', 0)",
         [](EstadoMem& e) {
             e.LoadGame({});
             // Object 999 is unknown and is dropped together with its action row, which must not
             // end up on another object.
             ASSERT_EQ(e.GetMemoriaObjetos().size(), 1u);
             const ObjetoMemoria& o = e.GetMemoriaObjetos()[0];
             EXPECT_TRUE(o.resuelto);
             EXPECT_FALSE(o.bloqueado);  // 1 is not "true"
             ASSERT_TRUE(o.info);
             // Action 9 is not a known kind and is skipped. Action 4 stays, with its NULL block
             // read as false and conversation 999 as none.
             ASSERT_EQ(o.info->size(), 1u);
             EXPECT_EQ((*o.info)[0].accion, INF_OBJ::HABLAR);
             EXPECT_FALSE((*o.info)[0].IDdiag);
         }},
        {"INSERT INTO Contactos VALUES ('Nadie', 999, 1, 'false', '0'); INSERT INTO Contactos VALUES (NULL, "
         "5, "
         "'seis', 'true', 7)",
         [](EstadoMem& e) {
             ASSERT_EQ(e.GetContactos().size(), 1u);
             // The unknown NPC is dropped. The other row keeps its NPC and its block, while the
             // NULL name, the text in the conversation column and the number in the text column
             // each read as the default.
             EXPECT_EQ(e.GetContactos()[0], (Contacto{.IDnpc = IDs::COLEGA, .bloqueado = true}));
         }},
        {"INSERT INTO ObjInventario VALUES ('Inventario/a.png', 17, 9999); INSERT INTO ObjInventario VALUES "
         "(NULL, "
         "18, 1); INSERT INTO ObjInfoInventario VALUES (17, 3, 'true', -1, 500); INSERT INTO "
         "CombObjInventario "
         "VALUES (17, 14, 'x'); INSERT INTO CombObjInventario VALUES (17, 0, 3)",
         [](EstadoMem& e) {
             const auto items = e.GetObjetosInvFromBBDD([](int id) { return std::to_string(id); });
             // Item 18 has no image name and is dropped. Item 17 stays although the number of its
             // name is out of range.
             ASSERT_EQ(items.size(), 1u);
             // The lookup passed in would have given "9999", so the empty name shows that its
             // result was not used for that number.
             EXPECT_EQ(items[0].nombre, "");
             ASSERT_EQ(items[0].info->size(), 1u);
             EXPECT_EQ((*items[0].info)[0].texto, "");
             EXPECT_FALSE((*items[0].info)[0].usarID);
             // The pair whose object is 0 is dropped. The one with RATA stays, its unreadable
             // action becoming 0, so the two lists keep the same length.
             EXPECT_EQ(items[0].ID_obj_comb, std::vector<IDs>{IDs::RATA});
             EXPECT_EQ(items[0].ID_accion_comb, std::vector<int>{0});
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        prueba::CarpetaTemporal d;
        { EstadoMem(d.str(), log, {.escenarios = kEscenarios}); }
        // The store above has already created the tables and closed the file. This connection
        // closes at the end of the statement, before the next store opens and reads.
        Crudo(d / "data.db").Ejecuta(c.sql);
        EstadoMem e(d.str(), log, {.escenarios = kEscenarios});
        c.comprueba(e);
    }
}

// A table left with a column missing reads as defaults and takes writes again.
TEST_F(EstadoTest, ColumnaQueFalta) {
    {
        // Runs before any store has opened the folder, so the store meets an Eventos table without
        // the estado column and cannot start from its own.
        Crudo c(Archivo());
        c.Ejecuta("CREATE TABLE Eventos (nombreEvento); INSERT INTO Eventos VALUES (42)");
    }
    auto e = Abre();
    EXPECT_TRUE(e->GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, true));
    EXPECT_FALSE(e->GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, false));
    // Writes a state into the column that was missing. The restart then asks with true as
    // fallback, so the false it gets must be the stored one.
    e->SetEvento(IDs::EVENTO_TOMAR_CAFE, false);
    EXPECT_TRUE(e->Confirma());
    e.reset();
    EXPECT_FALSE(Abre()->GetEstadoEvento(IDs::EVENTO_TOMAR_CAFE, true));
}

TEST_F(EstadoTest, EleccionDeIdioma) {
    struct Caso {
        std::optional<Idioma> guardado;
        const char* dispositivo;
        Idioma esperado;
        // The log line that must appear, or null when no message is checked.
        const char* linea;
    };
    // Codes match exactly: "de" is recognised, while "DE" and "de-AT" fall back to EN. The last
    // case has a saved language, which wins over the device.
    const Caso casos[] = {
        {std::nullopt, "de", Idioma::GR, "INFO: Idioma del dispositivo detectado correctamente!"},
        {std::nullopt, "fr", Idioma::FR, "INFO: Idioma del dispositivo detectado correctamente!"},
        {std::nullopt, "DE", Idioma::EN, nullptr},
        {std::nullopt, "de-AT", Idioma::EN, nullptr},
        {std::nullopt, "pt", Idioma::EN, nullptr},
        {std::nullopt, "", Idioma::EN, nullptr},
        {Idioma::ES, "de", Idioma::ES,
         "INFO: Ya hay un idioma seleccionado, ignorando la deteccion de idioma"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dispositivo);
        prueba::CarpetaTemporal d;
        Registro r;
        r.SetActivo(false);
        {
            EstadoMem e(d.str(), r, {.escenarios = kEscenarios});
            if (c.guardado) e.SetIdioma(*c.guardado);
        }
        const std::string antes = Crudo(d / "data.db").Volcado();
        // The log is shared by both stores of a round, so it is emptied to leave only the messages
        // of the detection.
        r.Limpia();
        {
            EstadoMem e(d.str(), r, {.escenarios = kEscenarios});
            EXPECT_EQ(DetectaIdioma(e, c.dispositivo, r), c.esperado);
            if (c.linea) {
                EXPECT_TRUE(r.Contiene(c.linea));
            }
            // The success message belongs to one situation: nothing saved and a known code. For
            // "pt" linea is null, and with ES saved guardado is set, so in both cases the message
            // must be absent.
            EXPECT_EQ(r.Contiene("detectado correctamente"), !c.guardado && c.linea);
        }
        if (c.guardado) {
            EXPECT_EQ(Crudo(d / "data.db").Volcado(), antes);  // nothing saved
        }
        // The next start keeps the choice, whatever the device says by then.
        EstadoMem e(d.str(), r, {.escenarios = kEscenarios});
        // Holds for the EN fallback as well: it was saved as a choice, so a device that now says
        // "it" does not change it.
        EXPECT_EQ(DetectaIdioma(e, "it", r), c.esperado);
    }
    // GR stands for the code "de", so the code cannot be derived from the name of the enumerator.
    EXPECT_EQ(CodigoIdioma(Idioma::GR), "de");
    EXPECT_EQ(IdiomaDesdeCodigo("it"), Idioma::IT);
}

}  // namespace
}  // namespace aventura
