// The bar: the friend at his table, the barman, Johnny and the man with the olives.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

// Builds the whole bar scene as one Nivel value and returns it. No assignment reads an earlier
// one, so their order is free; what ties them together is shared keys. A character appears twice,
// as an animated sprite in infoOtroPersonaje and as a clickable area in objetos, joined by the
// same ID. Every object also names the grid node used to reach it, which has to agree with the
// grid in infoNodos and the closed cells in bloqueos. The context parameter is unnamed because
// nothing here reads it.
Nivel Bar(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "Bar/bar.jpg";
    n.tamanyo = {.ancho = 1357, .alto = 720};
    n.multimedia = Musica("bar_filtro", {{"fondo3"}});
    n.infoPersonaje = {.velocidad = 0.15f, .tiempo = 950, .ancho = 121.275f, .alto = 242.55f};
    // Nodes are counted from 1. The first lies at 255, 360, and eleven steps of 78 bring the last
    // column to 1113, while three steps bring the bottom row to 594, both inside the picture of
    // 1357 by 720. In inicio, x is a column and y a row, not pixels: 12, 3 is the node of the
    // street door, so he starts beside it, facing into the room. Moving that door's node means
    // moving this start too.
    n.infoNodos = {.filas = 4,
                   .columnas = 12,
                   .x = 255,
                   .y = 360,
                   .espacioX = 78,
                   .espacioY = 78,
                   .inicio = {.postura = kMiraIzquierda, .x = 12, .y = 3}};
    // Cells are written row first, then column, the reverse of inicio. Tramo takes a row with its
    // first and last column, both included, so Tramo(1, 8, 12) closes the right end of the top
    // row. The fixed cells leave columns 5 to 7 open in row 1, 3 to 9 in row 2, 2 to 12 in row 3
    // and all of row 4. The dynamic cells then close the lower left corner, stopping at column 3
    // so that the friend's own node, column 4 of row 3, can still be reached.
    n.bloqueos.estaticos =
        Une({Tramo(1, 1, 4), Tramo(1, 8, 12), {{2, 1}, {2, 2}}, Tramo(2, 10, 12), {{3, 1}}});
    // Around the friend's table while he is still in the bar.
    n.bloqueos.dinamicos = {{3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}};
    n.paralax = std::vector<CapaParalax>{{.nombre = "Bar/primer_plano.png", .distancia = 1.1f}};

    // Positions here are top left corners, unlike those of the sprites below. A light may overhang
    // the picture: the one by the door runs from 1080 to 1640, past the right edge at 1357. None
    // of these lights has a bloqueadoEnlace, so no object's state switches them on or off through
    // such a link.
    n.infoEfectos = {
        // The lamp over the table, with long pauses only while it is lit.
        {.imagen = "Bar/luz_mesa.png",
         .posX = 890,
         .posY = 285,
         .tamX = 327,
         .tamY = 292,
         .tipoFade = IDs::EFECTO_PARPADEO,
         .soloEncendido = true},
        // The light over the counter.
        {.imagen = "Bar/luz_barra.png",
         .posX = 423,
         .posY = 201,
         .tamX = 227,
         .tamY = 258,
         .tipoFade = IDs::EFECTO_PARPADEO},
        // The television's glow, changing colour.
        {.imagen = "Bar/luz_tele.png",
         .posX = 1050,
         .posY = 115,
         .tamX = 242,
         .tamY = 246,
         .tipoFade = IDs::EFECTO_TELE,
         .cambiaColor = true},
        // The light by the street door.
        {.imagen = "Bar/luz_puerta.png", .posX = 1080, .posY = 405, .tamX = 560, .tamY = 447},
    };

    // Here x and y are the centre of the sprite: the friend, 231 high at y 435, spans about 320 to
    // 550, which his hit area of 330 to 540 roughly covers. Frames count from 1, and frameInicial
    // + numFrames - 1 must not pass numFramesTotal; mostrandoCD ends at 5 + 2 - 1 = 6, the last
    // one. The names in alternaSec must match a nombreAnim exactly and pair by position with
    // tiempoAlterna, so the friend's parado goes with 3800 and saludando with 2000. Sequences left
    // out, such as negando, take no part in that alternation.
    n.infoOtroPersonaje = {
        // The friend at his table, waving now and then.
        {.ID = IDs::COLEGA,
         .imagen = "amigo_X.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 6,
         .ancho = 115.5f,
         .alto = 231,
         .x = 360,
         .y = 435,
         .tiempo = 1800,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "saludando", .frameInicial = 1, .numFrames = 3, .secuencia = -1},
                  {.nombreAnim = "mostrandoCD", .frameInicial = 5, .numFrames = 2, .secuencia = 0}},
         .alternaSec = {"parado", "saludando"},
         .tiempoAlterna = {3800, 2000},
         .delanteProta = true},
        // The barman behind the counter.
        {.ID = IDs::BARMAN,
         .imagen = "barman.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 83.2f,
         .alto = 166.4f,
         .x = 165,
         .y = 215,
         .tiempo = 2000,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 4,
                   .secuencia = 0,
                   .animPorDefecto = true}}},
        // Johnny, who sells tobacco.
        {.ID = IDs::VENDETABACO,
         .imagen = "vendetabaco.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 165,
         .alto = 330,
         .x = 470,
         .y = 255,
         .tiempo = 1500,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 1},
                  {.nombreAnim = "negando", .frameInicial = 3, .numFrames = 2, .secuencia = 0},
                  {.nombreAnim = "riendose", .frameInicial = 1, .numFrames = 2, .secuencia = 0}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {3500, 5000}},
        // The man with the olives, typing now and then.
        {.ID = IDs::TIPO_SECUNDARIO,
         .imagen = "tipo_olivas.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 2,
         .ancho = 179.2f,
         .alto = 179.2f,
         .x = 1020,
         .y = 330,
         .tiempo = 1250,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 2,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "tecleando", .frameInicial = 1, .numFrames = 2, .secuencia = 4}},
         .alternaSec = {"parado", "tecleando"},
         .tiempoAlterna = {2000, 2000},
         .randomTiempo = 1000},
    };

    // Two kinds of lock are used: bloqueado on an object hides it at first, while Bloqueado() on a
    // verb leaves the object visible and refuses that action. The kitchen door is the second kind,
    // so its destination is already filled in behind the refusal. ID_obj_comb and ID_accion_comb
    // pair by position: for the barman, DECODIFICADOR goes with 118, CAMARA_FOTOS with 129 and
    // BILLETES_MONOPOLY with 141, so an insertion must be made in both lists. Objects with an
    // inventory picture repeat their name's number in IDnombre, and the two must change together.
    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The kitchen door, out of bounds at first.
        {.ID = IDs::PUERTA_COCINA,
         .nombre = T(94),
         .posX = 510,
         .posY = 45,
         .tamX = 215,
         .tamY = 260,
         .nodo = {.columna = 6, .fila = 1},
         .info = Acciones({Mirar().Texto(95), Abrir().Bloqueado().Texto(96).A("Cocina")})},
        // The door back out to the street; the barman may call him back.
        {.ID = IDs::PUERTA_BAR_CALLE,
         .nombre = T(97),
         .posX = 1155,
         .posY = 180,
         .tamX = 202.5f,
         .tamY = 345,
         .nodo = {.columna = 12, .fila = 3},
         .info = Acciones({Mirar().Texto(98), Abrir().Dialogo(8).Con(IDs::BARMAN).A("EntradaBar")})},
        // The friend's hit area.
        {.ID = IDs::COLEGA,
         .nombre = T(99),
         .posX = 277.5f,
         .posY = 330,
         .tamX = 157.5f,
         .tamY = 210,
         .nodo = {.columna = 4, .fila = 3},
         .isNPC = true,
         .info = Acciones({Mirar().Texto(100), Hablar().Dialogo(7).PausaAnim()})},
        // The barman's hit area.
        {.ID = IDs::BARMAN,
         .nombre = T(101),
         .posX = 90,
         .posY = 135,
         .tamX = 150,
         .tamY = 150,
         .nodo = {.columna = 3, .fila = 2},
         .isNPC = true,
         .ID_obj_comb = Acepta({IDs::DECODIFICADOR, IDs::CAMARA_FOTOS, IDs::BILLETES_MONOPOLY}),
         .ID_accion_comb = Scripts({118, 129, 141}),
         .info = Acciones({Mirar().Texto(102), Hablar().Dialogo(11)})},
        // The man with the olives' hit area.
        {.ID = IDs::TIPO_SECUNDARIO,
         .nombre = T(103),
         .posX = 982.5f,
         .posY = 225,
         .tamX = 157.5f,
         .tamY = 180,
         .nodo = {.columna = 9, .fila = 2},
         .isNPC = true,
         .info = Acciones({Mirar().Texto(104), Hablar().Texto(105).Dialogo(18)})},
        // His plate of olives.
        {.ID = IDs::OLIVAS,
         .nombre = T(106),
         .IDnombre = 106,
         .posX = 900,
         .posY = 255,
         .tamX = 75,
         .tamY = 75,
         .nodo = {.columna = 8, .fila = 2},
         .nombreObjInv = "Bar/Objetos/oliva_inv.png",
         .ID_obj_comb = Acepta({IDs::FREGADERO}),
         .ID_accion_comb = Scripts({4}),
         .info = Acciones({Mirar().TextoInv(107).Script(10),
                           Coger().Bloqueado().Dialogo(17).Con(IDs::TIPO_SECUNDARIO).Script(143)})},
        // Johnny's hit area.
        {.ID = IDs::VENDETABACO,
         .nombre = Literal("Johnny"),
         .posX = 380,
         .posY = 100,
         .tamX = 135,
         .tamY = 270,
         .nodo = {.columna = 5, .fila = 1},
         .isNPC = true,
         .ID_obj_comb = Acepta({IDs::CAMARA_FOTOS}),
         .ID_accion_comb = Scripts({130}),
         .info = Acciones({Mirar().Texto(108), Hablar().Dialogo(52)})},
        // The tequila, hidden at first beside the barman.
        {.ID = IDs::TEQUILA,
         .nombre = T(109),
         .IDnombre = 109,
         .posX = 300,
         .posY = 180,
         .tamX = 75,
         .tamY = 75,
         .nombreImg = "Bar/Objetos/tequila_inv.png",
         .nodo = {.columna = 3, .fila = 2},
         .bloqueado = true,
         .nombreObjInv = "Bar/Objetos/tequila_inv.png",
         .info = Acciones({Mirar().TextoInv(110), Usar().Bloqueado().TextoInv(495), Coger()})},
        // The television over the counter.
        {.ID = IDs::TV_BAR,
         .nombre = T(111),
         .posX = 1050,
         .posY = 52.5f,
         .tamX = 127.5f,
         .tamY = 127.5f,
         .nodo = {.columna = 11, .fila = 3},
         .ID_obj_comb = Acepta({IDs::DECODIFICADOR}),
         .ID_accion_comb = Scripts({33}),
         .info = Acciones({Mirar().Texto(112), Usar().Bloqueado().Texto(113)})},
        // The sandwich, hidden at first at the same spot.
        {.ID = IDs::BOCADILLO,
         .nombre = T(114),
         .IDnombre = 114,
         .posX = 300,
         .posY = 180,
         .tamX = 75,
         .tamY = 75,
         .nombreImg = "Bar/Objetos/bocadillo_inv.png",
         .nodo = {.columna = 3, .fila = 2},
         .bloqueado = true,
         .nombreObjInv = "Bar/Objetos/bocadillo_inv.png",
         .info = Acciones({Mirar().TextoInv(115), Coger()})},
    };
    return n;
}

}  // namespace aventura::escenas
