// The first metro station: the ticket terminal, the clerk in his booth, and the mechanic with
// his toolbox once he turns up.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

// Assembles the station in two layers: AndenMetro supplies the objects of the platform, and the
// scene then appends its own people and tools. The mechanic and the clerk each appear twice under
// one ID, once as an animated sprite and once as a hit area with actions. The mechanic, his
// toolbox and the crowbar all start blocked, so at first the clerk is the only one of the added
// objects that can be used.
Nivel Metro1(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "Metro1/metro1.jpg";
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
    // Une joins three groups of nodes into one list: a single corner node, a stretch of row 1 from
    // column 8 to 13, and a block of four. The start node, column 1 of row 2, has to stay out of
    // the list. The clerk is spoken to from column 12 of row 2 because row 1 is closed there.
    n.bloqueos.estaticos = Une({{{1, 1}}, Tramo(1, 8, 13), {{3, 1}, {3, 2}, {4, 1}, {4, 2}}});

    // Sprites are placed by their middle and hit areas by their top left corner: the clerk's area
    // gives 915 + 127.5 / 2 = 978.75, close to the sprite's 980. Move both together. The names in
    // alternaSec must match a nombreAnim and pair by position with tiempoAlterna, so the mechanic
    // gets 2000 for "parado" and 6500 for "currando"; "comiendo" is not part of that alternation.
    n.infoOtroPersonaje = {
        // The mechanic, hidden until his hit area is freed.
        {.ID = IDs::MECANICO,
         .imagen = "mecanico.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 175,
         .alto = 175,
         .x = 390,
         .y = 285,
         .tiempo = 2000,
         .info = {{.nombreAnim = "currando",
                   .frameInicial = 1,
                   .numFrames = 2,
                   .secuencia = 0,
                   .animPorDefecto = true},
                  {.nombreAnim = "comiendo", .frameInicial = 3, .numFrames = 2, .secuencia = 0},
                  {.nombreAnim = "parado", .frameInicial = 1, .numFrames = 1, .secuencia = 1}},
         .alternaSec = {"parado", "currando"},
         .tiempoAlterna = {2000, 6500},
         .randomTiempo = 2000},
        // The ticket clerk in his booth.
        {.ID = IDs::CAJERO_METRO1,
         .imagen = "cajero_m1.png",
         .anchoFrame = 128,
         .altoFrame = 128,
         .numFramesTotal = 2,
         .ancho = 125,
         .alto = 125,
         .x = 980,
         .y = 170,
         .tiempo = 2000,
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

    // The two lists pair by position: BILLETE_METRO goes with script 15 and TARJETA_METRO_VIP with
    // 18. This assignment must come before the insert, which works on the list held in objetos.
    n.objetos =
        AndenMetro("CalleGeneral", Acepta({IDs::BILLETE_METRO, IDs::TARJETA_METRO_VIP}), Scripts({15, 18}));
    // Appending at the end leaves the platform objects at their existing positions. The toolbox
    // and the crowbar share one rectangle and one node, so whichever of them is free decides what
    // the hero finds there.
    n.objetos->insert(
        n.objetos->end(),
        {
            // The mechanic at work on the tracks.
            {.ID = IDs::MECANICO,
             .nombre = T(231),
             .posX = 330,
             .posY = 210,
             .tamX = 127.5f,
             .tamY = 165,
             .nodo = {.columna = 3, .fila = 1},
             .bloqueado = true,
             .ID_obj_comb = Acepta({IDs::BOCADILLO, IDs::OLLA, IDs::CAMARA_FOTOS}),
             .ID_accion_comb = Scripts({34, 59, 68}),
             .info = Acciones({Mirar().Texto(232), Hablar().Dialogo(51)})},
            // The crowbar from the mechanic's toolbox; he objects until he agrees to lend it.
            {.ID = IDs::PALANQUETA,
             .nombre = T(233),
             .IDnombre = 233,
             .posX = 415,
             .posY = 275,
             .tamX = 85,
             .tamY = 85,
             .nodo = {.columna = 6, .fila = 1},
             .bloqueado = true,
             .nombreObjInv = "Metro1/Objetos/palanqueta_inv.png",
             .info = Acciones({Mirar().TextoInv(234), Coger().Bloqueado().Dialogo(145).Agachado()})},
            // The ticket clerk.
            {.ID = IDs::CAJERO_METRO1,
             .nombre = T(235),
             .posX = 915,
             .posY = 105,
             .tamX = 127.5f,
             .tamY = 127.5f,
             .nodo = {.columna = 12, .fila = 2},
             .info = Acciones({Mirar().Texto(236), Hablar().Dialogo(141)})},
            // The mechanic's toolbox; a look inside turns up the crowbar.
            {.ID = IDs::CAJA_HERRAMIENTAS,
             .nombre = T(237),
             .posX = 415,
             .posY = 275,
             .tamX = 85,
             .tamY = 85,
             .nodo = {.columna = 6, .fila = 1},
             .bloqueado = true,
             .info = Acciones({Mirar().Texto(238).Script(107), Coger().Bloqueado().Texto(239)})},
        });
    return n;
}

}  // namespace aventura::escenas
