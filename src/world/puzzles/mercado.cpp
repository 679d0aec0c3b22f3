// The market: the guard robot that a push can topple when its box is in place.
#include <memory>

#include "world/puzzles/guiones.h"

namespace aventura {
namespace {
constexpr double kPasoRobotMs = 200;

// The walk nodes that the fallen robot covers: row 2, columns 9 to 12.
const std::vector<ParNodo>& NodosRobotCaido() {
    static const std::vector<ParNodo> kNodos = {{.fila = 2, .columna = 9},
                                                {.fila = 2, .columna = 10},
                                                {.fila = 2, .columna = 11},
                                                {.fila = 2, .columna = 12}};
    return kNodos;
}

void RobotCae(Verbos& v) {
    v.BloqueaObjeto(IDs::ROBOT, true);
    v.BloqueaNPC(IDs::ROBOT, true);
    v.BloqueaObjeto(IDs::ROBOT_ROTO, false);
    v.BloqueaNPC(IDs::ROBOT_ROTO, false);
    v.BloqueaObjeto(IDs::BRAZO_ROBOT, false);
    v.BloqueaNodosNivel(NodosRobotCaido(), true);
    v.SetEvento(IDs::EVENTO_ROBOT_ROTO);
    v.SetDialogo(IDs::VENDEDOR_ARMAS, 195, true);
    Habla(v, 182, IDs::ROBOT);
}
}  // namespace

void GuionesMercado(TablaGuiones& t) {
    // A push on the robot: with the box behind it, it tips over and breaks; otherwise it only
    // wobbles and complains.
    t[58] = [](Verbos& v) {
        TouchFuera(v);
        std::shared_ptr<plat::Sprite> robot = v.GetInstanciaNPC(IDs::ROBOT);
        if (!robot) {
            // No robot on the scene: nothing to push, and the player must not be left without touch.
            TouchDentro(v);
            return;
        }
        const float h = robot->contentHeight(), w = robot->contentWidth();
        const float x0 = robot->x, y0 = robot->y;
        if (!v.IsObjetoEscenarioBloqueado(IDs::CAJA_ROBOT3)) {
            const float x1 = x0 + h / 2, y1 = y0 - h / 12;
            v.MueveSprite(robot, {.x = x1, .y = y1, .rotation = 45.0f}, kPasoRobotMs, [&v, robot, x1, y1, h] {
                v.MueveSprite(robot, {.x = x1 + h / 2.5f, .y = y1 + h / 2.5f, .rotation = 105.0f},
                              kPasoRobotMs, [&v] { RobotCae(v); });
            });
            return;
        }
        v.MueveSprite(robot, {.x = x0 + w / 10, .y = y0 - h / 20, .rotation = 15.0f}, kPasoRobotMs,
                      [&v, robot, x0, y0] {
                          // Upright again, whatever tilt it had before the push.
                          v.MueveSprite(robot, {.x = x0, .y = y0, .rotation = 0.0f}, kPasoRobotMs,
                                        [&v] { Habla(v, 181, IDs::ROBOT); });
                      });
    };
}

}  // namespace aventura
