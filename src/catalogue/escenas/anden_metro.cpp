// What both metro stations have, in the same places: the way out, the poster and the broken
// machine on the platform, and the ticket terminal, which takes what that station takes.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

std::vector<ObjetoEscenarioCat> AndenMetro(const std::string& salida,
                                           std::shared_ptr<std::vector<IDs>> billetes,
                                           std::shared_ptr<std::vector<int>> scripts) {
    return {
        // The way back up.
        {.posX = 5,
         .posY = 375,
         .tamX = 120,
         .tamY = 202.5f,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 1, .fila = 2},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaIzquierda,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A(salida)})},
        // Something high on the station wall, there only to be looked at.
        {.nombre = T(223),
         .posX = 657,
         .posY = 105,
         .tamX = 82.5f,
         .tamY = 112.5f,
         .nodo = {.columna = 6, .fila = 1},
         .info = Acciones({Mirar().Texto(224)})},
        // A machine on the platform that refuses to work.
        {.nombre = T(225),
         .posX = 742.5f,
         .posY = 300,
         .tamX = 82.5f,
         .tamY = 127.5f,
         .nodo = {.columna = 7, .fila = 2},
         .info = Acciones({Mirar().Texto(226), Usar().Bloqueado().Texto(227)})},
        // The ticket terminal; the VIP metro card opens the metro map from either station.
        {.ID = IDs::TERMINAL_METRO,
         .nombre = T(228),
         .posX = 540,
         .posY = 202.5f,
         .tamX = 82.5f,
         .tamY = 127.5f,
         .nodo = {.columna = 6, .fila = 1},
         .ID_obj_comb = std::move(billetes),
         .ID_accion_comb = std::move(scripts),
         .info = Acciones({Mirar().Texto(229), Usar().Bloqueado().Texto(230).Script(18)})},
    };
}

}  // namespace aventura::escenas
