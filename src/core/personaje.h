// The player character: his fourteen animation sprites, his walk along a route of the walk
// grid, his depth scale, his facing toward objects, and the carrying out of the action chosen
// on the object he walks to. The game owns one; the scene build re-shows it in every scene.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "core/nivel.h"
#include "core/objeto_escenario.h"
#include "core/ruta.h"
#include "platform/display.h"
#include "platform/time.h"

namespace aventura {

class Registro;

// Animation ids. The walking ids 1 and 2 share their names with the facings but not their
// numbers; the standing ids 3 and 4 equal the facings.
enum class AnimPJ : int {
    DERECHA = 1,
    IZQUIERDA = 2,
    PARADO_DERECHA = 3,
    PARADO_IZQUIERDA = 4,
    DERECHA_ARRIBA = 5,
    IZQUIERDA_ARRIBA = 6,
    DERECHA_ABAJO = 7,
    IZQUIERDA_ABAJO = 8,
    ARRIBA = 9,
    ABAJO = 10,
    COGER_IZQUIERDA_DEPIE = 11,
    COGER_DERECHA_DEPIE = 12,
    COGER_IZQUIERDA_AGACHADO = 13,
    COGER_DERECHA_AGACHADO = 14,
};
inline constexpr int kNumAnimPJ = 14;

// One animation of the player.
struct InfoAnimPJ {
    std::string nomImg;
    std::optional<std::string> nomImgAtraco;  // the robbery outfit, ids 1 to 4
    int numFrames = 1;
    float frameTamX = 128, frameTamY = 256;
    bool unaVez = false;               // plays once and fires its end event; else loops for ever
    std::optional<int> tiempo;         // fixed duration of the whole sequence, ms
    float factorFrame = 1;             // frame time multiplier (the straight-down walk is slower)
    std::optional<AnimPJ> animParado;  // standing pose once this animation stops
    std::optional<AnimPJ> animCogerDePie, animCogerAgachado;  // on the two standing poses
};

// The player's table of animations, indexed by id (entry 0 unused).
using TablaAnimPJ = std::array<InfoAnimPJ, kNumAnimPJ + 1>;
TablaAnimPJ TablaAnimPJInicial();

// The player's on-screen anchor: the centre of the shown sprite, and the size of his
// standing-left frame under the current scale. Bubbles and portraits are placed by it.
struct AnclaPJ {
    float x = 0, y = 0;
    float contentWidth = 0, contentHeight = 0;
};

// What the view hands the player at every camera update.
struct TransformacionPJ {
    float xScale = 1, yScale = 1;
    float x = 0, y = 0;
};

// A point in scene pixels.
struct PuntoEscena {
    float x = 0, y = 0;
};

// The column and row steps of a walk step, each -1, 0 or 1.
struct PasoDir {
    int x = 0;  // column step
    int y = 0;  // row step
    bool operator==(const PasoDir&) const = default;
};

// Who a conversation is held with: nobody, an id, or the live object itself.
using Interlocutor = std::variant<std::monostate, IDs, ObjetoPtr>;

// Everything the player calls outside himself. The game binds these; an unbound member is
// skipped.
struct EntornoPersonaje {
    // A walk ended on the current object's node: the next frame carries the action out.
    std::function<void()> SetAccionPendiente;
    // Saves the node (x = column, y = row) and depth percent as the current scene's position.
    std::function<void(NodoXY nodo, float reductor)> SetNodosEscenarioActual;
    std::function<void(int numeroScript)> LanzaCombinacionObj;
    std::function<void(const Txt& texto)> MuestraTextoPJ;
    std::function<void(std::optional<int> IDdiag, Interlocutor npc, bool pausaAnim)> ComienzaConversacion;
    // Puts the object into the inventory (and blocks it when that succeeds).
    std::function<void(const ObjetoPtr& objeto)> CogerObjeto;
    std::function<void(const std::string& escenario)> PreCambiarNivel;
    std::function<void()> MuestraMapa;
    // Plays an effect; a pending sound is stored for the next scene load.
    std::function<void(const std::string& archivo, std::optional<float> volumen,
                       std::optional<std::string> pendiente, std::optional<float> volumenPendiente)>
        ReproduceSonido;
    // Closes the action menu when it belongs to this object.
    std::function<void(const ObjetoPtr& objeto)> CheckOcultaMenu;
};

// The other facing; none stays none.
std::optional<Orientacion> GetDirContraria(std::optional<Orientacion> direccion);

class Personaje {
  public:
    static constexpr float kAnchoImagen = 128;
    static constexpr float kAltoImagen = 256;
    static constexpr int kMsCogida = 350;     // length of a pick-up
    static constexpr double kMsTrasPose = 1;  // outcome, then flag off, after a pose ends

