// A second street: the way to the port, a locked door, and the spot where the bank robbers
// fall out after the robbery.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel Calle2(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "Calle2/calle2.jpg";
    n.tamanyo = {.ancho = 1440, .alto = 720};
    n.multimedia = Musica("fondo3", {{"puerto", "fondo2"}});
    n.infoPersonaje = {.velocidad = 0.15f, .tiempo = 1000, .ancho = 99, .alto = 198, .reductor = 0.45f};
    n.infoNodos = {.filas = 5,
                   .columnas = 16,
                   .x = 50,
                   .y = 285,
                   .espacioX = 69,
                   .espacioY = 97.5f,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 5}};
    n.bloqueos.estaticos = Une({Tramo(1, 1, 6),
                                Tramo(1, 11, 16),
                                Tramo(2, 1, 6),
                                Tramo(2, 13, 16),
                                Tramo(3, 1, 6),
                                Tramo(3, 14, 16),
                                Tramo(4, 1, 4),
                                {{4, 16}}});
    // Full size where he comes in from the bar's street and by the locked door (where the
    // robbers' fight leaves him), small at the top of the street by the way to the port.
    n.resetReduc = {ReduccionEnInicio(100), ReduccionEnObjeto(3, 100), ReduccionEnObjeto(2, 56.8f)};
    n.paralax =
        std::vector<CapaParalax>{{.nombre = "Calle2/parallax.png", .distancia = 1.1f, .cargado = false}};

    n.infoEfectos = {
        // The street lamps.
        {.imagen = "Calle2/luces.png", .posX = 600, .posY = 232, .tamX = 445, .tamY = 464},
        // The lit shop window, shown while it is still whole.
        {.imagen = "Calle2/ventana.png",
         .posX = 1040,
         .posY = 358,
         .tamX = 126,
         .tamY = 219,
         .ID = IDs::VENTANA,
         .bloqueadoEnlace = IDs::VENTANA_ROTA,
         .inversoBloqueadoEnlace = true},
    };

    // The fight after the robbery; all three start hidden because their hit areas are blocked.
    n.infoOtroPersonaje = {
        // Nintenbob, squaring up.
        {.ID = IDs::NINTENBOB_PALIZA,
         .imagen = "nintenbob.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 3,
         .ancho = 230.4f,
         .alto = 230.4f,
         .x = 650,
         .y = 500,
         .tiempo = 750,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "amenazando", .frameInicial = 1, .numFrames = 3, .secuencia = -1},
                  {.nombreAnim = "inquieto", .frameInicial = 1, .numFrames = 3, .secuencia = -2}},
         .alternaSec = {"parado", "amenazando"},
         .tiempoAlterna = {1250, 2000},
         .randomTiempo = 1250},
        // Warrio, his partner. Both sequences are marked default; the later one wins.
        {.ID = IDs::WARRIO_PALIZA,
         .imagen = "warrio.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 2,
         .ancho = 128,
         .alto = 128,
         .x = 775,
         .y = 540,
         .tiempo = 1500,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "normal",
                   .frameInicial = 1,
                   .numFrames = 2,
                   .secuencia = -1,
                   .animPorDefecto = true}},
         .alternaSec = {"parado", "normal"},
         .tiempoAlterna = {3500, 2000},
         .randomTiempo = 2000},
        // The brawl itself, a cloud of fists drawn over the hero.
        {.ID = IDs::PALIZA,
         .imagen = "paliza.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 256,
         .alto = 256,
         .x = 765,
         .y = 520,
         .tiempo = 1500,
         .info = {{.nombreAnim = "paliza",
                   .frameInicial = 1,
                   .numFrames = 4,
                   .secuencia = 0,
                   .animPorDefecto = true}},
         .delanteProta = true},
    };

    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The way back to the bar's street.
        {.posX = 15,
         .posY = 502.5f,
         .tamX = 127.5f,
         .tamY = 202.5f,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 1, .fila = 5},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaDerecha,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("EntradaBar")})},
        // The way up the street to the port.
        {.posX = 465,
         .posY = 127,
         .tamX = 225,
         .tamY = 135,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 9, .fila = 1},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaDerecha,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("Puerto")})},
        // A door that never opens.
        {.nombre = T(207),
         .posX = 1115,
         .posY = 435,
         .tamX = 125,
         .tamY = 200,
         .nodo = {.columna = 16, .fila = 5},
         .info = Acciones({Abrir().Bloqueado().Texto(208)})},
        // The shop window after the robbers have smashed it.
        {.ID = IDs::VENTANA_ROTA,
         .nombre = T(209),
         .posX = 975,
         .posY = 248,
         .tamX = 124,
         .tamY = 219,
         .nombreImg = "Calle2/ventana_rota.png",
         .nodo = {.columna = 14, .fila = 4},
         .bloqueado = true,
         .info = Acciones({Mirar().Texto(210), Usar().Bloqueado().Texto(211)})},
        // Warrio, in the fight.
        {.ID = IDs::WARRIO_PALIZA,
         .nombre = Literal("Warrio"),
         .posX = 795,
         .posY = 500,
         .tamX = 100,
         .tamY = 100,
         .nodo = {.columna = 13, .fila = 4},
         .bloqueado = true,
         .info = Acciones({Mirar().Texto(212)})},
        // The brawl.
        {.ID = IDs::PALIZA,
         .nombre = T(213),
         .posX = 850,
         .posY = 500,
         .tamX = 100,
         .tamY = 100,
         .nodo = {.columna = 13, .fila = 4},
         .bloqueado = true,
         .info = Acciones({Mirar().Texto(214)})},
        // Nintenbob, in the fight.
        {.ID = IDs::NINTENBOB_PALIZA,
         .nombre = Literal("Nintenbob"),
         .posX = 650,
         .posY = 500,
         .tamX = 100,
         .tamY = 100,
         .nodo = {.columna = 13, .fila = 4},
         .bloqueado = true,
         .info = Acciones({Mirar().Texto(214)})},
        // A spot clear of the fight that the scripted scene walks the hero to; it opens no menu.
        {.ID = IDs::ALEJADO_PALIZA,
         .nombre = T(213),
         .posX = 500,
         .posY = 500,
         .tamX = 100,
         .tamY = 100,
         .nodo = {.columna = 13, .fila = 4},
         .bloqueado = true},
    };
    return n;
}

}  // namespace aventura::escenas
