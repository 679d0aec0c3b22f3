// The den of the gang of three, with the cell where they keep the protagonist's friend.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel GuaridaMalotes(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "GuaridaMalotes/guarida_malotes.jpg";
    n.tamanyo = {.ancho = 1454, .alto = 720};
    n.multimedia = Musica("fondo2", {{"comic_musica"}});
    n.infoPersonaje = {.velocidad = 0.15f, .tiempo = 950, .ancho = 137.5f, .alto = 275, .reductor = 0.25f};
    n.infoNodos = {.filas = 5,
                   .columnas = 14,
                   .x = 350,
                   .y = 395,
                   .espacioX = 70,
                   .espacioY = 78,
                   .inicio = {.postura = kMiraIzquierda, .x = 7, .y = 5}};
    // The back of the room is furniture: row 1 stays open only at the joke nose, row 2 only at
    // column 7 and at the sofa.
    n.bloqueos.estaticos = Une({Tramo(1, 1, 9),
                                Tramo(1, 11, 14),
                                Tramo(2, 1, 6),
                                Tramo(2, 8, 10),
                                Tramo(2, 12, 14),
                                Tramo(3, 1, 6),
                                {{3, 14}}});

    n.infoEfectos = {
        // Light from the doorway back to the tunnel.
        {.imagen = "GuaridaMalotes/luz_puerta.png", .posX = 825, .posY = 620, .tamX = 465, .tamY = 202},
        // The television, changing colour with the picture.
        {.imagen = "GuaridaMalotes/luz_tele.png",
         .posX = 493,
         .posY = 315,
         .tamX = 284,
         .tamY = 216,
         .tipoFade = IDs::EFECTO_TELE,
         .cambiaColor = true},
        // The glow of the gang's computers.
        {.imagen = "GuaridaMalotes/luz_pcs.png", .posX = 885, .posY = 185, .tamX = 574, .tamY = 333},
    };

    n.infoOtroPersonaje = {
        // The gang's boss. Both sequences are flagged as default; the later one, "normal", wins.
        {.ID = IDs::JEFAZO_MALOTE,
         .imagen = "jefazo_malote.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 2,
         .ancho = 256,
         .alto = 256,
         .x = 710,
         .y = 330,
         .tiempo = 1000,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 2,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "normal",
                   .frameInicial = 1,
                   .numFrames = 2,
                   .secuencia = 5,
                   .animPorDefecto = true}},
         .alternaSec = {"parado", "normal"},
         .tiempoAlterna = {1250, 2500},
         .randomTiempo = 1250},
        // Nintenbob, the big one in front of the television.
        {.ID = IDs::NINTENBOB,
         .imagen = "nintenbob.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 3,
         .ancho = 332.8f,
         .alto = 332.8f,
         .x = 450,
         .y = 450,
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
         .randomTiempo = 1250,
         .delanteEfectos = true},
        // Warrio, the small one. Like the boss, "normal" is the default that wins.
        {.ID = IDs::WARRIO,
         .imagen = "warrio.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 2,
         .ancho = 179.2f,
         .alto = 179.2f,
         .x = 650,
         .y = 495,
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
    };

    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The way back to the tunnel, refused until the gang lets him go.
        {.ID = IDs::SALIDA_GUARIDA,
         .posX = 665,
         .posY = 570,
         .tamX = 325,
         .tamY = 135,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 8, .fila = 5},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaDerecha,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().Bloqueado().Texto(248).A("TunelAlcantarilla")})},
        // The cell door from outside; the hidden key opens it.
        {.ID = IDs::PUERTA_CELDA_FUERA,
         .nombre = T(51),
         .posX = 1350,
         .posY = 220,
         .tamX = 125,
         .tamY = 400,
         .nodo = {.columna = 14, .fila = 4},
         .ID_obj_comb = Acepta({IDs::LLAVE_ESCONDIDA}),
         .ID_accion_comb = Scripts({140}),
         .info = Acciones({Mirar().Texto(500), Abrir().Bloqueado().Texto(505)})},
        // The cell door in the state that stays shut for good, swapped in by the story.
        {.ID = IDs::PUERTA_CELDA_FUERA_BLOQ,
         .nombre = T(51),
         .posX = 1350,
         .posY = 220,
         .tamX = 125,
         .tamY = 400,
         .nodo = {.columna = 14, .fila = 4},
         .bloqueado = true,
         .info = Acciones({Mirar().Texto(500), Abrir().Bloqueado().Texto(492)})},
        // Nintenbob.
        {.ID = IDs::NINTENBOB,
         .nombre = Literal("Nintenbob"),
         .posX = 360,
         .posY = 320,
         .tamX = 200,
         .tamY = 225,
         .nodo = {.columna = 5, .fila = 4},
         .isNPC = true,
         .info = Acciones({Mirar().Texto(249), Hablar().Dialogo(161)})},
        // Warrio.
        {.ID = IDs::WARRIO,
         .nombre = Literal("Warrio"),
         .posX = 605,
         .posY = 425,
         .tamX = 100,
         .tamY = 125,
         .nodo = {.columna = 7, .fila = 3},
         .isNPC = true,
         .info = Acciones({Mirar().Texto(250), Hablar().Dialogo(160)})},
        // The boss of the gang.
        {.ID = IDs::JEFAZO_MALOTE,
         .nombre = T(251),
         .posX = 635,
         .posY = 250,
         .tamX = 150,
         .tamY = 155,
         .nodo = {.columna = 8, .fila = 3},
         .isNPC = true,
         .info = Acciones({Mirar().Texto(252), Hablar().Dialogo(159)})},
        // A joke nose lying about; it goes with the glue and the fish tank.
        {.ID = IDs::NARIZ_DE_BROMA,
         .nombre = T(502),
         .IDnombre = 502,
         .posX = 1000,
         .posY = 255,
         .tamX = 75,
         .tamY = 75,
         .nombreImg = "GuaridaMalotes/Objetos/nariz_de_broma.png",
         .nodo = {.columna = 10, .fila = 1},
         .nombreObjInv = "GuaridaMalotes/Objetos/nariz_de_broma_inv.png",
         .ID_obj_comb = Acepta({IDs::PEGAMENTO, IDs::PECERA, IDs::PECERA_PINTADA, IDs::PECERA_CON_PEGAMENTO,
                                IDs::PECERA_PINTADA_CON_PEGAMENTO}),
         .ID_accion_comb = Scripts({138, 137, 137, 62, 62}),
         .fuerzaCogerParaCombinar = true,
         .info = Acciones({Mirar().TextoInv(501), Coger()})},
        // The sofa cushion; looking under it finds the key.
        {.ID = IDs::COJIN_SOFA,
         .nombre = T(506),
         .posX = 1100,
         .posY = 325,
         .tamX = 100,
         .tamY = 100,
         .nodo = {.columna = 11, .fila = 2},
         .info = Acciones({Mirar().Bloqueado().SiBloqueado(139), Coger().Bloqueado().Texto(507)})},
        // The cell key, hidden under the cushion.
        {.ID = IDs::LLAVE_ESCONDIDA,
         .nombre = T(508),
         .IDnombre = 508,
         .posX = 1100,
         .posY = 325,
         .tamX = 100,
         .tamY = 100,
         .nodo = {.columna = 11, .fila = 2},
         .bloqueado = true,
         .nombreObjInv = "GuaridaMalotes/Objetos/llave_inv.png",
         .info = Acciones({Mirar().TextoInv(509), Coger()})},
    };
    return n;
}

}  // namespace aventura::escenas
