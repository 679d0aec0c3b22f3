// The port: a short-sighted seller with his wares, a pair of rubber gloves and a pirate who
// might take the hero away by sea.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel Puerto(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "Puerto/puerto.jpg";
    n.tamanyo = {.ancho = 1290, .alto = 720};
    n.multimedia = Musica("puerto", {{"fondo3"}});
    n.infoPersonaje = {.velocidad = 0.17f, .tiempo = 950, .ancho = 110, .alto = 220, .reductor = 0.5f};
    n.infoNodos = {.filas = 5,
                   .columnas = 12,
                   .x = 305,
                   .y = 455,
                   .espacioX = 75,
                   .espacioY = 60,
                   .inicio = {.postura = kMiraIzquierda, .x = 10, .y = 5}};
    n.bloqueos.estaticos = Une({Tramo(1, 1, 3), Tramo(1, 6, 12), Tramo(2, 1, 5), Tramo(2, 9, 12),
                                Tramo(3, 1, 6), Tramo(4, 1, 2), Tramo(5, 1, 4)});
    // Full size at the way back to the street.
    n.resetReduc = {ReduccionEnObjeto(1, 100)};

    n.infoOtroPersonaje = {
        // The pirate by his boat, pointing out to sea now and then.
        {.ID = IDs::PIRATA,
         .imagen = "pirata.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 225,
         .alto = 225,
         .x = 980,
         .y = 445,
         .tiempo = 1500,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 1},
                  {.nombreAnim = "senyalando", .frameInicial = 3, .numFrames = 2, .secuencia = 0}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {2000, 4200},
         .randomTiempo = 2000},
        // The port seller at his stall.
        {.ID = IDs::VENDEDOR_PUERTO,
         .imagen = "cegato.png",
         .anchoFrame = 128,
         .altoFrame = 128,
         .numFramesTotal = 2,
         .ancho = 166.4f,
         .alto = 166.4f,
         .x = 550,
         .y = 550,
         .tiempo = 1500,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 2,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 3}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {1000, 4200},
         .randomTiempo = 1000},
    };

    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The way back to the street.
        {.posX = 1100,
         .posY = 570,
         .tamX = 135,
         .tamY = 135,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 12, .fila = 5},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaDerecha,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("Calle2")})},
        // The port seller, who will trade his hook for the play money.
        {.ID = IDs::VENDEDOR_PUERTO,
         .nombre = T(215),
         .posX = 485,
         .posY = 500,
         .tamX = 125,
         .tamY = 125,
         .nodo = {.columna = 6, .fila = 4},
         .isNPC = true,
         .ID_obj_comb = Acepta({IDs::BILLETES_MONOPOLY}),
         .ID_accion_comb = Scripts({24}),
         .info = Acciones({Mirar().Texto(216), Hablar().Dialogo(148)})},
        // The fish hook, handed over by the seller in a conversation.
        {.ID = IDs::ANZUELO,
         .nombre = T(217),
         .IDnombre = 217,
         .posX = 470,
         .posY = 350,
         .tamX = 100,
         .tamY = 100,
         .nodo = {.columna = 6, .fila = 4},
         .bloqueado = true,
         .nombreObjInv = "Puerto/Objetos/anzuelo_inv.png",
         .ID_obj_comb = Acepta({IDs::CABLE, IDs::FREGONA_CON_CABLE}),
         .ID_accion_comb = Scripts({27, 28}),
         .info = Acciones({Mirar().TextoInv(218)})},
        // A pair of rubber gloves on the quay, picked up crouching.
        {.ID = IDs::GUANTES_GOMA,
         .nombre = T(219),
         .IDnombre = 219,
         .posX = 1075,
         .posY = 470,
         .tamX = 75,
         .tamY = 75,
         .nombreImg = "Puerto/Objetos/guantes.png",
         .nodo = {.columna = 11, .fila = 3},
         .nombreObjInv = "Puerto/Objetos/guantes_inv.png",
         .info = Acciones({Mirar().TextoInv(220), Coger().Agachado()})},
        // The pirate, who wants a new CD before he will sail.
        {.ID = IDs::PIRATA,
         .nombre = T(221),
         .posX = 900,
         .posY = 350,
         .tamX = 150,
         .tamY = 150,
         .nodo = {.columna = 8, .fila = 3},
         .ID_obj_comb = Acepta({IDs::NUEVO_CD}),
         .ID_accion_comb = Scripts({69}),
         .info = Acciones({Mirar().Texto(222), Hablar().Dialogo(96)})},
    };
    return n;
}

}  // namespace aventura::escenas
