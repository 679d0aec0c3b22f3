// The walk grid and its route search.
#pragma once

#include <optional>
#include <vector>

#include "core/nivel.h"

namespace aventura {

// Builds the grid of a scene from its geometry and block lists. The dynamic pairs are blocked
// only while bloqueos.dinamico is set; pairs outside the grid are ignored.
PathNodes crearPathNodes(const InfoNodos& info, const BloqueoNodos& bloqueos);

// Whether a (row, column) pair names a node of a grid of this geometry.
bool EnRejilla(const InfoNodos& info, ParNodo par);

}  // namespace aventura
