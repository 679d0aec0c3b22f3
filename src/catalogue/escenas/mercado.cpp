// The black market: the weapons seller, Billy, and the robot that a well-placed box can
// topple so that its arm comes off.
//
// Our own choices for the parts of this scene that the story does not pin down:
// - Object 1 is the way back to the market passage, the only way out of the market. It sits at
//   the left edge, where the hero comes in, on the start node (1, 1), with a left arrow.
// - Billy's hit area (object 2) lies over his sprite, is named by the literal "Billy" like the
//   other named characters, and has him talked to from node (4, 1), just right of him in the
//   free front of the top row. It accepts every state of the fish bowl with script 65, so a
//   bowl dropped on him opens the same talk about the bowl as asking him does once he knows
//   the hero (a short remark before that).
// - Billy's sprite idles between standing and shifting his weight; no script asks for a named
//   sequence of his.
// - The robot's sprite stands over its hit area (object 3). Besides standing and a small idle
//   motion it has "apuntando", played once and held, which the robot's conversation asks for.
//   The push script tips this sprite over to the right, towards where the broken robot lies.
// - The broken robot's sprite lies over its own hit area (object 8), on the nodes that a fallen
//   robot blocks. It starts hidden because that hit area starts blocked.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel Mercado(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "Mercado/mercado.jpg";
    n.tamanyo = {.ancho = 1349, .alto = 720};
    n.multimedia = Musica("mercado", {{"fondo1"}});
    n.infoPersonaje = {.velocidad = 0.18f, .tiempo = 950, .ancho = 132, .alto = 264};
    n.infoNodos = {.filas = 3,
                   .columnas = 13,
                   .x = 150,
                   .y = 525,
                   .espacioX = 75,
                   .espacioY = 60,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 1}};
    n.bloqueos.estaticos = Tramo(1, 6, 13);
    // Where the robot lies once it has been toppled; the builder blocks these while the saved
    // story says so.
    n.bloqueos.dinamicos = Tramo(2, 9, 12);

    n.infoOtroPersonaje = {
        // The old weapons seller behind his stall.
        {.ID = IDs::VENDEDOR_ARMAS,
         .imagen = "viejo_armas.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 200,
         .alto = 200,
         .x = 820,
         .y = 350,
         .tiempo = 500,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 1},
                  {.nombreAnim = "senyalando", .frameInicial = 3, .numFrames = 2, .secuencia = 1}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {5000, 500},
         .randomTiempo = 1000},
        // Billy, hanging about the market.
        {.ID = IDs::BILLY,
         .imagen = "billy.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 115.5f,
         .alto = 231,
         .x = 280,
         .y = 400,
         .tiempo = 1500,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 0},
                  {.nombreAnim = "gesticulando", .frameInicial = 3, .numFrames = 2, .secuencia = 0}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {3000, 2500},
         .randomTiempo = 1500},
        // The robot standing guard, before it is toppled.
        {.ID = IDs::ROBOT,
         .imagen = "robot.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 125,
         .alto = 250,
         .x = 665,
         .y = 445,
         .tiempo = 1200,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 0},
                  {.nombreAnim = "apuntando", .frameInicial = 3, .numFrames = 2, .secuencia = 1}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {3000, 2000},
         .randomTiempo = 1500},
        // The robot lying on the floor, sparking, after its fall.
        {.ID = IDs::ROBOT_ROTO,
         .imagen = "robot_roto.png",
         .anchoFrame = 256,
         .altoFrame = 128,
         .numFramesTotal = 2,
         .ancho = 250,
         .alto = 125,
         .x = 945,
         .y = 550,
         .tiempo = 1000,
         .info = {{.nombreAnim = "chispeando",
                   .frameInicial = 1,
                   .numFrames = 2,
                   .secuencia = 0,
                   .animPorDefecto = true}}},
    };

    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The way back to the market passage.
        {.posX = 15,
         .posY = 420,
         .tamX = 120,
         .tamY = 210,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 1, .fila = 1},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaIzquierda,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("MercadoPasillo")})},
        // Billy, who wants a disguise made from the fish bowl.
        {.ID = IDs::BILLY,
         .nombre = Literal("Billy"),
         .posX = 225,
         .posY = 285,
         .tamX = 110,
         .tamY = 230,
         .nodo = {.columna = 4, .fila = 1},
         .isNPC = true,
         .ID_obj_comb = Acepta({IDs::PECERA, IDs::PECERA_CON_PEGAMENTO, IDs::PECERA_PINTADA,
                                IDs::PECERA_PINTADA_CON_PEGAMENTO, IDs::PECERA_CON_PELUCA,
                                IDs::PECERA_PINTADA_CON_PELUCA}),
         .ID_accion_comb = Scripts({65, 65, 65, 65, 65, 65}),
         .info = Acciones({Mirar().Texto(200), Hablar().Dialogo(68)})},
        // The robot, which can be pushed over when the box is in the right place.
        {.ID = IDs::ROBOT,
         .nombre = T(201),
         .posX = 615,
         .posY = 320,
         .tamX = 100,
         .tamY = 250,
         .nodo = {.columna = 6, .fila = 2},
         .isNPC = true,
         .info = Acciones({Mirar().Texto(202), Hablar().Dialogo(183), Usar().BotonEmpujar().Script(58)})},
        // The robot's arm, come off in the fall.
        {.ID = IDs::BRAZO_ROBOT,
         .nombre = T(203),
         .IDnombre = 203,
         .posX = 850,
         .posY = 590,
         .tamX = 81,
         .tamY = 35,
         .nombreImg = "Mercado/brazo_robot.png",
         .nodo = {.columna = 10, .fila = 3},
         .bloqueado = true,
         .nombreObjInv = "Mercado/Objetos/brazo_robot_inv.png",
         .info = Acciones({Mirar().TextoInv(204), Coger().Agachado()})},
        // The box where it stands at first.
        {.ID = IDs::CAJA_ROBOT1,
         .nombre = T(189),
         .posX = 835,
         .posY = 502,
         .tamX = 111,
         .tamY = 56.25f,
         .nombreImg = "Mercado/caja.png",
         .nodo = {.columna = 12, .fila = 2},
         .info = Acciones(
             {Mirar().Texto(190), Coger().Bloqueado().Texto(205), Usar().BotonEmpujar().Script(122)})},
        // The box pushed one step along.
        {.ID = IDs::CAJA_ROBOT2,
         .nombre = T(189),
         .posX = 815,
         .posY = 540,
         .tamX = 111,
         .tamY = 56.25f,
         .nombreImg = "Mercado/caja.png",
         .nodo = {.columna = 12, .fila = 2},
         .bloqueado = true,
         .info = Acciones(
             {Mirar().Texto(190), Coger().Bloqueado().Texto(205), Usar().BotonEmpujar().Script(123)})},
        // The box pushed up beside the robot, where it trips the robot's fall.
        {.ID = IDs::CAJA_ROBOT3,
         .nombre = T(189),
         .posX = 720,
         .posY = 540,
         .tamX = 111,
         .tamY = 56.25f,
         .nombreImg = "Mercado/caja.png",
         .nodo = {.columna = 8, .fila = 2},
         .bloqueado = true,
         .info = Acciones(
             {Mirar().Texto(190), Coger().Bloqueado().Texto(205), Usar().BotonEmpujar().Script(124)})},
        // The robot lying broken on the floor.
        {.ID = IDs::ROBOT_ROTO,
         .nombre = T(201),
         .posX = 820,
         .posY = 500,
         .tamX = 250,
         .tamY = 100,
         .nodo = {.columna = 9, .fila = 3},
         .bloqueado = true,
         .isNPC = true,
         .info = Acciones({Mirar().Texto(202), Hablar().Bloqueado().Texto(206)})},
        // The weapons seller.
        {.ID = IDs::VENDEDOR_ARMAS,
         .nombre = T(497),
         .posX = 765,
         .posY = 285,
         .tamX = 100,
         .tamY = 100,
         .nodo = {.columna = 13, .fila = 2},
         .isNPC = true,
         .info = Acciones({Mirar().Texto(496), Hablar().Dialogo(186)})},
        // The goods on the weapons stall, not for the taking.
        {.nombre = T(591),
         .posX = 1150,
         .posY = 350,
         .tamX = 150,
         .tamY = 150,
         .nodo = {.columna = 13, .fila = 2},
         .info = Acciones({Mirar().Texto(499), Coger().Bloqueado().Texto(498)})},
    };
    return n;
}

}  // namespace aventura::escenas
