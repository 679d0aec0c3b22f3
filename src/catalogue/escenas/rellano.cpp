// The landing outside the room, where the landlady vacuums and the street door waits.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

// Describes the landing as one Nivel value and returns it; the context argument goes unused. The
// hero starts at the door of the room, and the node grid, less the blocked nodes, leads him past
// the landlady to the street door. The landlady and the detective each have a figure for drawing
// and an object for their actions, with the same ID in both lists. The landlady also answers for
// the street door, whose blocked dialogue is held with her.
Nivel Rellano(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "Rellano/rellano.jpg";
    n.tamanyo = {.ancho = 1330, .alto = 720};
    n.multimedia = Musica("fondo1", {{"fondo3", "comic_musica"}});
    n.infoPersonaje = {.velocidad = 0.165f, .tiempo = 950, .ancho = 126.5f, .alto = 253, .reductor = 0.25f};
    // Column 4, row 1 is also the node of the door to Habitacion, so the start and that door
    // should move together. With .y as the first row, the fifth falls at 465 + 4 * 60 = 705, just
    // above the lower edge at 720.
    n.infoNodos = {.filas = 5,
                   .columnas = 16,
                   .x = 204,
                   .y = 465,
                   .espacioX = 60,
                   .espacioY = 60,
                   .inicio = {.postura = kMiraDerecha, .x = 4, .y = 1}};
    // Pairs are row first, then column: {2, 15} can only be read so, as there are 5 rows. Row 1 is
    // left in two pieces, columns 3 to 4 by the room and 14 to 16 by the street door. The way
    // between them runs along row 2, open from 2 to 14; closing column 14 there would leave no
    // straight step up to the card and the street door, both at column 16 of row 1. The rows below
    // end earlier and earlier, at columns 13, 11 and 8.
    n.bloqueos.estaticos = Une({{{1, 1}, {1, 2}},
                                Tramo(1, 5, 13),
                                {{2, 1}, {2, 15}, {2, 16}},
                                Tramo(3, 14, 16),
                                Tramo(4, 12, 16),
                                Tramo(5, 9, 16)});
    n.paralax = std::vector<CapaParalax>{{.nombre = "Rellano/primer_plano.png", .distancia = 1.1f}};

    // The light has no ID and no matching object, so it is scenery that none of the actions below
    // refers to.
    n.infoEfectos = {
        // The light from the stairwell window.
        {.imagen = "Rellano/luz.png", .posX = 1040, .posY = 365, .tamX = 579, .tamY = 539},
    };

    // The landlady has a single animation and no alternaSec; talking to her adds PausaAnim, which
    // the detective's talk does not. His parado rests on frame 2, while moviendose takes frames 1
    // and 2.
    n.infoOtroPersonaje = {
        // The landlady, vacuuming and swaying as she goes.
        {.ID = IDs::VIEJA,
         .imagen = "vieja_izq.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 216,
         .alto = 216,
         .x = 804.75f,
         .y = 382.5f,
         .tiempo = 1800,
         .info = {{.nombreAnim = "aspirando", .frameInicial = 1, .numFrames = 4, .secuencia = 0}},
         .infoAnimComp = true},
        // The detective, fidgeting at the door of the room once he turns up.
        {.ID = IDs::DETECTIVE,
         .imagen = "detective.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 2,
         .ancho = 342,
         .alto = 342,
         .x = 350,
         .y = 330,
         .tiempo = 1800,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 2,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 2}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {3000, 2000},
         .randomTiempo = 2000},
    };

    // Some entries share a node, so where he walks does not tell them apart: the mop and the room
    // door both use column 4, row 1. Their areas overlap too, from x 315 to 378.5, and the
    // detective's covers most of the same door. Script 1 is listed twice for the card because each
    // accepted object needs its own place in the second list; a single 1 would leave the lists
    // unequal in length.
    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The door back into the room.
        {.ID = IDs::PUERTA_CASA_X,
         .nombre = T(51),
         .posX = 315,
         .posY = 165,
         .tamX = 150,
         .tamY = 240,
         .nodo = {.columna = 4, .fila = 1},
         .info = Acciones({Abrir().A("Habitacion")})},
        // The landlady's hit area.
        {.ID = IDs::VIEJA,
         .nombre = T(69),
         .posX = 780,
         .posY = 270,
         .tamX = 157.5f,
         .tamY = 180,
         .nodo = {.columna = 9, .fila = 2},
         .isNPC = true,
         .info = Acciones({Mirar().Texto(70), Hablar().Dialogo(1).PausaAnim()})},
        // The mop leaning by the door; she won't let him have it.
        {.ID = IDs::FREGONA,
         .nombre = T(75),
         .IDnombre = 75,
         .posX = 214.5f,
         .posY = 210,
         .tamX = 164,
         .tamY = 244,
         .nombreImg = "Rellano/Objetos/fregona.png",
         .nodo = {.columna = 4, .fila = 1},
         .nombreObjInv = "Rellano/Objetos/fregona_inv.png",
         .ID_obj_comb = Acepta({IDs::CABLE, IDs::ANZUELO_CON_CABLE}),
         .ID_accion_comb = Scripts({26, 28}),
         .fuerzaCogerParaCombinar = true,
         .info = Acciones({Mirar().TextoInv(76), Coger().Bloqueado().SiBloqueado(23)})},
        // The visiting card on the floor.
        {.ID = IDs::TARJETA_VISITA,
         .nombre = T(71),
         .IDnombre = 71,
         .posX = 950,
         .posY = 285,
         .tamX = 75,
         .tamY = 75,
         .nombreImg = "Rellano/Objetos/tarjeta.png",
         .nodo = {.columna = 16, .fila = 1},
         .nombreObjInv = "Rellano/Objetos/tarjeta_inv.png",
         .ID_obj_comb = Acepta({IDs::MOVIL, IDs::MOVIL_SINSONAR}),
         .ID_accion_comb = Scripts({1, 1}),
         .fuerzaCogerParaCombinar = true,
         .info = Acciones({Mirar().TextoInv(72), Coger().Script(151)})},
        // The detective's hit area, hidden until he arrives.
        {.ID = IDs::DETECTIVE,
         .nombre = T(73),
         .posX = 315,
         .posY = 187.5f,
         .tamX = 157.5f,
         .tamY = 270,
         .nodo = {.columna = 3, .fila = 1},
         .bloqueado = true,
         .isNPC = true,
         .ID_obj_comb = Acepta({IDs::TEQUILA}),
         .ID_accion_comb = Scripts({31}),
         .info = Acciones({Mirar().Texto(74), Hablar().Dialogo(31)})},
        // The street door; the landlady stops him at first, later its script picks the way out.
        {.ID = IDs::PUERTA_RELLANO_CALLE,
         .nombre = T(51),
         .posX = 1065,
         .posY = 120,
         .tamX = 225,
         .tamY = 345,
         .nodo = {.columna = 16, .fila = 1},
         .info = Acciones({Abrir().Bloqueado().Dialogo(3).Con(IDs::VIEJA).Script(93)})},
    };
    return n;
}

}  // namespace aventura::escenas
