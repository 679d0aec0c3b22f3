// The street of the rich district, seen from afar: the cinema, the museum and the railing.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

OtroPersonajeCat FiguraCiudadRica(IDs id, const std::string& imagen, float lado, float x, float y) {
    return {.ID = id,
            .imagen = imagen,
            .anchoFrame = 256,
            .altoFrame = 256,
            .numFramesTotal = 2,
            .ancho = lado,
            .alto = lado,
            .x = x,
            .y = y,
            .tiempo = 1250,
            .info = {{.nombreAnim = "parado",
                      .frameInicial = 2,
                      .numFrames = 1,
                      .secuencia = 1,
                      .animPorDefecto = true},
                     {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 8}},
            .alternaSec = {"parado", "moviendose"},
            .tiempoAlterna = {3000, 4500},
            .randomTiempo = 2000};
}

Nivel CiudadRica(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "CiudadRica/ciudadrica.jpg";
    n.tamanyo = {.ancho = 1354, .alto = 720};
    n.multimedia = Musica("fondo2_rica", {{"playa", "museo", "cine"}});
    n.infoPersonaje = {.velocidad = 0.1f, .tiempo = 950, .ancho = 44, .alto = 88};
    n.infoNodos = {.filas = 3,
                   .columnas = 20,
                   .x = 160,
                   .y = 610,
                   .espacioX = 55,
                   .espacioY = 45,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 2}};
    n.bloqueos.estaticos = {{1, 20}, {3, 2}};

    // The far figures of the close view. Each is shown or hidden by the blocked flag of the
    // action-less object with its id below.
    n.infoOtroPersonaje = {
        // The lady walking her dog.
        FiguraCiudadRica(IDs::SENYORA_PERRO_NOZOOM, "senyora_perro.png", 96, 700, 550),
        // The figure at the railing.
        FiguraCiudadRica(IDs::SUICIDA_NOZOOM, "suicida.png", 96, 585, 485),
        // The lady once her dog is gone.
        FiguraCiudadRica(IDs::SENYORA_SIN_PERRO_NOZOOM, "senyora_sin_perro.png", 96, 700, 550),
    };

    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The cinema's door.
        {.nombre = T(283),
         .posX = 100,
         .posY = 515,
         .tamX = 75,
         .tamY = 75,
         .nodo = {.columna = 1, .fila = 1},
         .info = Acciones({Abrir().A("Cine")})},
        // The museum's door.
        {.nombre = T(284),
         .posX = 1125,
         .posY = 500,
         .tamX = 125,
         .tamY = 85,
         .nodo = {.columna = 19, .fila = 1},
         .info = Acciones({Abrir().A("Museo")})},
        // The way back down to the beach bar.
        {.posX = 125,
         .posY = 650,
         .tamX = 75,
         .tamY = 75,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 1, .fila = 3},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaIzquierda,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("Playa2")})},
        // Closer to the railing, into the close view of the street.
        {.posX = 500,
         .posY = 470,
         .tamX = 300,
         .tamY = 150,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 9, .fila = 1},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaDerecha,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("CiudadRicaZoom")})},
        // The far figure at the railing; no actions, it only carries the sprite's state.
        {.ID = IDs::SUICIDA_NOZOOM,
         .nombre = Literal("Suicida"),
         .posX = 565,
         .posY = 450,
         .tamX = 35,
         .tamY = 75,
         .nodo = {.columna = 7, .fila = 1}},
        // The far lady with her dog; no actions.
        {.ID = IDs::SENYORA_PERRO_NOZOOM,
         .nombre = Literal("Senyora"),
         .posX = 565,
         .posY = 450,
         .tamX = 35,
         .tamY = 75,
         .nodo = {.columna = 7, .fila = 1}},
        // The far lady without her dog; no actions, hidden until the dog is gone.
        {.ID = IDs::SENYORA_SIN_PERRO_NOZOOM,
         .nombre = Literal("Senyora"),
         .posX = 565,
         .posY = 450,
         .tamX = 35,
         .tamY = 75,
         .nodo = {.columna = 7, .fila = 1},
         .bloqueado = true},
    };
    return n;
}

}  // namespace aventura::escenas
