// The last scene of the story. It brings no music of its own, so whatever plays goes on.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel CineFinal(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "CineFinal/CineFinal.jpg";
    n.tamanyo = {.ancho = 1330, .alto = 720};
    n.infoPersonaje = {.velocidad = 0.2f, .tiempo = 950, .ancho = 165, .alto = 330, .reductor = 0.2f};
    n.infoNodos = {.filas = 1,
                   .columnas = 15,
                   .x = 125,
                   .y = 580,
                   .espacioX = 85,
                   .espacioY = 85,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 1}};

    n.infoOtroPersonaje = {
        // The friend.
        {.ID = IDs::COLEGA_CINE,
         .imagen = "amigo_X.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 1,
         .ancho = 126.5f,
         .alto = 253,
         .x = 275,
         .y = 490,
         .tiempo = 1800,
         .info = {{.nombreAnim = "parado", .frameInicial = 1, .numFrames = 1, .secuencia = 1}}},
        // The bureaucrat who has the last word.
        {.ID = IDs::BUROCRATA,
         .imagen = "burocrata.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 192,
         .alto = 384,
         .x = 870,
         .y = 425,
         .tiempo = 1500,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 4, .secuencia = 3}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {3000, 2000},
         .randomTiempo = 2000},
    };

    // Present and empty: everything here is driven by the scene-load script and conversations.
    n.objetos = std::vector<ObjetoEscenarioCat>{};
    return n;
}

}  // namespace aventura::escenas
