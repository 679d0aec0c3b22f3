// The saved game: one SQLite file in the documents folder, the memory of scene objects that
// every scene build consults, and the temporary events of the current scene visit.
//
// Writes are batched: the first write after a commit opens a transaction and nothing reaches
// the file until the game calls Confirma(), which it does once the player has control again
// after a story moment (see Motor::ConfirmaGuardado). So everything one moment changes is saved
// together or not at all, and a death or an exit before the commit resumes from before it. The
// settings (language, text speed, the two mute events) commit at once and on their own: a
// moment under way is not dragged into the file with them.
//
// A save that cannot be opened or written is reported on standard error ("ERROR: save <path>:
// <reason>") whatever the log switch says, and play goes on from memory: the store keeps a
// copy of everything the game reads back during play, so a lost write never changes what the
// game sees in this run. The writes of a moment that failed are kept and made again, before its
// own, by the next moment's batch (and before any read of the file, and once more on closing),
// so the file is always the game as of some moment and never skips one. A file that is not a sound database,
// or a sound one of another program's, is set aside as "data.db.damaged-<n>" and a fresh save is started. One
// copy of the game saves at a time: a second copy started on the same save reports it and does not save.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/estado_tipos.h"
#include "core/idioma.h"
#include "core/nivel.h"
#include "core/registro.h"

struct sqlite3;

namespace aventura {

class EstadoMem {
  public:
    struct Opciones {
        // The scene names of the catalogue; a stored scene name outside it is ignored.
        std::vector<std::string> escenarios;
        // Test seam: asked before every write statement; when it answers true, SQLite is made
        // to refuse that statement, so the store's own failure path runs.
        std::function<bool(std::string_view sentencia)> provocaFallo;
    };

    static constexpr const char* kArchivo = "data.db";

    // Opens (or creates) "data.db" in the given folder and the tables that are missing.
    EstadoMem(const std::string& carpetaDocumentos, Registro& log, Opciones opciones);
    // Drops writes that were never confirmed: they are not a whole event.
    ~EstadoMem();
    EstadoMem(const EstadoMem&) = delete;
    EstadoMem& operator=(const EstadoMem&) = delete;

    // --- The file --------------------------------------------------------------------------
    const std::string& Ruta() const { return ruta_; }
    bool Abierta() const { return db_ != nullptr; }
    // Commits the writes made since the last commit. False when they could not be saved
    // (already reported): they are then kept and written again, before its own, by the next
    // moment's batch, so that the file is always the game as of some moment.
    bool Confirma();
    bool HayCambiosPendientes() const;
    // Shut-down: drops what is pending (the game confirms first when it may) and closes the
    // file. Later writes stay in memory.
    void Cierra();

    // --- Objects and their memory ----------------------------------------------------------
    // Remembers and saves an object's state. Without info, the actions remembered before are
    // kept, in memory and in the file.
    void AddObjetoToMem(const ObjetoMemoria& objeto);
    // The same for an object that may lack an id (it is then refused with a log line).
    void AddObjetoToMem(std::optional<IDs> ID, bool resuelto, bool bloqueado,
                        std::optional<std::vector<InfoMemoria>> info);
    // Applies the remembered state to an object being built: its flags and, per action kind,
    // the first remembered action's blocked flag and conversation.
    void SetObjetoFromMem(IDs ID, bool& resuelto, bool& bloqueado, std::vector<InfoAccion>* info) const;
    // Gives the talk action of a remembered object the conversation IDdiag, creating the
    // record when there is none; saved unless persistir is false.
    void SetDialogo(IDs IDnpc, int IDdiag, bool persistir = true);
    const std::vector<ObjetoMemoria>& GetMemoriaObjetos() const { return memoriaObjetos_; }
    const ObjetoMemoria* GetObjetoMemoria(IDs ID) const;

    // --- Scene positions -------------------------------------------------------------------
    // Replaces a scene's position row. actual absent (the scene build) makes it the only
    // current row; true marks it current and leaves the others; false marks it not current.
    void InsertaCambioEscenarioBBDD(std::string_view nombreEscenario,
                                    const std::optional<PosicionPJ>& posicion,
                                    std::optional<bool> actual = std::nullopt);
    // The positioning verb: replaces the row of a scene, current only when actual is true.
    void SetNodosEscenarioPosPJ(std::string_view nombreEscenario, NodoXY nodo, std::optional<float> reductor,
                                bool actual = false);
    // Node and depth scale of the current scene's row; nothing when no row is current.
    void SetNodosEscenarioActual(int columna, int fila, float reductor);
    // The position saved for a scene or, without a name, for the current scene.
    std::optional<PosicionPJ> GetPJEscenario(std::optional<std::string_view> nombreEscenario = std::nullopt);
    // True while no game is saved (no position row).
    bool IsPrimeraVezJuego() const;

    // --- Inventory -------------------------------------------------------------------------
    void AddObjetoInvToBBDD(const ObjetoInventario& objeto);
    void RemoveObjetoInvBBDD(IDs ID);
    // The saved items in save order, names and texts resolved by texto in the language
    // selected now. The ids they were saved with stay on the records, so they can be saved again.
    std::vector<ObjetoInventario> GetObjetosInvFromBBDD(const std::function<std::string(int idTexto)>& texto);

