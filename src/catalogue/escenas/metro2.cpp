// The metro station under the office, with the ticket terminal that opens the metro map.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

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
    n.bloqueos.estaticos = Une({{{1, 1}}, Tramo(1, 8, 13), {{3, 1}, {3, 2}, {4, 1}, {4, 2}}});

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

    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The way back up to the office.
        {.posX = 5,
         .posY = 375,
         .tamX = 120,
         .tamY = 202.5f,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 1, .fila = 2},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaIzquierda,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("Trabajo")})},
        // Something high on the station wall, there only to be looked at.
        {.nombre = T(223),
         .posX = 657,
         .posY = 105,
         .tamX = 82.5f,
         .tamY = 112.5f,
         .nodo = {.columna = 6, .fila = 1},
         .info = Acciones({Mirar().Texto(224)})},
        // Something on the platform that he can look at but not use.
        {.nombre = T(225),
         .posX = 742.5f,
         .posY = 300,
         .tamX = 82.5f,
         .tamY = 127.5f,
         .nodo = {.columna = 7, .fila = 2},
         .info = Acciones({Mirar().Texto(226), Usar().Bloqueado().Texto(227)})},
        // The ticket terminal: the VIP metro card unlocks the map from here.
        {.ID = IDs::TERMINAL_METRO,
         .nombre = T(228),
         .posX = 540,
         .posY = 202.5f,
         .tamX = 82.5f,
         .tamY = 127.5f,
         .nodo = {.columna = 6, .fila = 1},
         .ID_obj_comb = Acepta({IDs::TARJETA_METRO_VIP}),
         .ID_accion_comb = Scripts({18}),
         .info = Acciones({Mirar().Texto(229), Usar().Bloqueado().Texto(230).Script(18)})},
        // The cashier in his booth.
        {.ID = IDs::CAJERO_METRO2,
         .nombre = T(240),
         .posX = 915,
         .posY = 105,
         .tamX = 127.5f,
         .tamY = 127.5f,
         .nodo = {.columna = 12, .fila = 2},
         .info = Acciones({Mirar().Texto(241), Hablar().Dialogo(142)})},
    };
    return n;
}

}  // namespace aventura::escenas
