// The protagonist's room, where a new game begins.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

// Fills in a Nivel for the bedroom field by field and returns it by value, reading nothing from
// the context it is given. No game logic runs here: each action only names the text, script,
// dialogue or scene that goes with it. Things that change during play are written as separate
// entries in nearly the same spot, one free at the start and the others with bloqueado set, such
// as PC_MAX and PC_MAX_SINCD or CAJON, CAJON_ABIERTO and CHICLES. A state is therefore a matter of
// which entry is free, and the IDs are what tell those entries apart.
Nivel Habitacion(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "Habitacion/habitacion.jpg";
    n.tamanyo = {.ancho = 1330, .alto = 720};
    n.multimedia = Musica("fondo1", {{"comic_musica", "viento", "fondo3"}});
    // The height is exactly twice the width (202.125 x 2 = 404.25), a proportion the other
    // playable scenes here keep at smaller sizes, such as 165 by 330. Scale both numbers together,
    // or the hero changes shape from one scene to the next.
    n.infoPersonaje = {.velocidad = 0.18f, .tiempo = 950, .ancho = 202.125f, .alto = 404.25f};
    // Nodes are counted from 1, so the start at column 5, row 2 is a valid place in this grid of
    // 12 by 2. Steps of 52.5 from 440 put column 10, where the computer is used, at 440 + 9 x 52.5
    // = 912.5, and the last column at 1017.5. Changing the origin or the spacing moves the
    // standing place of every object below.
    n.infoNodos = {.filas = 2,
                   .columnas = 12,
                   .x = 440,
                   .y = 510,
                   .espacioX = 52.5f,
                   .espacioY = 60,
                   .inicio = {.postura = kMiraIzquierda, .x = 5, .y = 2}};
    // Closes row 1 from column 7 to column 12, so the right half of the room is walked along row 2
    // only. That is why the computer, drawer, phone and friend all use nodes in row 2. Of the
    // objects below, only the one named by T(60) has its node inside the closed stretch.
    n.bloqueos.estaticos = Tramo(1, 7, 12);

    // This entry has no ID and no bloqueado flag, so nothing in it ties the glow to either of the
    // two computer objects.
    n.infoEfectos = {
        // The glow of the computer screen.
        {.imagen = "Habitacion/luz_pc.png", .posX = 955, .posY = 270, .tamX = 443, .tamY = 422},
    };

    // Designated initialisers must follow the order in which the struct declares its fields, and a
    // field left out keeps its default, so an entry without bloqueado relies on that default.
    // Acepta and Scripts pair up by position: on CHICLES, FOTO_RECORTADA runs 46, FOTO runs 47 and
    // CARNET_MALOTE runs 48, so add or remove in both lists at once. Entries with an inventory
    // picture repeat their name number in IDnombre, as with T(54) and 54. Both phone entries
    // accept TARJETA_VISITA with script 1, so the card works in either state; only their Coger
    // scripts differ, 116 and 152.
    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The bin, with the metro ticket hidden under it.
        {.ID = IDs::PAPELERA,
         .nombre = T(46),
         .posX = 440,
         .posY = 330,
         .tamX = 135,
         .tamY = 165,
         .nodo = {.columna = 5, .fila = 1},
         .info = Acciones({Mirar().Script(13).SiBloqueado(14), Coger().Bloqueado().Texto(47)})},
        // The computer, with its CD still inside.
        {.ID = IDs::PC_MAX,
         .nombre = T(4),
         .posX = 900,
         .posY = 219,
         .tamX = 217.5f,
         .tamY = 150,
         .nodo = {.columna = 10, .fila = 2},
         .info = Acciones({Mirar().Texto(48), Usar().Bloqueado().Texto(49), Coger().Bloqueado().Texto(50)})},
        // The door out to the landing.
        {.nombre = T(51),
         .posX = 185,
         .posY = 105,
         .tamX = 225,
         .tamY = 390,
         .nodo = {.columna = 1, .fila = 1},
         .info = Acciones({Abrir().A("Rellano")})},
        // The phone, ringing on the desk.
        {.ID = IDs::MOVIL,
         .nombre = T(52),
         .IDnombre = 52,
         .posX = 1055,
         .posY = 345,
         .tamX = 75,
         .tamY = 75,
         .ImgAnim = "Habitacion/Objetos/movil.png",
         .anchoFrame = 170,
         .altoFrame = 128,
         .numFramesTotal = 3,
         .tiempo = 350,
         .secuencia = 0,
         .tamAnimX = 120,
         .tamAnimY = 90,
         .posAnimX = 1050,
         .posAnimY = 350,
         .nodo = {.columna = 11, .fila = 2},
         .nombreObjInv = "Habitacion/Objetos/movil_inv.png",
         .ID_obj_comb = Acepta({IDs::TARJETA_VISITA}),
         .ID_accion_comb = Scripts({1}),
         .info = Acciones({Mirar().TextoInv(53), Coger().Script(116), Usar().Script(96)})},
        // The metro ticket at the bottom of the bin.
        {.ID = IDs::BILLETE_METRO,
         .nombre = T(54),
         .IDnombre = 54,
         .posX = 440,
         .posY = 330,
         .tamX = 135,
         .tamY = 165,
         .nodo = {.columna = 5, .fila = 1},
         .bloqueado = true,
         .nombreObjInv = "Habitacion/Objetos/billete_metro.png",
         .info = Acciones({Mirar().TextoInv(55), Coger().Script(94)})},
        // The heap of junk that hides the decoder.
        {.ID = IDs::TRASTOS,
         .nombre = T(56),
         .posX = 610,
         .posY = 330,
         .tamX = 135,
         .tamY = 165,
         .nodo = {.columna = 6, .fila = 1},
         .info = Acciones({Mirar().Texto(57).Script(32)})},
        // The decoder, once dug out of the junk.
        {.ID = IDs::DECODIFICADOR,
         .nombre = T(58),
         .IDnombre = 58,
         .posX = 600,
         .posY = 330,
         .tamX = 135,
         .tamY = 165,
         .nombreImg = "Habitacion/Objetos/decodificador.png",
         .nodo = {.columna = 6, .fila = 1},
         .bloqueado = true,
         .nombreObjInv = "Habitacion/Objetos/decodificador_inv.png",
         .info = Acciones({Mirar().TextoInv(59)})},
        // Something high on the wall, looked at from where he stands.
        {.nombre = T(60),
         .posX = 580,
         .posY = 35,
         .tamX = 220,
         .tamY = 250,
         .nodo = {.columna = 7, .fila = 1},
         .info = Acciones({Mirar().Texto(61)})},
        // The drawer, open and empty.
        {.ID = IDs::CAJON_ABIERTO,
         .nombre = T(62),
         .posX = 968,
         .posY = 390,
         .tamX = 119,
         .tamY = 74,
         .nombreImg = "Habitacion/Objetos/cajon_abierto.png",
         .nodo = {.columna = 10, .fila = 2},
         .bloqueado = true,
         .info = Acciones({Mirar().Texto(63), Usar().Script(97)})},
        // The drawer, shut.
        {.ID = IDs::CAJON,
         .nombre = T(62),
         .posX = 968,
         .posY = 390,
         .tamX = 119,
         .tamY = 74,
         .nodo = {.columna = 10, .fila = 2},
         .info = Acciones({Mirar().Texto(64), Usar().Script(98)})},
        // The chewing gum in the open drawer.
        {.ID = IDs::CHICLES,
         .nombre = T(65),
         .IDnombre = 65,
         .posX = 968,
         .posY = 390,
         .tamX = 119,
         .tamY = 74,
         .nombreImg = "Habitacion/Objetos/cajon_chicle.png",
         .nodo = {.columna = 10, .fila = 2},
         .bloqueado = true,
         .nombreObjInv = "Habitacion/Objetos/chicles_inv.png",
         .ID_obj_comb = Acepta({IDs::FOTO_RECORTADA, IDs::FOTO, IDs::CARNET_MALOTE}),
         .ID_accion_comb = Scripts({46, 47, 48}),
         .fuerzaCogerParaCombinar = true,
         .info = Acciones({Mirar().TextoInv(66), Coger().Script(99)})},
        // The computer once its CD is gone.
        {.ID = IDs::PC_MAX_SINCD,
         .nombre = T(4),
         .posX = 900,
         .posY = 219,
         .tamX = 217.5f,
         .tamY = 150,
         .nodo = {.columna = 10, .fila = 2},
         .bloqueado = true,
         .ID_obj_comb = Acepta({IDs::NUEVO_CD}),
         .ID_accion_comb = Scripts({19}),
         .info = Acciones({Mirar().Texto(67), Usar().Bloqueado().Texto(68), Coger().Bloqueado().Texto(50)})},
        // The phone after the call, silent.
        {.ID = IDs::MOVIL_SINSONAR,
         .nombre = T(52),
         .IDnombre = 52,
         .posX = 1055,
         .posY = 345,
         .tamX = 63.75f,
         .tamY = 63.75f,
         .nombreImg = "Habitacion/Objetos/movil_sinsonar.png",
         .nodo = {.columna = 11, .fila = 2},
         .bloqueado = true,
         .nombreObjInv = "Habitacion/Objetos/movil_inv.png",
         .ID_obj_comb = Acepta({IDs::TARJETA_VISITA}),
         .ID_accion_comb = Scripts({1}),
         .info = Acciones({Mirar().TextoInv(53), Coger().Script(152), Usar().Script(96)})},
        // The friend, sitting in the room once he has come round.
        {.ID = IDs::COLEGA_SENTADO,
         .nombre = T(99),
         .posX = 815,
         .posY = 230,
         .tamX = 222,
         .tamY = 264,
         .nombreImg = "Habitacion/Objetos/colega.png",
         .nodo = {.columna = 12, .fila = 2},
         .bloqueado = true,
         .isNPC = true,
         .info = Acciones({Mirar().Texto(493), Hablar().Dialogo(194)})},
    };
    return n;
}

}  // namespace aventura::escenas