    // --- Contacts --------------------------------------------------------------------------
    // Saves a contact; a contact saved before keeps its place in the list.
    void SetContacto(const Contacto& contacto);
    // Saves a contact's new conversation.
    void UpdateContacto(const Contacto& contacto);
    std::vector<Contacto> GetContactos() const { return contactos_; }

    // --- Events ----------------------------------------------------------------------------
    // Saves a story event, or with temporal keeps it until the scene is torn down.
    void SetEvento(IDs ID, bool estado = true, bool temporal = false);
    bool GetEstadoEvento(IDs ID, bool defecto, bool temporal = false) const;
    void BorrarEventosTemp() { eventosTemp_.clear(); }

    // --- Pending scene-load script ---------------------------------------------------------
    void SetCombCargaEscenario(int numeroScript, std::optional<std::string> nombreEscenario = std::nullopt);
    void BorraCombCargaEscenario();
    std::optional<CombCargaEscenario> GetCombCargaEscenario() const { return combCarga_; }

    // --- Hints, text speed, language -------------------------------------------------------
    void SetPistas(int pistaActual, int pistaBloqueada);
    ProgresoPistas GetPistas() const { return pistas_; }
    void SetValorTiempoTexto(int porcentaje);
    int GetValorTiempoTexto() const { return tiempoTextos_.value_or(TIEMPO_TEXTOS_DEFECTO); }
    void SetIdioma(Idioma idioma);
    std::optional<Idioma> GetIdioma() const { return idioma_; }

    // --- The whole game --------------------------------------------------------------------
    // Continue: reloads the memory of objects from the file (unless a change to it could not be
    // saved in this run), hands the saved contacts to the phone and answers the current
    // scene's position.
    std::optional<PosicionPJ> LoadGame(const std::function<void(std::vector<Contacto>)>& cargaContactos);
    // New game: wipes everything but the language and the text speed.
    void BorraBBDD();

  private:
    struct FilaPosicion {
        std::string nombreEscenario;
        bool actual = false;
        int x = 0;
        int y = 0;
        double reductor = 100;
    };
    struct Valor;
    struct Sentencia;
    class Fila;

    void Abre();
    bool CogeCerrojo();
    static bool EsAjena(sqlite3* db, std::string& tablas);
    bool CompruebaArchivo();
    void ApartaArchivo(const std::string& motivo);
    void CreaTablas();
    void LeeCopiaEnMemoria();
    void CargaMemoriaObjetos();

    // One write statement of the batch with its values: the rows it changed, or none when it
    // failed (reported, and the batch is dropped).
    std::optional<int> Escribe(std::string_view sql, std::initializer_list<Valor> valores);
    // Runs one statement as it stands: the rows it changed, or none with the reason in ultimoError_.
    std::optional<int> Ejecuta(const Sentencia& sentencia);
    // Runs a read, handing every row to porFila; false when it failed (reported).
    bool Lee(std::string_view sql, std::initializer_list<Valor> valores,
             const std::function<void(const Fila&)>& porFila);
    void Informa(std::string_view motivo) const;
    void DescartaLote(std::string_view motivo);
    // Opens a batch and makes again what earlier moments left unwritten; false (reported) when
    // that fails.
    bool AbreLote();
    // Writes and commits a setting at once, apart from the batch under way.
    void GuardaAjuste(std::initializer_list<Sentencia> sentencias);
    bool EsEscenario(std::string_view nombre) const;
    void GuardaObjetoBBDD(const ObjetoMemoria& objeto);
    ObjetoMemoria* BuscaMemoria(IDs ID);

    Registro& log_;
    Opciones opciones_;
    std::string ruta_;
    sqlite3* db_ = nullptr;
    int cerrojo_ = -1;  // the lock file held while this copy of the game runs
    // A write of the open batch failed: the rest of the batch is only recorded until Confirma().
    bool lotePerdido_ = false;
    // The open batch changes the memory of objects.
    bool loteTocaObjetos_ = false;
    // A change to the memory of objects never reached the file: continue keeps the memory.
    bool memoriaSinGuardar_ = false;
    // The statements not yet in the file, in order: those of confirmed moments whose commit
    // failed (the first confirmadas_), then the open batch's. They are made again after a
    // setting's commit and at the start of the next batch.
    std::vector<Sentencia> lote_;
    std::size_t confirmadas_ = 0;
    std::string ultimoError_;

    std::vector<ObjetoMemoria> memoriaObjetos_;
    std::vector<EventoTemporal> eventosTemp_;

    // What the game reads back during play, kept in step with the file.
    std::optional<Idioma> idioma_;
    std::optional<int> tiempoTextos_;
    ProgresoPistas pistas_;
    std::optional<CombCargaEscenario> combCarga_;
    std::map<int, bool> eventos_;
    std::vector<FilaPosicion> posiciones_;
    std::vector<Contacto> contactos_;
};

}  // namespace aventura
