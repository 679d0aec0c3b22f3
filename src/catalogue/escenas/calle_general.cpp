// The street below the flat: a stop of the metro map, with the bar's street to the right.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

// Describes the street outside the flat as a Nivel, with its walking grid, the policeman and the
// objects that lead to the landing, the bar's street and the metro. Two things change during play
// and are laid out here in advance: the parked car, which has both a hidden object and a set of
// dynamic cells, and the metro entrance, which has two objects on the same spot. The hero's size
// also varies with his place in the street, through resetReduc, whose entries depend on the order
// of objetos.
Nivel CalleGeneral(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "CalleGeneral/callegeneral.jpg";
    n.nombreEscenario = "CalleGeneral";
    n.tamanyo = {.ancho = 1440, .alto = 720};
    n.multimedia = Musica("fondo3", {{"fondo1", "comic_musica", "mercado"}});
    n.infoPersonaje = {.velocidad = 0.17f, .tiempo = 1000, .ancho = 82.5f, .alto = 165, .reductor = 1.25f};
    n.infoNodos = {.filas = 6,
                   .columnas = 16,
                   .x = 95,
                   .y = 200,
                   .espacioX = 88,
                   .espacioY = 95,
                   .inicio = {.postura = kMiraDerecha, .x = 2, .y = 3}};
    // Row 5 is the link between the two sides: row 3 is closed from column 4 to 12, and with the
    // car present row 4 is closed from 4 to 8. He then leaves the street door through columns 2
    // and 3 of row 5, so closing those as well would shut him in. The dynamic cells lie under the
    // car's picture: columns 4 to 8 fall at x 359 to 711 and row 4 at y 485, within its 315 to 803
    // by 275 to 564.
    n.bloqueos.estaticos = Une({Tramo(1, 1, 14),
                                Tramo(2, 1, 12),
                                {{2, 16}},
                                Tramo(3, 4, 12),
                                {{3, 16}},
                                {{4, 16}},
                                {{5, 1}},
                                {{5, 16}},
                                Tramo(6, 1, 5),
                                {{6, 15}},
                                {{6, 16}}});
    // Where the car stands once it is parked.
    n.bloqueos.dinamicos = Tramo(4, 4, 8);
    // ReduccionEnObjeto takes the place of an object in objetos, counted from 1, and a size in
    // percent. Object 3 is the metro entrance, at 80, and object 2 the way to the bar's street, at
    // 51.25, where a hero 165 high comes to about 85. Inserting or moving an entry ahead of them
    // would silently attach these sizes to other objects. The first entry names cell 3, 3
    // directly, the node of the street door.
    n.resetReduc = {Reduccion(3, 3, 100), ReduccionEnObjeto(3, 80), ReduccionEnObjeto(2, 51.25f)};
    n.paralax = std::vector<CapaParalax>{{.nombre = "CalleGeneral/parallax.png", .distancia = 1.1f}};
    // The light layer spans the full picture, so x2 and y2 have to follow tamanyo if the
    // background changes size.
    n.transparencias = {{.archivo = "CalleGeneral/luz.png", .x1 = 0, .y1 = 0, .x2 = 1440, .y2 = 720}};

    n.infoOtroPersonaje = {
        // The policeman on his beat.
        {.ID = IDs::POLI,
         .imagen = "poli.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 102.4f,
         .alto = 204.8f,
         .x = 640,
         .y = 360,
         .tiempo = 1800,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 2,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 2},
                  {.nombreAnim = "robando", .frameInicial = 3, .numFrames = 2, .secuencia = 5}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {3000, 2000},
         .randomTiempo = 2000},
    };

    // METRO and METRO_FIN share the same rectangle, node and name, and only the second starts
    // hidden, so a change of state must hide one as it shows the other, or both would claim the
    // same click. METRO_FIN has no destination behind its locked verb, unlike METRO. The
    // policeman's node, column 9 of row 4, is the first one clear of the parked car's cells.
    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The street door of the block of flats.
        {.nombre = T(51),
         .posX = 210,
         .posY = 150,
         .tamX = 120,
         .tamY = 200,
         .nodo = {.columna = 3, .fila = 3},
         .info = Acciones({Mirar().Texto(77), Abrir().A("Rellano")})},
        // The way on to the bar's street, on the right.
        {.ID = IDs::CONT_CALLE_PRINCIPAL,
         .posX = 1350,
         .posY = 65,
         .tamX = 100,
         .tamY = 150,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 16, .fila = 1},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaDerecha,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().Texto(78).A("EntradaBar")})},
        // The metro entrance, locked at first.
        {.ID = IDs::METRO,
         .nombre = T(79),
         .posX = 1000,
         .posY = 70,
         .tamX = 165,
         .tamY = 285,
         .nodo = {.columna = 13, .fila = 2},
         .info = Acciones({Mirar().Texto(80), Abrir().Bloqueado().Texto(81).A("Metro1")})},
        // The car, once it has been parked here.
        {.ID = IDs::COCHE,
         .nombre = T(82),
         .posX = 315,
         .posY = 275,
         .tamX = 488,
         .tamY = 289,
         .nombreImg = "CalleGeneral/coche.png",
         .nodo = {.columna = 5, .fila = 5},
         .bloqueado = true,
         .intermedioProta = true,
         .ID_obj_comb = Acepta({IDs::PALANQUETA}),
         .ID_accion_comb = Scripts({35}),
         .info = Acciones({Mirar().Script(66), Usar().Script(67)})},
        // The camera, handed over in a conversation and taken at once.
        {.ID = IDs::CAMARA_FOTOS,
         .nombre = T(83),
         .IDnombre = 83,
         .posX = 1200,
         .posY = 622.5f,
         .tamX = 127.5f,
         .tamY = 127.5f,
         .nodo = {.columna = 12, .fila = 1},
         .bloqueado = true,
         .nombreObjInv = "CalleGeneral/Objetos/camara_inv.png",
         .info = Acciones({Mirar().TextoInv(84), Usar().TextoInv(85)})},
        // A later state of the metro entrance, whose way in stays shut.
        {.ID = IDs::METRO_FIN,
         .nombre = T(79),
         .posX = 1000,
         .posY = 70,
         .tamX = 165,
         .tamY = 285,
         .nodo = {.columna = 13, .fila = 2},
         .bloqueado = true,
         .info = Acciones({Mirar().Texto(86), Abrir().Bloqueado().Texto(87)})},
        // The policeman's hit area.
        {.ID = IDs::POLI,
         .nombre = T(88),
         .posX = 580,
         .posY = 240,
         .tamX = 128,
         .tamY = 256,
         .nodo = {.columna = 9, .fila = 4},
         .isNPC = true,
         .delanteProta = true,
         .ID_obj_comb = Acepta({IDs::CAMARA_FOTOS}),
         .ID_accion_comb = Scripts({128}),
         .info = Acciones({Mirar().Texto(89), Hablar().Dialogo(177)})},
    };
    return n;
}

}  // namespace aventura::escenas
