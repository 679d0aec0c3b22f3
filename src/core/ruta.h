// Route search over a scene's walk grid, and the lookup that turns a screen point into the
// nearest walk node.
#pragma once

#include <optional>
#include <vector>

#include "core/nivel.h"

namespace aventura {

class Registro;

// A route: the nodes to walk, in order, from the first step to the destination. The node the
// player stands on is never in it; an empty route means he does not move.
using Ruta = std::vector<NodoObj>;

// Screen position of a walk node, filled by the camera at every update.
struct PuntoPantalla {
    float x = 0, y = 0;
};
// Same shape as the walk grid: indexed [fila - 1][columna - 1].
using NodosPantalla = std::vector<std::vector<PuntoPantalla>>;

// Whether a node lies inside the grid.
bool NodoEnRejilla(const PathNodes& rejilla, NodoObj nodo);

// The route from `inicio` to `destino`. A blocked destination is first moved back toward
// `inicio` until it is free; the route then ends on that free node. The player's own node may
// be blocked (a script can close it under his feet): he can still walk off it, and a
// destination that falls back onto it gives the empty route.
Ruta getValidRoute(const PathNodes& rejilla, NodoObj inicio, NodoObj destino);

// The node whose screen position is nearest to (x, y); a tie keeps the lower row, then the
// lower column. None when no node lies within the screen width plus height of the point.
std::optional<NodoObj> getPathNode(const NodosPantalla& nodos, float x, float y, float anchoPantalla,
                                   float altoPantalla);

// Sets the blocked flag of every listed node (row first). Pairs outside the grid are logged and
// skipped.
void BloqueaNodos(PathNodes& rejilla, const std::vector<ParNodo>& lista, bool bloqueado, Registro& log);

// Frees every node of the grid, the catalogue's blocks included.
void DesbloqueaNodos(PathNodes& rejilla);

}  // namespace aventura
