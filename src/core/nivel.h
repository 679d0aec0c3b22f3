// The record of one scene as the catalogue gives it, and the run-time fields that the scene
// build adds. Coordinates are pixels of the background at native size (height 720).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/ids.h"

namespace aventura {

// Action kinds of an object's menu.
enum class INF_OBJ : int { MIRAR = 1, COGER = 2, USAR = 3, HABLAR = 4, ABRIR_CERRAR = 5, EMPUJAR_TIRAR = 6 };

// Facings, equal to the ids of the player's two standing animations.
enum class Orientacion : int { DERECHA = 3, IZQUIERDA = 4 };

// A catalogue text: a general text id resolved in the build's language, or a literal.
struct Txt {
    int id = 0;
    std::string s;
    bool vacio() const { return id == 0 && s.empty(); }
};
inline Txt T(int id) {
    return Txt{.id = id};
}
inline Txt Literal(std::string s) {
    return Txt{.id = 0, .s = std::move(s)};
}

// The three ways a walk node is written, each with its own type.
struct NodoObj {  // an object's walk node
    int columna = 0;
    int fila = 0;
    bool operator==(const NodoObj&) const = default;
};
struct NodoXY {  // start nodes, saved positions and depth resets: x = column, y = row
    int x = 0;
    int y = 0;
    bool operator==(const NodoXY&) const = default;
};
struct ParNodo {  // block lists: row first, then column
    int fila = 0;
    int columna = 0;
    bool operator==(const ParNodo&) const = default;
};

// One button of an object's action menu.
struct InfoAccion {
    INF_OBJ accion = INF_OBJ::MIRAR;
    bool bloqueado = false;
    Txt texto;
    std::optional<int> IDtexto;
    std::optional<int> usarID;
    std::optional<int> bloqueadousarID;
    std::optional<int> IDdiag;
    std::optional<IDs> IDnpc;
    bool pausaAnim = false;
    Txt fuerzaTexto;
    std::optional<std::string> irEscenario;
    std::function<void()> PosNodosEscCercanos;
    bool cogerAgachado = false;
    bool isBotonEmpujar = false;
    bool mostrarMapa = false;
};
using ListaInfo = std::shared_ptr<std::vector<InfoAccion>>;

// What an exit carries out on arrival without a menu.
struct MuestraMapa {
    bool operator==(const MuestraMapa&) const = default;
};
using AccionSalida = std::variant<std::monostate, INF_OBJ, MuestraMapa>;

// An interactive object of a scene, as the catalogue gives it.
struct ObjetoEscenarioCat {
    std::optional<IDs> ID;
    Txt nombre;
    std::optional<int> IDnombre;
    float posX = 0, posY = 0;
    std::optional<float> tamX, tamY;
    std::optional<std::string> nombreImg;
    // An animation drawn as a sprite of its own above the box.
    std::optional<std::string> ImgAnim;
    float anchoFrame = 0, altoFrame = 0;
    int numFramesTotal = 0;
    int tiempo = 0;
    int secuencia = 0;
    float tamAnimX = 0, tamAnimY = 0, posAnimX = 0, posAnimY = 0;
    NodoObj nodo;
    bool bloqueado = false;
    bool resuelto = true;
    bool isNPC = false;
    bool delanteProta = false;
    bool intermedioProta = false;
    bool isContinuaEscenario = false;
    std::optional<std::string> nombrePulsado;
    AccionSalida accion;
    std::optional<std::string> nombreObjInv;
    std::shared_ptr<std::vector<IDs>> ID_obj_comb;
    std::shared_ptr<std::vector<int>> ID_accion_comb;
    bool fuerzaCogerParaCombinar = false;
    std::optional<std::vector<IDs>> excluyeObjFuerzaCoger;
    ListaInfo info;  // none: the object opens no menu
    // Sound fields that the readers accept; no catalogue entry writes them.
    std::optional<std::string> sonido, sonidoBloqueado, sonidoPendiente;
    std::optional<float> volumen, volumenP;
};

// One named sequence of an NPC sprite.
struct InfoAnimNPC {
    std::string nombreAnim;
    int frameInicial = 1;
    int numFrames = 1;
    int secuencia = 0;
    bool animPorDefecto = false;
    std::optional<int> tiempo;
};

// An animated non-player character of a scene.
struct OtroPersonajeCat {
    IDs ID{};
    std::string imagen;  // in "Personaje/"
    float anchoFrame = 0, altoFrame = 0;
    int numFramesTotal = 0;
    float ancho = 0, alto = 0;
    float x = 0, y = 0;
    int tiempo = 0;
    std::vector<InfoAnimNPC> info;
    std::vector<std::string> alternaSec;
    std::vector<int> tiempoAlterna;
    std::optional<int> randomTiempo;
    bool delanteProta = false;
    bool delanteEfectos = false;
    bool infoAnimComp = false;
    bool ignoraAutoResume = false;
    bool giraNPC = false;
    std::optional<float> rotation;
};

// A light effect of a scene.
struct EfectoEscenarioCat {
    std::string imagen;
    float posX = 0, posY = 0, tamX = 0, tamY = 0;
    std::optional<IDs> ID;
    std::optional<IDs> tipoFade;  // EFECTO_PARPADEO, EFECTO_TELE or EFECTO_PARPADEO_ESTATICO
    bool soloEncendido = false;
    bool cambiaColor = false;
    std::optional<IDs> bloqueadoEnlace;
    bool inversoBloqueadoEnlace = false;
    std::optional<bool> bloqueado;
};

struct CapaParalax {
    std::string nombre;
    float distancia = 1.1f;
    bool cargado = false;
};

struct Transparencia {
    std::string archivo;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct ResetReduc {
    int x = 0;  // column
    int y = 0;  // row
    float reductor = 100;
    // An entry may take its node from the record when it is built instead of x and y: from the
    // catalogue's start node, or from the walk node of an object (its position in objetos,
    // counted from 1, since the objects that need it carry no id).
    bool nodoDeInicio = false;
    std::optional<int> nodoDeObjeto;
};

struct Pista {
    std::string nombre;  // with the audio suffix
    int loop = -1;
};

struct Multimedia {
    std::vector<Pista> musica;
    std::optional<std::vector<std::string>> stopMusica;
};

struct InfoPersonaje {
    float velocidad = 0.18f;
    int tiempo = 950;
    float ancho = 0, alto = 0;
    std::optional<float> reductor;
};

struct Inicio {
    std::string postura;  // "EstaticoDerecha" or "EstaticoIzquierda"
    int x = 0;            // column
    int y = 0;            // row
};

struct InfoNodos {
    int filas = 1, columnas = 1;
    float x = 0, y = 0;
    float espacioX = 0, espacioY = 0;
    Inicio inicio;
};

struct Nodo {
    float x = 0, y = 0;
    bool bloqueado = false;
};
// Indexed [fila - 1][columna - 1].
using PathNodes = std::vector<std::vector<Nodo>>;

struct Tamanyo {
    float ancho = 0, alto = 720;
};

// Block lists that the grid builder applies: the static pairs, and in four scenes pairs that
// are blocked too while a saved flag says so.
struct BloqueoNodos {
    std::vector<ParNodo> estaticos;
    bool dinamico = false;
    std::vector<ParNodo> dinamicos;
};

// The record of a scene. The catalogue fills the first block; the scene build the rest.
struct Nivel {
    bool jugable = true;
    std::string imagen;
    std::string nombreEscenario;
    Tamanyo tamanyo;
    std::optional<Multimedia> multimedia;
    InfoPersonaje infoPersonaje;
    InfoNodos infoNodos;
    BloqueoNodos bloqueos;
    PathNodes pathNodes;
    std::vector<ResetReduc> resetReduc;
    std::optional<std::vector<CapaParalax>> paralax;
    std::vector<Transparencia> transparencias;
    std::vector<EfectoEscenarioCat> infoEfectos;
    std::vector<OtroPersonajeCat> infoOtroPersonaje;
    std::optional<std::vector<ObjetoEscenarioCat>> objetos;
    std::optional<float> zoom;

    // Run-time fields.
    bool cargado = false;
    bool isSecuenciaIngame = false;
    bool valido = false;  // false for a name outside the catalogue
};

}  // namespace aventura
