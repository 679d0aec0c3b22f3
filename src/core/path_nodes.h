// The walk grid and its route search.
#pragma once

#include <optional>
#include <vector>

#include "core/nivel.h"

namespace aventura {

// Builds the grid of a scene from its geometry and block lists.
PathNodes crearPathNodes(const InfoNodos& info, const BloqueoNodos& bloqueos);

}  // namespace aventura
