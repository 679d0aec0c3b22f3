// The metro station under the office, with the ticket terminal that opens the metro map.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

// Lays out the second station on the same grid, closed nodes, hero size and music as Metro1, again
// starting from the objects of AndenMetro and adding its own. What differs is the background, the
// exit, the accepted tickets and the staff, who here come down to one cashier, free from the
// start.
Nivel Metro2(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "Metro2/metro2.jpg";
    n.tamanyo = {.ancho = 1600, .alto = 720};
    n.multimedia = Musica("fondo1", {{"oficina", "fondo3"}});
    n.infoPersonaje = {.velocidad = 0.18f, .tiempo = 950, .ancho = 123.75f, .alto = 247.5f, .reductor = 0.4f};
    n.infoNodos = {.filas = 4,
                   .columnas = 15,
                   .x = 75,
                   .y = 382.5f,
                   .espacioX = 90,
                   .espacioY = 90,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 2}};
    // These are the same nodes as in Metro1, and the grid matches too, so a change to the walkable
    // floor in one station probably belongs in the other.
    n.bloqueos.estaticos = Une({{{1, 1}}, Tramo(1, 8, 13), {{3, 1}, {3, 2}, {4, 1}, {4, 2}}});

    // The 128 by 256 frame is drawn at 110 by 220, which keeps its 1 to 2 shape. The sprite is
    // thus taller than the hit area of 127.5 by 127.5 that shares its ID.
    n.infoOtroPersonaje = {
        // The cashier behind the booth window, fidgeting now and then.
        {.ID = IDs::CAJERO_METRO2,
         .imagen = "cajero_m2.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 2,
         .ancho = 110,
         .alto = 220,
         .x = 980,
         .y = 170,
         .tiempo = 1500,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 1}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {1250, 4850},
         .randomTiempo = 1250},
    };

    // Only TARJETA_METRO_VIP is accepted here, with the same script 18 as in Metro1; BILLETE_METRO
    // has no entry. The list must be set before the insert below adds to it.
    n.objetos = AndenMetro("Trabajo", Acepta({IDs::TARJETA_METRO_VIP}), Scripts({18}));
    n.objetos->insert(n.objetos->end(), {
                                            // The cashier in his booth.
                                            {.ID = IDs::CAJERO_METRO2,
                                             .nombre = T(240),
                                             .posX = 915,
                                             .posY = 105,
                                             .tamX = 127.5f,
                                             .tamY = 127.5f,
                                             .nodo = {.columna = 12, .fila = 2},
                                             .info = Acciones({Mirar().Texto(241), Hablar().Dialogo(142)})},
                                        });
    return n;
}

}  // namespace aventura::escenas
