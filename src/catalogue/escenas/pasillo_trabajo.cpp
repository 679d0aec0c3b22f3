// The office corridor: the cat, Bill and Kate at their desks, and the boss's door at the end.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

// Fills in one Nivel and returns it, without using the catalogue context. The node grid fixes
// where the hero can stand, the block list takes some nodes out, and each object names the node he
// uses for it, so those three have to agree. The cat, Bill and Kate are entered twice, once as an
// animated figure and once as an object with actions, tied together by the same ID. Other levels
// are named only as strings, "Trabajo" and "DespachoJefe", so renaming one means changing it here
// too.
Nivel PasilloTrabajo(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "PasilloTrabajo/pasillotrabajo.jpg";
    n.tamanyo = {.ancho = 1697, .alto = 720};
    n.multimedia = Musica("oficina", {{"fondo1", "fondo2"}});
    n.infoPersonaje = {.velocidad = 0.18f, .tiempo = 950, .ancho = 165, .alto = 330};
    // Nodes count from 1: the start, column 1 and row 3, is on the last of three rows and is also
    // the node of the exit to the office. With x, y as the first node, column 18 falls at 75 + 17
    // * 82.5 = 1477.5, inside the 1697 width, and the rows at 600, 652.5 and 705, above the lower
    // edge at 720.
    n.infoNodos = {.filas = 3,
                   .columnas = 18,
                   .x = 75,
                   .y = 600,
                   .espacioX = 82.5f,
                   .espacioY = 52.5f,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 3}};
    // The arguments are row, first column and last column. Row 1 is closed from 1 to 14, which
    // leaves 15 to 18 for reaching the boss's door at column 17; a longer stretch here could cut
    // the door off.
    n.bloqueos.estaticos = Tramo(1, 1, 14);
    // Says outright that the layer starts as not loaded; Rellano leaves the same field at its
    // default.
    n.paralax = std::vector<CapaParalax>{
        {.nombre = "PasilloTrabajo/parallax.png", .distancia = 1.1f, .cargado = false}};

    // The names in alternaSec repeat nombreAnim values from the same entry, so rename both
    // together. Bill's three moods share frames 1 and 2 and differ in tiempo alone: nervioso sets
    // 550, calmado 3000, and normal sets none of its own beside the figure's 1100.
    n.infoOtroPersonaje = {
        // The office cat, who now and then pretends to type.
        {.ID = IDs::GATO,
         .imagen = "gato.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 2,
         .ancho = 264,
         .alto = 264,
         .x = 157.5f,
         .y = 382.5f,
         .tiempo = 1800,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "trabajando", .frameInicial = 1, .numFrames = 2, .secuencia = 0}},
         .alternaSec = {"parado", "trabajando"},
         .tiempoAlterna = {450, 5800},
         .randomTiempo = 450},
        // Bill, whose mood changes how fast he fidgets.
        {.ID = IDs::LOCO_TRABAJO,
         .imagen = "loco.png",
         .anchoFrame = 256,
         .altoFrame = 512,
         .numFramesTotal = 2,
         .ancho = 230.4f,
         .alto = 460.8f,
         .x = 525,
         .y = 450,
         .tiempo = 1100,
         .info =
             {{.nombreAnim = "normal",
               .frameInicial = 1,
               .numFrames = 2,
               .secuencia = 0,
               .animPorDefecto = true},
              {.nombreAnim = "nervioso", .frameInicial = 1, .numFrames = 2, .secuencia = 0, .tiempo = 550},
              {.nombreAnim = "calmado", .frameInicial = 1, .numFrames = 2, .secuencia = 0, .tiempo = 3000}}},
        // Kate, busy at her desk.
        {.ID = IDs::NOVIA,
         .imagen = "novia.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 2,
         .ancho = 179.2f,
         .alto = 358.4f,
         .x = 1003,
         .y = 428,
         .tiempo = 1500,
         .info = {{.nombreAnim = "trabajando",
                   .frameInicial = 1,
                   .numFrames = 2,
                   .secuencia = 0,
                   .animPorDefecto = true}}},
    };

    // ID_obj_comb and ID_accion_comb go pair by pair, so their lengths and order must match: on
    // the photo, the scissors are second and so is script 51, the same script the scissors list
    // for the photo. Change that number on both sides. The report and the photo start blocked and
    // have an inventory image but no scene image; the scissors have both, plus a Coger action.
    // These three repeat in IDnombre the number given to T, as with 37, and the two must stay
    // equal.
    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The way back into the office.
        {.posX = 15,
         .posY = 525,
         .tamX = 90,
         .tamY = 225,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 1, .fila = 3},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaIzquierda,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("Trabajo")})},
        // The boss's door, shut to the hero until he has reason to go in.
        {.ID = IDs::PUERTA_FUERA_DESPACHO_JEFE,
         .nombre = T(28),
         .posX = 1320,
         .posY = 180,
         .tamX = 300,
         .tamY = 345,
         .nodo = {.columna = 17, .fila = 1},
         .info = Acciones({Mirar().Texto(29), Abrir().Bloqueado().Texto(30).A("DespachoJefe")})},
        // The cat, who will not talk.
        {.ID = IDs::GATO,
         .nombre = T(31),
         .posX = 82.5f,
         .posY = 337.5f,
         .tamX = 150,
         .tamY = 150,
         .nodo = {.columna = 3, .fila = 2},
         .isNPC = true,
         .info = Acciones({Mirar().Texto(32), Hablar().Bloqueado().Texto(33)})},
        // Bill, a restless co-worker who can be offered a hot drink or the camera.
        {.ID = IDs::LOCO_TRABAJO,
         .nombre = Literal("Bill"),
         .posX = 435,
         .posY = 217.5f,
         .tamX = 150,
         .tamY = 330,
         .nodo = {.columna = 8, .fila = 2},
         .isNPC = true,
         .ID_obj_comb = Acepta({IDs::VASO_CON_CAFE, IDs::VASO_CON_TE, IDs::CAMARA_FOTOS}),
         .ID_accion_comb = Scripts({43, 44, 45}),
         .info = Acciones({Mirar().Texto(34), Hablar().Dialogo(98)})},
        // Kate, the hero's sweetheart.
        {.ID = IDs::NOVIA,
         .nombre = Literal("Kate"),
         .posX = 915,
         .posY = 247.5f,
         .tamX = 150,
         .tamY = 300,
         .nodo = {.columna = 14, .fila = 2},
         .isNPC = true,
         .ID_obj_comb = Acepta({IDs::CAMARA_FOTOS}),
         .ID_accion_comb = Scripts({131}),
         .info = Acciones({Mirar().Texto(35), Hablar().Texto(36).Dialogo(24).Con(IDs::NOVIA)})},
        // The sales report on Kate's desk, handed over by a script.
        {.ID = IDs::INFORME_VENTAS,
         .nombre = T(37),
         .IDnombre = 37,
         .posX = 915,
         .posY = 225,
         .tamX = 112.5f,
         .tamY = 112.5f,
         .nodo = {.columna = 14, .fila = 2},
         .bloqueado = true,
         .nombreObjInv = "PasilloTrabajo/Objetos/informe_inv.png",
         .info = Acciones({Mirar().TextoInv(38)})},
        // A photo from Bill's desk, handed over by a script.
        {.ID = IDs::FOTO,
         .nombre = T(39),
         .IDnombre = 39,
         .posX = 435,
         .posY = 217.5f,
         .tamX = 150,
         .tamY = 150,
         .nodo = {.columna = 8, .fila = 2},
         .bloqueado = true,
         .nombreObjInv = "PasilloTrabajo/Objetos/foto_inv.png",
         .ID_obj_comb = Acepta({IDs::CHICLES, IDs::TIJERAS, IDs::CARNET_MALOTE}),
         .ID_accion_comb = Scripts({47, 51, 142}),
         .info = Acciones({Mirar().TextoInv(40)})},
        // A pair of scissors on the floor, picked up crouching.
        {.ID = IDs::TIJERAS,
         .nombre = T(21),
         .IDnombre = 21,
         .posX = 410,
         .posY = 605,
         .tamX = 75,
         .tamY = 75,
         .nombreImg = "PasilloTrabajo/Objetos/tijeras.png",
         .nodo = {.columna = 6, .fila = 2},
         .nombreObjInv = "PasilloTrabajo/Objetos/tijeras_inv.png",
         .ID_obj_comb = Acepta({IDs::FOTO}),
         .ID_accion_comb = Scripts({51}),
         .info = Acciones({Mirar().TextoInv(22), Coger().Agachado()})},
    };
    return n;
}

}  // namespace aventura::escenas
