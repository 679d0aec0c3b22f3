// The plain records that the saved game reads and writes, shared by the save store and by the
// modules that own the live versions (scene objects, inventory, phone, hints).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ids.h"
#include "core/nivel.h"

namespace aventura {

// Sizes of the numbered spaces that the save refers to; a stored number outside them is garbage.
inline constexpr int NUM_DIALOGOS = 204;
inline constexpr int NUM_SCRIPTS_PUZZLE = 154;
inline constexpr int NUM_PISTAS = 40;

// The standing animation of a position read back from the save: the facing is not saved.
inline constexpr const char* POSTURA_GUARDADA = "EstaticoIzquierda";

// Where the player stands in a scene. x is the walk-grid column and y the row; both 0 means no
// node is saved and the scene's start node applies. A position handed to the store needs only
// x, y and, optionally, reductor (100 when absent).
struct PosicionPJ {
    std::string nombreEscenario;
    int x = 0;
    int y = 0;
    std::optional<float> reductor;
    std::string postura = POSTURA_GUARDADA;

    NodoXY nodo() const { return {.x = x, .y = y}; }
};

// The remembered state of one action of a scene object.
struct InfoMemoria {
    INF_OBJ accion = INF_OBJ::MIRAR;
    bool bloqueado = false;
    std::optional<int> IDdiag;
};

// The remembered state of one scene object. No info means "no action states remembered".
struct ObjetoMemoria {
    IDs ID{};
    bool resuelto = false;
    bool bloqueado = false;
    std::optional<std::vector<InfoMemoria>> info;
};

// A story event that lives only until the scene is torn down.
struct EventoTemporal {
    IDs IDobj{};
    bool estadoEvento = false;
};

// One action of an inventory item. An item being saved gives IDtexto; a restored item has
// texto resolved in the language selected when it was restored, and IDtexto as well.
struct InfoObjetoInventario {
    INF_OBJ accion = INF_OBJ::MIRAR;
    bool bloqueado = false;
    std::optional<int> IDtexto;
    std::string texto;
    std::optional<int> usarID;
};

// The saved fields of an inventory item. ID_obj_comb and ID_accion_comb are parallel: the
// partner at place i runs the puzzle script at place i (0: the pair runs no script).
struct ObjetoInventario {
    std::optional<IDs> ID;
    std::string nombreObjInv;  // path of the item's inventory image
    std::string nombre;        // display name
    std::optional<int> IDnombre;
    std::optional<std::vector<InfoObjetoInventario>> info;
    std::optional<std::vector<IDs>> ID_obj_comb;
    std::optional<std::vector<int>> ID_accion_comb;
};

// The saved fields of a phone contact. Name and blocked text are display texts, kept in the
// language in which the contact was made. The call rule is the phone's and is not saved.
struct Contacto {
    std::string nombreContacto;
    IDs IDnpc{};
    std::optional<int> IDdiag;  // none when the saved number is not a conversation
    bool bloqueado = false;
    std::optional<std::string> textoBloqueado;
    bool operator==(const Contacto&) const = default;
};

// The pending scene-load script: it runs at the next build of that scene, or of any scene when
// no scene is named.
struct CombCargaEscenario {
    int combinacion = 0;
    std::optional<std::string> nombreEscenario;

    bool ParaEscenario(const std::string& escenario) const {
        return !nombreEscenario || *nombreEscenario == escenario;
    }
};

// Hint progress: the last hint slot revealed and the hint limit.
struct ProgresoPistas {
    int pistaActual = 0;
    int pistaBloqueada = 4;
    bool operator==(const ProgresoPistas&) const = default;
};

// Text speed when none is saved.
inline constexpr int TIEMPO_TEXTOS_DEFECTO = 70;

}  // namespace aventura
