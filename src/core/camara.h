// The scene view: fits the background to the screen height, scrolls it after the player,
// moves the foreground layers at their own rate, shows overlays while the player stands in
// their rectangle, and gives every walk node its screen position.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/nivel.h"
#include "core/ruta.h"
#include "platform/display.h"

namespace aventura {

class Personaje;
class Registro;

// The scene scale is proporcion x ajuste; a scene point (x, y) shows at
// (x * s + fondo x, y * s + fondo y).
struct Relativas {
    float proporcion = 1;  // zoom factor, 1 in every scene
    float ajuste = 1;      // screen height / scene height
    float escala() const { return proporcion * ajuste; }
};

// One camera placement, worked out from the focus x (scene pixels) and the screen size.
struct Encuadre {
    float escala = 1;       // scene scale s
    float anchoEsc = 0;     // scene width on screen
    float focoEsc = 0;      // focus x on screen before scrolling
    float fondoX = 0;       // background offset
    bool bordeIzq = false;  // the scene's left edge is on screen
    bool bordeDer = false;  // the scene's right edge is on screen
};

// The screen must be narrower than the scaled scene (the host caps it at 16:9).
Encuadre CalculaEncuadre(float focoX, float anchoPantalla, float altoPantalla, const Tamanyo& tam);
// A foreground layer of factor `distancia`: its x on screen. It meets the screen's edges
// exactly when the background does.
float CapaX(const Encuadre& e, float distancia, float anchoPantalla);
// The player's screen x for his scene x: the screen's middle, except near the scene's edges.
float PantallaXPersonaje(const Encuadre& e, float xEscena, float anchoPantalla);

// Where the player enters a scene: a saved node (column x, row y) and its posture. A position
// whose column or row is 0 leaves the catalogue's start node as it is.
void AplicaPosicionEntrada(Nivel& nivel, NodoXY nodo, const std::string& postura);

class Camara {
  public:
    explicit Camara(Registro& log) : log_(log) {}

    // The background of the record, drawn at the scene size with its top-left corner at the
    // camera offset. In debug builds every walk node also gets a marker and its column number.
    void CreaFondo(const Nivel& nivel, plat::Group& capa);
    // The foreground layers, right above the background; those of factor above 1 are raised
    // later by OrdenaParalax.
    void CreaParalax(const Nivel& nivel, plat::Group& capa);
    // The overlays, hidden; answers whether the scene has any.
    bool CreaTransparencias(const Nivel& nivel, plat::Group& capa);
    // Raises the layers of factor above 1, in list order, to the top of their group.
    void OrdenaParalax();

    // Places the camera for the scene x `focoX`. With a player, also gives him his scale and
    // screen position (his depth factor is asked once, which steps it while he walks between
    // rows) and shows the overlays whose rectangle holds him.
    void Transforma(float focoX, float anchoPantalla, float altoPantalla, const Nivel& nivel,
                    Personaje* personaje);

    // Removes the node positions, the background, the layers and the overlays, logging each.
    void Borra();

    const Relativas& relativas() const { return relativas_; }
    float escala() const { return relativas_.escala(); }
    float fondoX() const { return fondo_ ? fondo_->x : 0; }
    float fondoY() const { return fondo_ ? fondo_->y : 0; }
    const NodosPantalla& nodosActual() const { return nodosActual_; }
    const std::shared_ptr<plat::Image>& fondo() const { return fondo_; }
    const std::vector<std::shared_ptr<plat::Image>>& capas() const { return capas_; }
    const std::vector<std::shared_ptr<plat::Image>>& transparencias() const { return transparencias_; }

  private:
    Registro& log_;
    Relativas relativas_;
    std::shared_ptr<plat::Image> fondo_;
    NodosPantalla nodosActual_;
    std::vector<float> distancias_;
    std::vector<std::shared_ptr<plat::Image>> capas_;
    std::vector<Transparencia> rectTransparencias_;
    std::vector<std::shared_ptr<plat::Image>> transparencias_;
    std::vector<std::shared_ptr<plat::Node>> marcasNodos_;  // debug builds only
};

}  // namespace aventura
