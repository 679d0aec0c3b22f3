// The sewer tunnel under the bar's street, where a sleeping guard keeps the way to the gang's den.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel TunelAlcantarilla(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "TunelAlcantarilla/tunelAlcantarilla.jpg";
    n.tamanyo = {.ancho = 1305, .alto = 720};
    n.multimedia = Musica("fondo2", {{"fondo3"}});
    n.infoPersonaje = {.velocidad = 0.16f, .tiempo = 950, .ancho = 137.5f, .alto = 275};
    n.infoNodos = {.filas = 1,
                   .columnas = 8,
                   .x = 220,
                   .y = 495,
                   .espacioX = 80,
                   .espacioY = 65,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 1}};

    n.infoEfectos = {
        // Light spilling from the den's door behind the guard.
        {.imagen = "TunelAlcantarilla/luz_puerta.png", .posX = 963, .posY = 318, .tamX = 489, .tamY = 503},
        // Light falling through the hatch he came down.
        {.imagen = "TunelAlcantarilla/luz_trampilla.png", .posX = 272, .posY = 265, .tamX = 352, .tamY = 509},
    };

    n.infoOtroPersonaje = {
        // The guard, asleep on his feet.
        {.ID = IDs::GUARDIA,
         .imagen = "guardian.png",
         .anchoFrame = 170,
         .altoFrame = 256,
         .numFramesTotal = 3,
         .ancho = 170,
         .alto = 256,
         .x = 980,
         .y = 375,
         .tiempo = 900,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 3, .secuencia = -1}}},
        // The guard on the floor after the fishing-rod trick, seeing stars.
        {.ID = IDs::GUARDIA_TIRADO,
         .imagen = "guardian_tirao.png",
         .anchoFrame = 170,
         .altoFrame = 256,
         .numFramesTotal = 3,
         .ancho = 170,
         .alto = 256,
         .x = 980,
         .y = 425,
         .tiempo = 1100,
         .info = {{.nombreAnim = "flipando", .frameInicial = 1, .numFrames = 3, .secuencia = 0}}},
        // The snoring above the sleeping guard. It has no hit area, so it shows at every visit.
        {.ID = IDs::ANIM_DORMIDO,
         .imagen = "anim_zzzz.png",
         .anchoFrame = 170,
         .altoFrame = 128,
         .numFramesTotal = 4,
         .ancho = 255,
         .alto = 192,
         .x = 955,
         .y = 270,
         .tiempo = 2000,
         .info = {{.nombreAnim = "durmiendo", .frameInicial = 1, .numFrames = 4, .secuencia = 0}}},
    };

    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The sleeping guard: the fishing rod gets his card, the forged card gets the player into the den.
        {.ID = IDs::GUARDIA,
         .nombre = T(242),
         .posX = 900,
         .posY = 200,
         .tamX = 150,
         .tamY = 300,
         .nodo = {.columna = 8, .fila = 1},
         .isNPC = true,
         .ID_obj_comb = Acepta({IDs::CANYA_PESCAR, IDs::CARNET_MALOTE, IDs::CARNET_MALOTE_FALSO}),
         .ID_accion_comb = Scripts({29, 30, 49}),
         .info = Acciones({Mirar().Texto(243), Hablar().Dialogo(44)})},
        // The way back up to the bar's street.
        {.posX = 100,
         .posY = 15,
         .tamX = 225,
         .tamY = 100,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 1, .fila = 1},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaDerecha,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("EntradaBar")})},
        // The gang card, on the floor once the guard has been knocked down.
        {.ID = IDs::CARNET_MALOTE,
         .nombre = T(244),
         .IDnombre = 244,
         .posX = 690,
         .posY = 440,
         .tamX = 75,
         .tamY = 75,
         .nombreImg = "TunelAlcantarilla/Objetos/carnet_malote.png",
         .nodo = {.columna = 6, .fila = 1},
         .bloqueado = true,
         .nombreObjInv = "TunelAlcantarilla/Objetos/carnet_malote_inv.png",
         .ID_obj_comb = Acepta({IDs::FOTO_RECORTADA_CHICLE, IDs::CHICLES, IDs::FOTO}),
         .ID_accion_comb = Scripts({50, 48, 142}),
         .fuerzaCogerParaCombinar = true,
         .info = Acciones({Mirar().TextoInv(245), Coger().Script(109).Agachado()})},
        // The guard lying on the floor, in no state to talk.
        {.ID = IDs::GUARDIA_TIRADO,
         .nombre = T(242),
         .posX = 900,
         .posY = 200,
         .tamX = 150,
         .tamY = 300,
         .nodo = {.columna = 8, .fila = 1},
         .bloqueado = true,
         .info = Acciones({Mirar().Texto(246), Hablar().Bloqueado().Texto(247)})},
        // The gang card sticking out of the sleeping guard's pocket, out of reach by hand.
        {.ID = IDs::CARNET_BOLSILLO_GUARDIA,
         .nombre = T(244),
         .IDnombre = 244,
         .posX = 968,
         .posY = 372,
         .tamX = 75,
         .tamY = 75,
         .nombreImg = "TunelAlcantarilla/Objetos/carnet_guardia_esc.png",
         .nodo = {.columna = 8, .fila = 1},
         .intermedioProta = true,
         .ID_obj_comb = Acepta({IDs::CANYA_PESCAR}),
         .ID_accion_comb = Scripts({29}),
         .info = Acciones({Mirar().Texto(243), Coger().Bloqueado().Dialogo(44)})},
    };
    return n;
}

}  // namespace aventura::escenas
