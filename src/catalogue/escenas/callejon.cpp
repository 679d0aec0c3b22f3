// The alley behind the bar.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

// Lays out the alley as a Nivel: a strip two rows deep with no blocked cells, two characters, and
// the cable by the bar's back door. The cable drives the most links, since the lamp follows its
// state and four objects can be combined with it. The friend is declared from the start but stays
// out of sight until his hit area is unblocked, because sprite and area share one ID. The exit
// leads back to the bar's entrance and can start a dialogue with him first.
Nivel Callejon(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "Callejon/callejon.jpg";
    n.tamanyo = {.ancho = 1436, .alto = 720};
    n.multimedia = Musica("fondo3", {{"fondo1", "comic_musica", "bar_filtro"}});
    n.infoPersonaje = {.velocidad = 0.18f, .tiempo = 950, .ancho = 123.75f, .alto = 247.5f};
    // Sixteen steps of 64.5 from 75 put the last column at 1107, short of the back door at 1110
    // and the cable at 1300, so he works on both from column 17 without standing under them. The
    // start, column 1 of row 2, is also the node of the way out.
    n.infoNodos = {.filas = 2,
                   .columnas = 17,
                   .x = 75,
                   .y = 630,
                   .espacioX = 64.5f,
                   .espacioY = 60,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 2}};
    n.paralax = std::vector<CapaParalax>{{.nombre = "Callejon/parallax.png", .distancia = 1.1f}};

    // The link shows the lamp while CABLE is unblocked, which it is from the start. It is the
    // opposite of the shop window in the second street, which sets inversoBloqueadoEnlace and
    // shows while its linked object is still blocked. Blocking the cable for some other reason
    // would therefore put the lamp out too.
    n.infoEfectos = {
        // The lamp of the alley, lit while the cable is still in place.
        {.imagen = "Callejon/luz.png",
         .posX = 1130,
         .posY = 420,
         .tamX = 359,
         .tamY = 349,
         .ID = IDs::LUZ_CALLEJON,
         .bloqueadoEnlace = IDs::CABLE},
    };

    // Catalina's alternation lists only fumando, which is also her default, so there is no other
    // sequence for it to change to. The friend uses the same picture and size as in the bar but
    // has an ID of his own, which lets the two scenes show or hide him separately.
    n.infoOtroPersonaje = {
        // Catalina, smoking.
        {.ID = IDs::CATALINA,
         .imagen = "catalina.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 121.6f,
         .alto = 243.2f,
         .x = 435,
         .y = 495,
         .tiempo = 2000,
         .info = {{.nombreAnim = "fumando",
                   .frameInicial = 1,
                   .numFrames = 4,
                   .secuencia = 1,
                   .animPorDefecto = true}},
         .alternaSec = {"fumando"},
         .tiempoAlterna = {6000},
         .randomTiempo = 3500},
        // The friend, who turns up in the alley later.
        {.ID = IDs::COLEGA_CALLEJON,
         .imagen = "amigo_X.png",
         .anchoFrame = 128,
         .altoFrame = 256,
         .numFramesTotal = 1,
         .ancho = 115.5f,
         .alto = 231,
         .x = 300,
         .y = 540,
         .tiempo = 1800,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true}}},
    };

    // The cable's two lists pair by position: GUANTES_GOMA with 25, FREGONA with 26, ANZUELO with
    // 27 and TIJERAS with 120. The exceptions in excluyeObjFuerzaCoger are matched by ID instead,
    // so their order is free, but they only matter for objects that are also in ID_obj_comb;
    // FREGONA and ANZUELO stay under fuerzaCogerParaCombinar. The friend is reached from column 3,
    // at x 204 to his left, and Catalina from column 8, at x 526.5 to her right, so he does not
    // stand on either of them.
    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The way back to the bar's entrance; the friend may stop him to talk.
        {.ID = IDs::CONT_ENTRADA_BAR,
         .posX = 15,
         .posY = 330,
         .tamX = 120,
         .tamY = 352.5f,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 1, .fila = 2},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaIzquierda,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().Dialogo(33).A("EntradaBar").Con(IDs::COLEGA_CALLEJON)})},
        // The friend's hit area, hidden at first.
        {.ID = IDs::COLEGA_CALLEJON,
         .nombre = Literal("Colega"),
         .posX = 225,
         .posY = 412.5f,
         .tamX = 157.5f,
         .tamY = 210,
         .nodo = {.columna = 3, .fila = 1},
         .bloqueado = true,
         .isNPC = true,
         .info = Acciones({Mirar().Texto(100), Hablar().Dialogo(20)})},
        // Catalina's hit area.
        {.ID = IDs::CATALINA,
         .nombre = Literal("Catalina"),
         .posX = 375,
         .posY = 390,
         .tamX = 120,
         .tamY = 232.5f,
         .nodo = {.columna = 8, .fila = 1},
         .isNPC = true,
         .ID_obj_comb = Acepta({IDs::LIBRO_FISICA, IDs::CAMARA_FOTOS}),
         .ID_accion_comb = Scripts({22, 132}),
         .info = Acciones({Mirar().Texto(158), Hablar().Texto(36).Dialogo(22)})},
        // The bar's back door from outside; it never opens from here.
        {.ID = IDs::PUERTA_CALLEJON_BAR,
         .nombre = T(51),
         .posX = 1110,
         .posY = 277.5f,
         .tamX = 150,
         .tamY = 262.5f,
         .nodo = {.columna = 17, .fila = 1},
         .info = Acciones({Mirar().Texto(159), Abrir().Bloqueado().Texto(160)})},
        // The cable by the door.
        {.ID = IDs::CABLE,
         .nombre = T(161),
         .IDnombre = 161,
         .posX = 1300,
         .posY = 363,
         .tamX = 59,
         .tamY = 152,
         .nombreImg = "Callejon/Objetos/cable.png",
         .nodo = {.columna = 17, .fila = 1},
         .nombreObjInv = "Callejon/Objetos/cable_inv.png",
         .ID_obj_comb = Acepta({IDs::GUANTES_GOMA, IDs::FREGONA, IDs::ANZUELO, IDs::TIJERAS}),
         .ID_accion_comb = Scripts({25, 26, 27, 120}),
         .fuerzaCogerParaCombinar = true,
         .excluyeObjFuerzaCoger = std::vector<IDs>{IDs::GUANTES_GOMA, IDs::TIJERAS},
         .info = Acciones({Mirar().TextoInv(162), Coger().Bloqueado().TextoInv(163)})},
    };
    return n;
}

}  // namespace aventura::escenas
