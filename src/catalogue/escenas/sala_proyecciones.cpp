// The cinema's projection room, where Varnek sits.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel SalaProyecciones(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "SalaProyecciones/salaproyecciones.jpg";
    n.tamanyo = {.ancho = 1331, .alto = 720};
    n.multimedia = Musica("cine");
    n.infoPersonaje = {.velocidad = 0.2f, .tiempo = 950, .ancho = 192.5f, .alto = 385, .reductor = 0.2f};
    n.infoNodos = {.filas = 3,
                   .columnas = 10,
                   .x = 100,
                   .y = 515,
                   .espacioX = 85,
                   .espacioY = 85,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 1}};
    n.bloqueos.estaticos = Une({Tramo(2, 1, 5), {{2, 10}}, Tramo(3, 1, 6), {{3, 9}, {3, 10}}});
    // The front wall, drawn over him wherever he stands.
    n.transparencias = {{.archivo = "SalaProyecciones/pared.png", .x1 = 0, .y1 = 0, .x2 = 1331, .y2 = 720}};

    n.infoEfectos = {
        // The railing by the stairs: a still image over the scene, never switched.
        {.imagen = "SalaProyecciones/barandilla.png", .posX = 115, .posY = 555, .tamX = 231, .tamY = 328},
    };

    n.infoOtroPersonaje = {
        // Varnek.
        {.ID = IDs::VARNEK,
         .imagen = "varnek.png",
         .anchoFrame = 170,
         .altoFrame = 256,
         .numFramesTotal = 5,
         .ancho = 204,
         .alto = 307.2f,
         .x = 870,
         .y = 332,
         .tiempo = 2000,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 5, .secuencia = -1}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {3000, 2000},
         .randomTiempo = 2000},
    };

    n.objetos = std::vector<ObjetoEscenarioCat>{
        // Back down to the foyer.
        {.posX = 35,
         .posY = 550,
         .tamX = 150,
         .tamY = 150,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 1, .fila = 1},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaIzquierda,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("Cine")})},
        // Varnek, whose label reads "Ordell"; any of the six cocktails will do for him.
        {.ID = IDs::VARNEK,
         .nombre = Literal("Ordell"),
         .posX = 760,
         .posY = 250,
         .tamX = 150,
         .tamY = 185,
         .nodo = {.columna = 8, .fila = 1},
         .isNPC = true,
         .ID_obj_comb = Acepta({IDs::COCTEL_CASA, IDs::COCTEL_NORMAL, IDs::COCTEL_CARGADO, IDs::COCTEL_MORTAL,
                                IDs::COCTEL_CASI_MORTAL, IDs::COCTEL_EXPLOSIVO}),
         .ID_accion_comb = Scripts({114, 114, 114, 114, 114, 114}),
         .info = Acciones({Mirar().Texto(312), Hablar().Dialogo(168)})},
        // Something at the back of the room that he may look at but not use.
        {.nombre = T(313),
         .posX = 950,
         .posY = 50,
         .tamX = 300,
         .tamY = 300,
         .nodo = {.columna = 9, .fila = 2},
         .info = Acciones({Mirar().Texto(314), Usar().Bloqueado().Texto(315)})},
    };
    return n;
}

}  // namespace aventura::escenas
