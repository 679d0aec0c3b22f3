// The street in front of the bar, where five scenes meet.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel EntradaBar(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "EntradaBar/entradabar.jpg";
    n.tamanyo = {.ancho = 1409, .alto = 720};
    n.multimedia = Musica("fondo3", {{"fondo1", "comic_musica", "bar_filtro", "fondo2"}});
    n.infoPersonaje = {
        .velocidad = 0.165f, .tiempo = 950, .ancho = 127.875f, .alto = 255.75f, .reductor = 0.75f};
    n.infoNodos = {.filas = 3,
                   .columnas = 13,
                   .x = 285,
                   .y = 480,
                   .espacioX = 82.5f,
                   .espacioY = 90,
                   .inicio = {.postura = kMiraDerecha, .x = 2, .y = 2}};
    n.bloqueos.estaticos = Une({{{1, 1}, {1, 2}}, Tramo(1, 7, 13), {{2, 1}}, Tramo(2, 10, 13), {{3, 1}}});
    // Arriving from the left, from the alley and from the far right.
    n.resetReduc = {ReduccionEnInicio(100), ReduccionEnObjeto(2, 82), ReduccionEnObjeto(4, 118)};

    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The door into the bar.
        {.nombre = T(51),
         .posX = 870,
         .posY = 225,
         .tamX = 180,
         .tamY = 270,
         .nodo = {.columna = 8, .fila = 2},
         .info = Acciones({Mirar().Texto(90), Abrir().A("Bar")})},
        // The way into the alley.
        {.posX = 525,
         .posY = 120,
         .tamX = 127.5f,
         .tamY = 330,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 5, .fila = 1},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaDerecha,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("Callejon")})},
        // The way back to the street of the flat, on the left.
        {.posX = 225,
         .posY = 97.5f,
         .tamX = 127.5f,
         .tamY = 465,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 2, .fila = 2},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaIzquierda,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("CalleGeneral")})},
        // The way on down the street, on the far right.
        {.posX = 1275,
         .posY = 315,
         .tamX = 150,
         .tamY = 375,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 13, .fila = 3},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaDerecha,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("Calle2")})},
        // The manhole into the sewer, hidden at first.
        {.ID = IDs::ENTRADA_ALCANTARILLA,
         .nombre = T(91),
         .posX = 495,
         .posY = 525,
         .tamX = 300,
         .tamY = 150,
         .nodo = {.columna = 4, .fila = 2},
         .bloqueado = true,
         .info = Acciones({Mirar().Texto(92), Abrir().Texto(93).A("TunelAlcantarilla")})},
    };
    return n;
}

}  // namespace aventura::escenas
