// The last corridor, where the friend waits. It is all staging: no objects, not even an empty list.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel PasilloCine2(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "PasilloCine2/pasilloFinal.jpg";
    n.tamanyo = {.ancho = 1330, .alto = 720};
    n.multimedia = Musica("cine");
    n.infoPersonaje = {.velocidad = 0.2f, .tiempo = 950, .ancho = 192.5f, .alto = 385, .reductor = 0.2f};
    n.infoNodos = {.filas = 2,
                   .columnas = 13,
                   .x = 125,
                   .y = 580,
                   .espacioX = 85,
                   .espacioY = 85,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 2}};

    n.infoOtroPersonaje = {
        // The friend at the far end, turned to face the player as he comes in.
        {.ID = IDs::COLEGA_FINAL,
         .imagen = "amigo_X.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 1,
         .ancho = 176,
         .alto = 352,
         .x = 850,
         .y = 540,
         .tiempo = 1800,
         .info = {{.nombreAnim = "parado", .frameInicial = 1, .numFrames = 1, .secuencia = 1}},
         .giraNPC = true},
    };
    return n;
}

}  // namespace aventura::escenas
