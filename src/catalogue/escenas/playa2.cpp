// The beach bar between the beach and the rich district.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

// Builds the whole level as data in a local Nivel and hands it back; no action runs here. Two
// exits lead to CiudadRica and to Playa, and the size reset picks one of them by its place in the
// object list, so the order of that list is part of the layout. The four figures are drawn from
// one list and get their actions from another, joined by ID. Scripts and dialogues appear only as
// numbers, which must match the ones defined elsewhere in the catalogue.
Nivel Playa2(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "Playa2/playa2.jpg";
    n.tamanyo = {.ancho = 1305, .alto = 720};
    // The main track has the same name as on the beach, so a rename has to reach both levels.
    n.multimedia = Musica("playa", {{"museo", "cine", "fondo2_rica"}});
    // Height is twice the width, so scale both together to keep his proportions. With 100 as full
    // size, the 71.2 set below for the upper exit brings him to about 72.4 by 144.9 there.
    n.infoPersonaje = {
        .velocidad = 0.125f, .tiempo = 950, .ancho = 101.75f, .alto = 203.5f, .reductor = 0.8f};
    // In inicio, x is the column and y the row: column 1, row 3 is also the node of the exit to
    // the beach, so he starts where he comes in. Taking .x and .y as the first node, row 3 lies at
    // 450 + 2 * 65 = 580 and column 18 at 160 + 17 * 60 = 1180.
    n.infoNodos = {.filas = 4,
                   .columnas = 18,
                   .x = 160,
                   .y = 450,
                   .espacioX = 60,
                   .espacioY = 65,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 3}};
    // What stays open is a funnel up to the rich district. Row 4 is free throughout, row 3 from 1
    // to 14, row 2 from 8 to 12, and row 1 only at 11, the exit's own node. Both ends of a Tramo
    // count as blocked, so letting either stretch of row 1 reach column 11 would close the single
    // way up. George's node, column 14 in row 3, is the last open one in its row.
    n.bloqueos.estaticos =
        Une({Tramo(1, 1, 10), Tramo(1, 12, 18), Tramo(2, 1, 7), Tramo(2, 13, 18), Tramo(3, 15, 18)});
    // Arriving from the beach (the start node) or down from the district (the first exit's node).
    n.resetReduc = {ReduccionEnInicio(100), ReduccionEnObjeto(1, 71.2f)};

    // Move a figure and its object of the same ID together, since their positions are written
    // separately: George stands at x 1060, within his hit area from 1020 to 1120. An animation
    // covers numFrames frames from frameInicial on, so the waitress's facepalm takes frames 3 and
    // 4, the last of her 4. It is left out of her alternaSec, which names only parado and
    // moviendose. The barman's five frames of 102.4 add up to 512.
    n.infoOtroPersonaje = {
        // George with his broom.
        {.ID = IDs::GEORGE_ESCOBA,
         .imagen = "george.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 2,
         .ancho = 153.6f,
         .alto = 153.6f,
         .x = 1060,
         .y = 485,
         .tiempo = 1000,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 1}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {5200, 3585},
         .randomTiempo = 2000},
        // The barman, shaking a cocktail now and then. The sheet's frames really are 102.4 wide.
        {.ID = IDs::BARMAN_PLAYA,
         .imagen = "barman_playa.png",
         .anchoFrame = 102.4f,
         .altoFrame = 128,
         .numFramesTotal = 5,
         .ancho = 86.7f,
         .alto = 108.8f,
         .x = 248,
         .y = 358,
         .tiempo = 1500,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "hacecoctel", .frameInicial = 1, .numFrames = 5, .secuencia = 1}},
         .alternaSec = {"parado", "hacecoctel"},
         .tiempoAlterna = {5200, 1000},
         .randomTiempo = 3500},
        // The waitress.
        {.ID = IDs::CAMARERA,
         .imagen = "camarera.png",
         .anchoFrame = 128,
         .altoFrame = 128,
         .numFramesTotal = 4,
         .ancho = 102.4f,
         .alto = 102.4f,
         .x = 338,
         .y = 353,
         .tiempo = 1500,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 1},
                  {.nombreAnim = "facepalm", .frameInicial = 3, .numFrames = 2, .secuencia = 1}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {4200, 2850},
         .randomTiempo = 2500},
        // Larry, in front of the bar.
        {.ID = IDs::LARRY,
         .imagen = "larry.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 2,
         .ancho = 64,
         .alto = 128,
         .x = 340,
         .y = 460,
         .tiempo = 1500,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 1}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {2430, 2850},
         .randomTiempo = 2000},
    };

    // The exit to CiudadRica must stay first, because ReduccionEnObjeto(1, 71.2f) refers to it by
    // position; an entry put before it would take over the reset. A script belongs to the pair of
    // item and target, not to the item alone: FLORES leads to 134 on the waitress and 78 on Larry,
    // TARJETA_GEORGE to 92 on the barman and 145 on George. The waitress's and Larry's areas
    // overlap between y 400 and 430, so resizing either changes what a tap there can mean. On the
    // notice, the object's own bloqueado and the Bloqueado() on Coger are separate settings.
    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The way up into the rich district.
        {.posX = 680,
         .posY = 360,
         .tamX = 150,
         .tamY = 150,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 11, .fila = 1},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaDerecha,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("CiudadRica")})},
        // The way back along the beach.
        {.posX = 10,
         .posY = 480,
         .tamX = 100,
         .tamY = 150,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 1, .fila = 3},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaIzquierda,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("Playa")})},
        // The beach barman.
        {.ID = IDs::BARMAN_PLAYA,
         .nombre = T(101),
         .posX = 195,
         .posY = 280,
         .tamX = 100,
         .tamY = 150,
         .nodo = {.columna = 3, .fila = 3},
         .ID_obj_comb = Acepta({IDs::TARJETA_GEORGE}),
         .ID_accion_comb = Scripts({92}),
         .info = Acciones({Mirar().Texto(276), Hablar().Dialogo(104)})},
        // The waitress.
        {.ID = IDs::CAMARERA,
         .nombre = T(277),
         .posX = 300,
         .posY = 280,
         .tamX = 75,
         .tamY = 150,
         .nodo = {.columna = 6, .fila = 3},
         .ID_obj_comb = Acepta({IDs::FLORES}),
         .ID_accion_comb = Scripts({134}),
         .info = Acciones({Mirar().Texto(278), Hablar().Dialogo(105)})},
        // Larry.
        {.ID = IDs::LARRY,
         .nombre = Literal("Larry"),
         .posX = 280,
         .posY = 400,
         .tamX = 100,
         .tamY = 120,
         .nodo = {.columna = 6, .fila = 3},
         .ID_obj_comb = Acepta({IDs::FLORES, IDs::POEMA}),
         .ID_accion_comb = Scripts({78, 79}),
         .info = Acciones({Mirar().Texto(279), Hablar().Dialogo(176)})},
        // George with his broom.
        {.ID = IDs::GEORGE_ESCOBA,
         .nombre = Literal("George"),
         .posX = 1020,
         .posY = 420,
         .tamX = 100,
         .tamY = 120,
         .nodo = {.columna = 14, .fila = 3},
         .ID_obj_comb = Acepta({IDs::TARJETA_GEORGE}),
         .ID_accion_comb = Scripts({145}),
         .info = Acciones({Mirar().Texto(280), Hablar().Dialogo(127)})},
        // The job offer notice, in view once the waitress and Larry have gone.
        {.ID = IDs::OFERTA_TRABAJO,
         .nombre = T(281),
         .posX = 400,
         .posY = 360,
         .tamX = 90,
         .tamY = 75,
         .nombreImg = "Playa2/Objetos/cartel.png",
         .nodo = {.columna = 7, .fila = 3},
         .bloqueado = true,
         .info = Acciones({Mirar().Texto(282).Script(81), Coger().Bloqueado().Texto(188)})},
    };
    return n;
}

}  // namespace aventura::escenas
