// The market's box, pushed along the floor towards the robot and back. The walk nodes under
// the box are blocked wherever it stands, so the hero never walks through it:
//   first place:  none (it stands off the walkway);
//   second place: row 2, columns 10 and 11;
//   third place:  row 2, columns 9 and 10.
#include <vector>

#include "world/puzzles/guiones.h"

namespace aventura {
namespace {

const std::vector<ParNodo> kSegundoSitio = {{.fila = 2, .columna = 10}, {.fila = 2, .columna = 11}};

}  // namespace

void GuionesMercadoCaja(TablaGuiones& t) {
    // First push: the box slides onto the walkway.
    t[122] = [](Verbos& v) {
        Cambia(v, IDs::CAJA_ROBOT1, IDs::CAJA_ROBOT2);
        v.BloqueaNodosNivel(kSegundoSitio, true);
    };
    // Second push: the box ends up against the robot, one node further left.
    t[123] = [](Verbos& v) {
        Cambia(v, IDs::CAJA_ROBOT2, IDs::CAJA_ROBOT3);
        v.BloqueaNodosNivel({{.fila = 2, .columna = 11}}, false);
        v.BloqueaNodosNivel({{.fila = 2, .columna = 9}}, true);
    };
    // Pulled back from the robot to the second place, and its nodes with it; once the robot has
    // fallen on it, the box stays.
    t[124] = [](Verbos& v) {
        if (Evento(v, IDs::EVENTO_ROBOT_ROTO)) {
            Dice(v, 471);
            return;
        }
        Cambia(v, IDs::CAJA_ROBOT3, IDs::CAJA_ROBOT2);
        v.BloqueaNodosNivel({{.fila = 2, .columna = 9}}, false);
        v.BloqueaNodosNivel({{.fila = 2, .columna = 11}}, true);
    };
}

}  // namespace aventura