    Personaje(plat::Timers& timers, Registro& log, EntornoPersonaje entorno);
    ~Personaje();
    Personaje(const Personaje&) = delete;
    Personaje& operator=(const Personaje&) = delete;

    // Builds the sprites on first use (or again when entering or leaving the robbery outfit),
    // and stands him on the scene's start node. `escala` and `nodos` come from the camera's
    // placement; `reductor` is the depth percent to start with (100 when none).
    void Nuevo(Nivel& nivel, plat::Group& padre, float escala, const NodosPantalla& nodos,
               std::optional<float> reductor, bool atraco);
    void Destroy();
    void SetAlFrente();
    void SetVisible(bool visible);
    void PausaAnim(bool pausar);
    const std::shared_ptr<plat::Group>& GetInstanciaProta() const { return grupo_; }
    bool IsPjParado() const;
    // Stops him where he is (also between two nodes) and shows the animation, standing right
    // when none is given.
    void FuerzaPararPJ(std::optional<AnimPJ> idAnimacion = std::nullopt);

    const ObjetoPtr& getObjetoActual() const { return objetoActual_; }
    // Setting none while an object is current forgets that object's pending combination.
    void setObjetoActual(ObjetoPtr objeto);
    void setRutaActual(std::optional<Ruta> ruta) { ruta_ = std::move(ruta); }
    // None when there is no route or it is empty.
    std::optional<Ruta> getRutaActual() const;
    NodoObj getNodoActual() const { return {.columna = nodoActual_.x, .fila = nodoActual_.y}; }
    const PuntoEscena& getPosActual() const { return pos_; }
    PasoDir ConstruyeDireccion(NodoObj nodo) const;
    std::optional<PasoDir> direccionPaso() const { return paso_; }

    // Starts the route's first step, or ends the walk when the route is empty.
    void preMovimiento(const Ruta& ruta);
    // One frame of walking, `dt` ms; answers his new scene x.
    float Movimiento(Nivel& nivel, double dt);

    // The depth factor; while he walks a step between rows, each call moves the percent by
    // `paso` times the row step. No step: factor 1.
    float getReductorActual(std::optional<float> paso);
    float porcentajeProfundidad() const { return porcentaje_; }

    void setImagenActual(const TransformacionPJ& t);
    float getAlto() const;
    float getImageAncho() const { return kAnchoImagen; }
    float getImageAlto() const { return kAltoImagen; }
    AnclaPJ getInfoAnimActual() const;
    AnimPJ IDAnimActual() const { return animActual_; }
    bool isAtraco() const { return atraco_; }
    const TablaAnimPJ& tablaAnim() const { return tabla_; }

    // The side on which he stands relative to the object: DERECHA when the object's centre is
    // left of him. None without an object.
    std::optional<Orientacion> GetDireccionProta(const ObjetoEscenario* objeto);
    // Shows the standing pose toward the object; answers the facing, none when unknown.
    std::optional<Orientacion> EncaraPersonaje(const ObjetoEscenario* objeto);

    // Carrying out the current object's action on its node.
    void AccionObjeto();
    void FinalizaAnim();
    void TerminarAccionObjeto();
    // The standing pick-up toward an object, on a script's demand.
    void AnimCoger(const ObjetoEscenario* objeto);
    // True from the turn toward the object until just after the outcome: scene taps wait.
    bool IsAnimEnMarcha() const { return accionEnMarcha_; }

  private:
    void MuestraAnim(AnimPJ id);
    void FinDePose(int indice);
    AnimPJ AnimParaPaso(PasoDir paso) const;
    plat::Sprite* sprite(AnimPJ id) const;

    plat::Timers& timers_;
    Registro& log_;
    EntornoPersonaje entorno_;
    TablaAnimPJ tabla_;

    std::shared_ptr<plat::Group> grupo_;
    std::array<std::shared_ptr<plat::Sprite>, kNumAnimPJ + 1> sprites_{};
    AnimPJ animActual_ = AnimPJ::PARADO_IZQUIERDA;
    bool atraco_ = false;

    std::optional<Ruta> ruta_;
    NodoXY nodoActual_;
    std::optional<PasoDir> paso_;
    float porcentaje_ = 100;
    PuntoEscena pos_;
    float escala_ = 1;
    ObjetoPtr objetoActual_;
    bool accionEnMarcha_ = false;
    // Timers and sprite events hold a weak copy: they do nothing once the player is gone.
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

}  // namespace aventura
