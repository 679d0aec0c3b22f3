// The cell where the gang keep the protagonist's friend hanging from a rope. The rope itself
// is made by the engine for this scene; here stand only the friend's sprite and hit area.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel Celda(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "Celda/celda.jpg";
    n.tamanyo = {.ancho = 1330, .alto = 720};
    n.multimedia = Musica("fondo2", {{"comic_musica"}});
    n.infoPersonaje = {.velocidad = 0.15f, .tiempo = 950, .ancho = 165, .alto = 330};
    n.infoNodos = {.filas = 2,
                   .columnas = 9,
                   .x = 200,
                   .y = 600,
                   .espacioX = 75,
                   .espacioY = 70,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 2}};

    n.infoOtroPersonaje = {
        // The friend, hanging; the rope moves this sprite, so its centre is only where he starts.
        {.ID = IDs::COLEGA_CELDA,
         .imagen = "colega_colgao.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 140.8f,
         .alto = 281.6f,
         .x = 540,
         .y = 350,
         .tiempo = 1500,
         .info = {{.nombreAnim = "colgando",
                   .frameInicial = 1,
                   .numFrames = 4,
                   .secuencia = 0,
                   .animPorDefecto = true}}},
    };

    // The cell has no exit: talking to the friend is the way out.
    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The friend; his hit area follows the swinging sprite.
        {.ID = IDs::COLEGA_CELDA,
         .nombre = T(99),
         .posX = 500,
         .posY = 200,
         .tamX = 150,
         .tamY = 250,
         .nodo = {.columna = 5, .fila = 2},
         .info = Acciones({Mirar().Texto(253), Hablar().Dialogo(58)})},
        // The cell door, locked from outside.
        {.nombre = T(51),
         .posX = 10,
         .posY = 250,
         .tamX = 150,
         .tamY = 325,
         .nodo = {.columna = 1, .fila = 1},
         .info = Acciones({Mirar().Texto(254), Abrir().Bloqueado().Texto(504)})},
        // Something at the back of the cell that is no use to him.
        {.nombre = T(255),
         .posX = 975,
         .posY = 260,
         .tamX = 150,
         .tamY = 325,
         .nodo = {.columna = 9, .fila = 2},
         .info = Acciones({Mirar().Texto(256), Usar().Bloqueado().Texto(257)})},
        // Something high on the wall, reached from the back of the cell too.
        {.nombre = T(258),
         .posX = 320,
         .posY = 110,
         .tamX = 150,
         .tamY = 300,
         .nodo = {.columna = 9, .fila = 2},
         .info = Acciones({Mirar().Texto(259), Usar().Bloqueado().Texto(257)})},
    };
    return n;
}

}  // namespace aventura::escenas
