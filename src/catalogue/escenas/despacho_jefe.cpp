// The boss's office: the boss behind his desk, his wallet and his bookshelf.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel DespachoJefe(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "DespachoJefe/despachojefe.jpg";
    n.tamanyo = {.ancho = 1330, .alto = 720};
    n.multimedia = Musica("fondo2", {{"oficina"}});
    n.infoPersonaje = {.velocidad = 0.18f, .tiempo = 950, .ancho = 148.5f, .alto = 297};
    n.infoNodos = {.filas = 4,
                   .columnas = 11,
                   .x = 180,
                   .y = 480,
                   .espacioX = 75,
                   .espacioY = 67.5f,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 3}};
    n.bloqueos.estaticos = Une({Tramo(1, 1, 5), Tramo(1, 9, 11), {{2, 1}, {2, 10}, {2, 11}}});

    n.infoEfectos = {
        // Daylight falling through the window.
        {.imagen = "DespachoJefe/luz_ventana.png", .posX = 948, .posY = 410, .tamX = 589, .tamY = 548},
    };

    // The boss in his two moods share one spot; only the one whose hit area is free shows.
    n.infoOtroPersonaje = {
        // The boss, nodding along while he listens.
        {.ID = IDs::JEFE,
         .imagen = "jefe.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 2,
         .ancho = 217.6f,
         .alto = 217.6f,
         .x = 978,
         .y = 318,
         .tiempo = 1450,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "asintiendo", .frameInicial = 1, .numFrames = 2, .secuencia = 0}},
         .alternaSec = {"parado", "asintiendo"},
         .tiempoAlterna = {1250, 1500},
         .randomTiempo = 450},
        // The boss buried in his reading.
        {.ID = IDs::JEFE_LEYENDO,
         .imagen = "jefe_leyendo.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 2,
         .ancho = 217.6f,
         .alto = 217.6f,
         .x = 978,
         .y = 318,
         .tiempo = 2000,
         .info = {{.nombreAnim = "parado", .frameInicial = 2, .numFrames = 1, .secuencia = 1},
                  {.nombreAnim = "leyendo",
                   .frameInicial = 1,
                   .numFrames = 2,
                   .secuencia = 2,
                   .animPorDefecto = true}},
         .alternaSec = {"parado", "leyendo"},
         .tiempoAlterna = {3500, 1500},
         .randomTiempo = 2000},
    };

    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The door back to the corridor, opened from the menu.
        {.nombre = T(164),
         .posX = 15,
         .posY = 255,
         .tamX = 150,
         .tamY = 375,
         .nodo = {.columna = 1, .fila = 3},
         .info = Acciones({Mirar().Texto(165), Abrir().A("PasilloTrabajo")})},
        // The boss, who wants the sales report.
        {.ID = IDs::JEFE,
         .nombre = T(166),
         .posX = 870,
         .posY = 225,
         .tamX = 187.5f,
         .tamY = 187.5f,
         .nodo = {.columna = 9, .fila = 2},
         .isNPC = true,
         .ID_obj_comb = Acepta({IDs::INFORME_VENTAS}),
         .ID_accion_comb = Scripts({16}),
         .info = Acciones({Mirar().Texto(167), Hablar().Dialogo(29).Con(IDs::JEFE)})},
        // The boss's wallet once it can be taken.
        {.ID = IDs::BILLETERA_JEFE,
         .nombre = T(168),
         .IDnombre = 168,
         .posX = 900,
         .posY = 420,
         .tamX = 80,
         .tamY = 80,
         .nombreImg = "DespachoJefe/Objetos/billetera.png",
         .nodo = {.columna = 10, .fila = 3},
         .bloqueado = true,
         .nombreObjInv = "DespachoJefe/Objetos/billetera_inv.png",
         .info = Acciones({Mirar().Script(17), Coger().Bloqueado().TextoInv(169)})},
        // The boss's wallet while he keeps an eye on it.
        {.ID = IDs::BILLETERA_JEFE_NO_ROBA,
         .nombre = T(168),
         .posX = 900,
         .posY = 420,
         .tamX = 80,
         .tamY = 80,
         .nombreImg = "DespachoJefe/Objetos/billetera.png",
         .nodo = {.columna = 10, .fila = 3},
         .info = Acciones({Mirar().Texto(170), Coger().Bloqueado().Texto(171)})},
        // The physics book, once it has been spotted on the shelf.
        {.ID = IDs::LIBRO_FISICA,
         .nombre = T(172),
         .IDnombre = 172,
         .posX = 562.5f,
         .posY = 210,
         .tamX = 150,
         .tamY = 97.5f,
         .nodo = {.columna = 8, .fila = 1},
         .bloqueado = true,
         .nombreObjInv = "DespachoJefe/Objetos/libro_inv.png",
         .info = Acciones({Mirar().TextoInv(173), Coger()})},
        // The boss's bookshelf; a closer look finds the physics book once it is allowed.
        {.ID = IDs::LIBROS_ESTANTE_JEFE,
         .nombre = T(174),
         .posX = 562.5f,
         .posY = 210,
         .tamX = 150,
         .tamY = 97.5f,
         .nodo = {.columna = 8, .fila = 1},
         .info = Acciones({Mirar().Bloqueado().Texto(175).Script(20), Coger().Bloqueado().Texto(176)})},
        // The boss reading, too absorbed to talk.
        {.ID = IDs::JEFE_LEYENDO,
         .nombre = T(166),
         .posX = 870,
         .posY = 225,
         .tamX = 187.5f,
         .tamY = 187.5f,
         .nodo = {.columna = 9, .fila = 2},
         .bloqueado = true,
         .isNPC = true,
         .info = Acciones({Mirar().Texto(167), Hablar().Bloqueado().Texto(177)})},
    };
    return n;
}

}  // namespace aventura::escenas
