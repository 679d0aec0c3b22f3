// The bank of the robbery. It has no exit: the door lets him out only once the job is done.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

// Describes the bank as plain data and ignores the context: nothing here varies with saved events.
// Each person appears twice, as an animated figure in infoOtroPersonaje and as a touch area in
// objetos, and the two have to be kept in step by hand.
Nivel Banco(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "Banco/banco.jpg";
    n.tamanyo = {.ancho = 1305, .alto = 720};
    // No loop count is given, so fondo2 repeats endlessly; fondo3 and comic_musica are the tracks
    // it fades out. The outer braces make the optional, the inner ones its list of names.
    n.multimedia = Musica("fondo2", {{"fondo3", "comic_musica"}});
    n.paralax =
        std::vector<CapaParalax>{{.nombre = "Banco/parallax.png", .distancia = 1.1f, .cargado = false}};
    // The width is half the height, 297 / 2 = 148.5, so change both together to keep his
    // proportions.
    n.infoPersonaje = {.velocidad = 0.17f, .tiempo = 950, .ancho = 148.5f, .alto = 297, .reductor = 0.3f};
    // With a single row he can only walk left and right. The 18 columns leave 17 gaps of 50, or
    // 850 in all. He starts on column 1 of row 1, which is also the door's node.
    n.infoNodos = {.filas = 1,
                   .columnas = 18,
                   .x = 225,
                   .y = 575,
                   .espacioX = 50,
                   .espacioY = 57,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 1}};

    // The names in alternaSec repeat those in info and pair by position with tiempoAlterna: for
    // the manager, parado goes with 3850 and moviendose with 2350. Drawn sizes are scaled from the
    // frame, 256 x 1.1 = 281.6 for the manager and 128 x 1.2 = 153.6 for the partner.
    n.infoOtroPersonaje = {
        // The bank manager.
        {.ID = IDs::GERENTE_BANCO,
         .imagen = "gerente_banco.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 2,
         .ancho = 281.6f,
         .alto = 281.6f,
         .x = 980,
         .y = 390,
         .tiempo = 2000,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = -1}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {3850, 2350},
         .randomTiempo = 2000},
        // The banker.
        {.ID = IDs::BANQUERO,
         .imagen = "banquero.png",
         .anchoFrame = 128,
         .altoFrame = 128,
         .numFramesTotal = 2,
         .ancho = 128,
         .alto = 128,
         .x = 1235,
         .y = 360,
         .tiempo = 2000,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = -1}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {3850, 2350},
         .randomTiempo = 2000},
        // The dead partner on the floor. Its hit area bears no id, so it shows at every build.
        {.ID = IDs::COMP_MUERTO,
         .imagen = "comp_muerto.png",
         .anchoFrame = 128,
         .altoFrame = 128,
         .numFramesTotal = 2,
         .ancho = 153.6f,
         .alto = 153.6f,
         .x = 710,
         .y = 450,
         .tiempo = 2000,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 2,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 3}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {1500, 2500},
         .randomTiempo = 1000},
    };

    // An area's position plus half its size lands near the matching figure's x and y. For the
    // banker that is 1180 + 57.5 = 1237.5 against 1235, and 300 + 57.5 = 357.5 against 360, so
    // moving a figure means moving its area too.
    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The bank's door: its locked open action checks whether the robbery is over and lets him
        // out to the street, or keeps him in.
        {.nombre = T(51),
         .posX = 100,
         .posY = 220,
         .tamX = 115,
         .tamY = 315,
         .nodo = {.columna = 1, .fila = 1},
         .info = Acciones({Mirar().Texto(260), Abrir().Bloqueado().SiBloqueado(64)})},
        // The banker.
        {.ID = IDs::BANQUERO,
         .nombre = T(261),
         .posX = 1180,
         .posY = 300,
         .tamX = 115,
         .tamY = 115,
         .nodo = {.columna = 18, .fila = 1},
         .isNPC = true,
         .info = Acciones({Mirar().Texto(262), Hablar().Dialogo(94)})},
        // The manager.
        {.ID = IDs::GERENTE_BANCO,
         .nombre = T(263),
         .posX = 900,
         .posY = 250,
         .tamX = 115,
         .tamY = 250,
         .nodo = {.columna = 13, .fila = 1},
         .isNPC = true,
         .info = Acciones({Mirar().Texto(264), Hablar().Dialogo(166)})},
        // The dead partner.
        {.nombre = T(265),
         .posX = 650,
         .posY = 400,
         .tamX = 115,
         .tamY = 115,
         .nodo = {.columna = 9, .fila = 1},
         .isNPC = true,
         .info = Acciones({Mirar().Texto(266), Usar().Bloqueado().Texto(267)})},
    };
    // No block lists or depth settings are filled in, so the scene adds none to its row of nodes.
    return n;
}

}  // namespace aventura::escenas
