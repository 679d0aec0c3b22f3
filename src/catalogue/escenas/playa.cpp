// The beach below the rich district, where the district's guard bars the way east.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel Playa(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "Playa/playa.jpg";
    n.tamanyo = {.ancho = 1305, .alto = 720};
    n.multimedia = Musica("playa", {{"comic_musica", "fondo2_rica"}});
    n.infoPersonaje = {.velocidad = 0.15f, .tiempo = 950, .ancho = 88, .alto = 176};
    n.infoNodos = {.filas = 1,
                   .columnas = 14,
                   .x = 225,
                   .y = 615,
                   .espacioX = 75,
                   .espacioY = 55,
                   .inicio = {.postura = kMiraDerecha, .x = 2, .y = 1}};
    // The guard keeps the east half of the beach, exit included, closed until he has seen the
    // VIP citizen card.
    n.bloqueos.dinamicos = Tramo(1, 7, 14);

    n.infoOtroPersonaje = {
        // The executive, trembling in front of the guard.
        {.ID = IDs::EJECUTIVO,
         .imagen = "ejecutivo.png",
         .anchoFrame = 170,
         .altoFrame = 256,
         .numFramesTotal = 6,
         .ancho = 119,
         .alto = 179.2f,
         .x = 500,
         .y = 515,
         .tiempo = 1000,
         .info = {{.nombreAnim = "temblando",
                   .frameInicial = 5,
                   .numFrames = 2,
                   .secuencia = 0,
                   .animPorDefecto = true},
                  {.nombreAnim = "acribillado", .frameInicial = 1, .numFrames = 4, .secuencia = 0}}},
        // The guard of the rich district, with his gun.
        {.ID = IDs::GUARDIA_ZONA_RICA,
         .imagen = "guardia.png",
         .anchoFrame = 256,
         .altoFrame = 256,
         .numFramesTotal = 4,
         .ancho = 200,
         .alto = 200,
         .x = 700,
         .y = 500,
         .tiempo = 1000,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 1,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "moviendose", .frameInicial = 1, .numFrames = 2, .secuencia = 1},
                  {.nombreAnim = "disparando", .frameInicial = 3, .numFrames = 2, .secuencia = 0}},
         .alternaSec = {"parado", "moviendose"},
         .tiempoAlterna = {6000, 500},
         .randomTiempo = 2000},
        // The executive's body once the guard has shot him; a general resume leaves it alone.
        {.ID = IDs::EJECUTIVO_ACRIBILLADO,
         .imagen = "muerto_playa.png",
         .anchoFrame = 256,
         .altoFrame = 128,
         .numFramesTotal = 2,
         .ancho = 192,
         .alto = 96,
         .x = 530,
         .y = 560,
         .tiempo = 1000,
         .info = {{.nombreAnim = "parado",
                   .frameInicial = 2,
                   .numFrames = 1,
                   .secuencia = 1,
                   .animPorDefecto = true},
                  {.nombreAnim = "temblando", .frameInicial = 1, .numFrames = 2, .secuencia = 2}},
         .alternaSec = {"parado", "temblando"},
         .tiempoAlterna = {2000, 2000},
         .randomTiempo = 1000,
         .ignoraAutoResume = true},
    };

    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The way east along the beach to the beach bar.
        {.posX = 1180,
         .posY = 400,
         .tamX = 125,
         .tamY = 200,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 14, .fila = 1},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaDerecha,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("Playa2")})},
        // The trembling executive: named, but a tap on him only walks there.
        {.ID = IDs::EJECUTIVO,
         .nombre = T(268),
         .posX = 450,
         .posY = 420,
         .tamX = 110.5f,
         .tamY = 166.4f,
         .nodo = {.columna = 4, .fila = 1}},
        // The guard of the rich district; shown the VIP citizen card, he lets him pass.
        {.ID = IDs::GUARDIA_ZONA_RICA,
         .nombre = T(269),
         .posX = 650,
         .posY = 400,
         .tamX = 110.5f,
         .tamY = 195,
         .nodo = {.columna = 6, .fila = 1},
         .ID_obj_comb = Acepta({IDs::TARJETA_CIUDADANO_VIP}),
         .ID_accion_comb = Scripts({74}),
         .info = Acciones({Mirar().Bloqueado().SiBloqueado(75).Script(76),
                           Hablar().Texto(270).Dialogo(99).Con(IDs::GUARDIA_ZONA_RICA)})},
        // The executive's body: searching it while the guard looks away finds the card.
        {.ID = IDs::EJECUTIVO_ACRIBILLADO,
         .nombre = T(271),
         .posX = 450,
         .posY = 520,
         .tamX = 166.4f,
         .tamY = 83.2f,
         .nodo = {.columna = 4, .fila = 1},
         .bloqueado = true,
         .info =
             Acciones({Mirar().Texto(272),
                       Coger().Bloqueado().Dialogo(99).Con(IDs::GUARDIA_ZONA_RICA).Script(73).Agachado()})},
        // The body once searched.
        {.ID = IDs::EJECUTIVO_ACRIBILLADO_SAQUEADO,
         .nombre = T(271),
         .posX = 450,
         .posY = 520,
         .tamX = 166.4f,
         .tamY = 83.2f,
         .nodo = {.columna = 4, .fila = 1},
         .bloqueado = true,
         .info = Acciones({Mirar().Texto(272), Coger().Bloqueado().Texto(273)})},
        // The VIP citizen card from the executive's pocket, handed over by the search.
        {.ID = IDs::TARJETA_CIUDADANO_VIP,
         .nombre = T(274),
         .IDnombre = 274,
         .posX = 450,
         .posY = 480,
         .tamX = 119,
         .tamY = 105,
         .nodo = {.columna = 4, .fila = 1},
         .bloqueado = true,
         .nombreObjInv = "Playa/Objetos/tarjeta_vip_persona_inv.png",
         .info = Acciones({Mirar().TextoInv(275)})},
    };
    return n;
}

}  // namespace aventura::escenas
