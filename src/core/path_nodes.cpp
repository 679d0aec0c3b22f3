/*
 * Lays out the walk grid of a scene as rows of evenly spaced nodes and then marks the blocked
 * ones.
 */
#include "core/path_nodes.h"

namespace aventura {

// Rows and columns count from 1, so 0 is outside and the last valid value equals the count.
bool EnRejilla(const InfoNodos& info, ParNodo par) {
    return par.fila >= 1 && par.fila <= info.filas && par.columna >= 1 && par.columna <= info.columnas;
}

PathNodes crearPathNodes(const InfoNodos& info, const BloqueoNodos& bloqueos) {
    PathNodes rejilla;
    // A geometry without rows or columns gives an empty grid, which callers must expect before
    // indexing.
    if (info.filas < 1 || info.columnas < 1) return rejilla;
    rejilla.resize(static_cast<std::size_t>(info.filas));
    for (int f = 1; f <= info.filas; ++f) {
        auto& fila = rejilla[static_cast<std::size_t>(f - 1)];
        fila.reserve(static_cast<std::size_t>(info.columnas));
        for (int c = 1; c <= info.columnas; ++c) {
            // With x = 100 and espacioX = 40, column 1 lies at 100 and column 3 at 180.
            fila.push_back(Nodo{.x = info.x + info.espacioX * static_cast<float>(c - 1),
                                .y = info.y + info.espacioY * static_cast<float>(f - 1)});
        }
    }
    // A pair outside the grid is a slip in the data; skip it rather than write past the rows.
    auto bloquea = [&](const std::vector<ParNodo>& pares) {
        for (const ParNodo& p : pares) {
            if (!EnRejilla(info, p)) continue;
            rejilla[static_cast<std::size_t>(p.fila - 1)][static_cast<std::size_t>(p.columna - 1)].bloqueado =
                true;
        }
    };
    bloquea(bloqueos.estaticos);
    // Blocking only ever adds: a pair in both lists stays blocked whatever the flag says.
    if (bloqueos.dinamico) bloquea(bloqueos.dinamicos);
    return rejilla;
}

}  // namespace aventura
