// The cinema's foyer: the ticket seller, the queue, the monitors and the ways further in.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel Cine(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "Cine/cine.jpg";
    n.tamanyo = {.ancho = 1497, .alto = 720};
    n.multimedia = Musica("cine", {{"fondo2_rica"}});
    n.infoPersonaje = {.velocidad = 0.2f, .tiempo = 950, .ancho = 192.5f, .alto = 385, .reductor = 0.35f};
    n.infoNodos = {.filas = 7,
                   .columnas = 16,
                   .x = 150,
                   .y = 225,
                   .espacioX = 80,
                   .espacioY = 80,
                   .inicio = {.postura = kMiraDerecha, .x = 16, .y = 6}};
    n.bloqueos.estaticos = Une({Tramo(1, 1, 16), Tramo(2, 1, 6), Tramo(2, 8, 16), Tramo(3, 1, 5),
                                Tramo(3, 9, 12), Tramo(4, 1, 4), Tramo(5, 1, 2)});
    // Coming in from the street (the start node) and back from the projection room.
    n.resetReduc = {ReduccionEnInicio(100), Reduccion(7, 2, 77.95f)};

    n.infoOtroPersonaje = {
        // Tobrin, explaining something to Galvo.
        {.ID = IDs::TOBRIN,
         .imagen = "tobrin.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 172.8f,
         .alto = 345.6f,
         .x = 810,
         .y = 210,
         .tiempo = 2000,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 3,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 3, .numFrames = 2, .secuencia = -1},
                  {.nombreAnim = "explicando", .frameInicial = 1, .numFrames = 2, .secuencia = 0}},
         .alternaSec = {"parado", "moviendose", "explicando"},
         .tiempoAlterna = {3000, 2000, 4000}},
        // Galvo, listening to Tobrin.
        {.ID = IDs::GALVO,
         .imagen = "galvo.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 166.4f,
         .alto = 332.8f,
         .x = 935,
         .y = 255,
         .tiempo = 2000,
         .info = {{.nombreAnim = "parado", .frameInicial = 1, .numFrames = 1, .secuencia = 1},
                  {.nombreAnim = "moviendose",
                   .frameInicial = 1,
                   .numFrames = 2,
                   .secuencia = 4,
                   .animPorDefecto = true},
                  {.nombreAnim = "facepalm", .frameInicial = 3, .numFrames = 2, .secuencia = 0}},
         .alternaSec = {"moviendose", "parado", "facepalm"},
         .tiempoAlterna = {4000, 3000, 2000}},
        // The ticket seller in her booth.
        {.ID = IDs::TAQUILLERA_CINE,
         .imagen = "taquillera.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 2,
         .ancho = 96,
         .alto = 192,
         .x = 100,
         .y = 185,
         .tiempo = 2000,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 1}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {3000, 2500},
         .randomTiempo = 2300},
    };

    n.objetos = std::vector<ObjetoEscenarioCat>{
        // Back out to the street.
        {.posX = 1340,
         .posY = 550,
         .tamX = 150,
         .tamY = 150,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 16, .fila = 6},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaIzquierda,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("CiudadRica")})},
        // Up to the projection room; after the talk up there has ended, its locked action runs
        // a script instead of leading there.
        {.ID = IDs::PUERTA_SALA_PROYECCIONES,
         .posX = 640,
         .posY = 50,
         .tamX = 150,
         .tamY = 200,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 7, .fila = 2},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaDerecha,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("SalaProyecciones").SiBloqueado(148)})},
        // Flowers to take.
        {.ID = IDs::FLORES,
         .nombre = T(302),
         .IDnombre = 302,
         .posX = 375,
         .posY = 200,
         .tamX = 55,
         .tamY = 55,
         .nombreImg = "Cine/Objetos/flores_inv.png",
         .nodo = {.columna = 6, .fila = 3},
         .nombreObjInv = "Cine/Objetos/flores_inv.png",
         .info = Acciones({Mirar().TextoInv(303), Coger()})},
        // Tobrin; he and Galvo answer as one.
        {.ID = IDs::TOBRIN,
         .nombre = Literal("Tobrin"),
         .posX = 730,
         .posY = 130,
         .tamX = 100,
         .tamY = 250,
         .nodo = {.columna = 8, .fila = 4},
         .info = Acciones({Mirar().Texto(304), Hablar().Dialogo(103)})},
        // Galvo, with Tobrin.
        {.ID = IDs::GALVO,
         .nombre = Literal("Galvo"),
         .posX = 910,
         .posY = 150,
         .tamX = 100,
         .tamY = 210,
         .nodo = {.columna = 8, .fila = 4},
         .info = Acciones({Mirar().Texto(304), Hablar().Dialogo(103)})},
        // The ticket seller.
        {.ID = IDs::TAQUILLERA_CINE,
         .nombre = T(240),
         .posX = 70,
         .posY = 120,
         .tamX = 100,
         .tamY = 185,
         .nodo = {.columna = 4, .fila = 5},
         .info = Acciones({Mirar().Texto(305), Hablar().Dialogo(130)})},
        // The queue, third picture: shown from the start but blocked until its turn comes.
        {.ID = IDs::COLA3,
         .nombre = T(306),
         .posX = 1200,
         .posY = 60,
         .tamX = 137.2f,
         .tamY = 197.4f,
         .nombreImg = "Cine/Objetos/cola3.png",
         .nodo = {.columna = 13, .fila = 3},
         .bloqueado = true,
         .resuelto = false,
         .ID_obj_comb = Acepta({IDs::MOJON}),
         .ID_accion_comb = Scripts({113}),
         .info = Acciones(
             {Hablar().Bloqueado().Texto(307).Dialogo(175), Usar().BotonEmpujar().Bloqueado().Texto(308)})},
        // The queue, second picture.
        {.ID = IDs::COLA2,
         .nombre = T(306),
         .posX = 1180,
         .posY = 90,
         .tamX = 109.2f,
         .tamY = 214.2f,
         .nombreImg = "Cine/Objetos/cola2.png",
         .nodo = {.columna = 12, .fila = 4},
         .bloqueado = true,
         .resuelto = false,
         .info = Acciones({Hablar().Bloqueado().Texto(307), Usar().BotonEmpujar().Bloqueado().Texto(308)})},
        // The queue, first picture.
        {.ID = IDs::COLA1,
         .nombre = T(306),
         .posX = 1060,
         .posY = 65,
         .tamX = 214.2f,
         .tamY = 311.5f,
         .nombreImg = "Cine/Objetos/cola1.png",
         .nodo = {.columna = 12, .fila = 4},
         .bloqueado = true,
         .resuelto = false,
         .info = Acciones({Hablar().Bloqueado().Texto(307), Usar().Bloqueado().Texto(308)})},
        // The queue as a whole: the hit area over the first picture that takes the taps.
        {.ID = IDs::COLA_CINE,
         .nombre = T(306),
         .posX = 1060,
         .posY = 65,
         .tamX = 214.2f,
         .tamY = 311.5f,
         .nodo = {.columna = 12, .fila = 4},
         .ID_obj_comb = Acepta({IDs::MOJON}),
         .ID_accion_comb = Scripts({112}),
         .info = Acciones(
             {Hablar().Bloqueado().Texto(307).Dialogo(175), Usar().BotonEmpujar().Bloqueado().Texto(308)})},
        // The monitors over the foyer, showing the usual.
        {.ID = IDs::MONITORES_NORMAL,
         .nombre = T(309),
         .posX = 185,
         .posY = 5,
         .tamX = 175,
         .tamY = 125,
         .nodo = {.columna = 5, .fila = 4},
         .info = Acciones({Mirar().Texto(310)})},
        // The monitors once the film has ended; looking at them runs a script.
        {.ID = IDs::MONITORES_FINAL_PELI,
         .nombre = T(309),
         .posX = 185,
         .posY = 5,
         .tamX = 175,
         .tamY = 125,
         .nodo = {.columna = 5, .fila = 4},
         .bloqueado = true,
         .info = Acciones({Mirar().Bloqueado().SiBloqueado(115)})},
        // The door to the cinema's corridor, hidden until the story opens it.
        {.ID = IDs::PUERTA_PASILLO_CINE,
         .nombre = T(51),
         .posX = 1165,
         .posY = 10,
         .tamX = 175,
         .tamY = 175,
         .nodo = {.columna = 14, .fila = 3},
         .bloqueado = true,
         .info = Acciones({Mirar().Texto(311), Abrir().A("PasilloCine1")})},
    };
    return n;
}

}  // namespace aventura::escenas
