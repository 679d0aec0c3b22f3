/*
 * Finds walking routes over a grid of blockable nodes with an A* search, and turns screen points
 * into grid nodes. Rows and columns count from 1 in NodoObj, while the vectors are indexed from 0,
 * hence the many "- 1". The blocked flags live in the grid itself: BloqueaNodos and
 * DesbloqueaNodos change them and the next search reads them. An empty route means there is
 * nowhere to walk.
 */
#include "core/ruta.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/registro.h"

namespace aventura {

namespace {

int Hacia(int desde, int hasta) {
    if (desde > hasta) return -1;
    if (desde < hasta) return 1;
    return 0;
}

// Per-node search state, built fresh for every search (grids hold at most 112 nodes).
struct EstadoNodo {
    float g = 0, f = 0, h = 0;
    bool abierto = false, cerrado = false;
    int padre = -1;  // index into the flat grid
};

}  // namespace

// The row must be checked first, since the second line indexes it.
bool NodoEnRejilla(const PathNodes& rejilla, NodoObj nodo) {
    if (nodo.fila < 1 || nodo.fila > static_cast<int>(rejilla.size())) return false;
    return nodo.columna >= 1 && nodo.columna <= static_cast<int>(rejilla[nodo.fila - 1].size());
}

// The route leaves out the starting node and ends on the destination, or on the free node that
// stands in for it. It is empty when both are the same, either is off the grid, or no path exists.
Ruta getValidRoute(const PathNodes& rejilla, NodoObj inicio, NodoObj destino) {
    if (destino == inicio) return {};
    if (!NodoEnRejilla(rejilla, inicio) || !NodoEnRejilla(rejilla, destino)) return {};

    auto bloqueado = [&](NodoObj n) { return rejilla[n.fila - 1][n.columna - 1].bloqueado; };

    // Walk a blocked destination back toward the player until it is free. Every pass brings it
    // one row or column nearer; stopping on his own node keeps a blocked node under his feet
    // from holding the search for ever.
    NodoObj t = destino;
    // Tries a column step, then a row step, then both. From a blocked column 4, row 3 toward
    // column 1, row 1 it tests (4-1, 3), then (4, 2), then settles on (3, 2) and loops if that is
    // blocked too.
    while (!(t == inicio) && bloqueado(t)) {
        const int dc = Hacia(t.columna, inicio.columna);
        t.columna += dc;
        if (bloqueado(t)) {
            t.columna -= dc;
            const int dr = Hacia(t.fila, inicio.fila);
            t.fila += dr;
            if (bloqueado(t)) t.columna += dc;
        }
    }
    if (t == inicio) return {};

    const int filas = static_cast<int>(rejilla.size());
    // Each row is taken to be as long as the first. With 10 columns, column 3 of row 2 is index
    // 12, and nodoDe(12) gives the same node back.
    const int columnas = static_cast<int>(rejilla[0].size());
    auto indice = [&](NodoObj n) { return (n.fila - 1) * columnas + (n.columna - 1); };
    auto nodoDe = [&](int i) { return NodoObj{.columna = i % columnas + 1, .fila = i / columnas + 1}; };

    std::vector<EstadoNodo> estado(static_cast<std::size_t>(filas * columnas));
    for (int i = 0; i < filas * columnas; ++i) {
        const NodoObj n = nodoDe(i);
        const float df = static_cast<float>(n.fila - t.fila),
                    dcol = static_cast<float>(n.columna - t.columna);
        // Straight-line distance never exceeds the real cost in steps of 1 and √2, so the estimate
        // cannot hide a shorter path.
        estado[i].h = std::sqrt(df * df + dcol * dcol);
    }

    std::vector<int> abiertos;
    const int ini = indice(inicio);
    estado[ini].g = 0;
    estado[ini].f = estado[ini].h;
    estado[ini].abierto = true;
    abiertos.push_back(ini);

    const float kDiagonal = std::sqrt(2.0f);
    int fin = -1;
    for (;;) {
        // The open list is scanned from the newest entry back: among equal f the newest wins.
        int elegido = -1;
        for (auto it = abiertos.rbegin(); it != abiertos.rend(); ++it) {
            // Closed nodes stay in the list and are skipped here; they are never reopened, so each
            // node enters it once.
            if (!estado[*it].abierto) continue;
            if (elegido < 0 || estado[*it].f < estado[elegido].f) elegido = *it;
        }
        if (elegido < 0) return {};
        // Neighbours of t lie at 1 or about 1.41, and the next nodes at 2, so this stops one step
        // short of t, which is appended later. A start beside t ends the search at once.
        if (estado[elegido].h < 2) {
            fin = elegido;
            break;
        }
        estado[elegido].abierto = false;
        estado[elegido].cerrado = true;
        const NodoObj p = nodoDe(elegido);
        for (int df = -1; df <= 1; ++df) {
            for (int dcol = -1; dcol <= 1; ++dcol) {
                if (df == 0 && dcol == 0) continue;
                const NodoObj v{.columna = p.columna + dcol, .fila = p.fila + df};
                if (v.fila < 1 || v.fila > filas || v.columna < 1 || v.columna > columnas) continue;
                // Only the node stepped onto is tested, so a diagonal may pass between two blocked
                // ones. The start is never tested, which lets him leave a blocked node.
                if (bloqueado(v)) continue;
                const int iv = indice(v);
                if (estado[iv].cerrado) continue;
                const float coste = (df != 0 && dcol != 0) ? kDiagonal : 1.0f;
                const float g = estado[elegido].g + coste;
                if (!estado[iv].abierto) {
                    estado[iv].abierto = true;
                    estado[iv].padre = elegido;
                    estado[iv].g = g;
                    estado[iv].f = g + estado[iv].h;
                    abiertos.push_back(iv);
                } else if (g < estado[iv].g) {
                    estado[iv].padre = elegido;
                    estado[iv].g = g;
                    estado[iv].f = g + estado[iv].h;
                }
            }
        }
    }

    Ruta ruta;
    // Follows the parents back from fin, inserting at the front to get walking order. When fin is
    // the start itself the loop adds nothing and the route is just t.
    for (int i = fin; i != ini && i >= 0; i = estado[i].padre) ruta.insert(ruta.begin(), nodoDe(i));
    ruta.push_back(t);
    return ruta;
}

std::optional<NodoObj> getPathNode(const NodosPantalla& nodos, float x, float y, float anchoPantalla,
                                   float altoPantalla) {
    // Also the cut-off: a point at least this far from every node gives none, as does an empty
    // grid. On equal distances the first node found, by row and then column, is kept.
    float mejor = anchoPantalla + altoPantalla;
    std::optional<NodoObj> res;
    for (std::size_t f = 0; f < nodos.size(); ++f) {
        for (std::size_t c = 0; c < nodos[f].size(); ++c) {
            const float d = std::hypot(nodos[f][c].x - x, nodos[f][c].y - y);
            if (d < mejor) {
                mejor = d;
                res = NodoObj{.columna = static_cast<int>(c) + 1, .fila = static_cast<int>(f) + 1};
            }
        }
    }
    return res;
}

// A pair off the grid is logged and skipped; the rest of the list still applies.
void BloqueaNodos(PathNodes& rejilla, const std::vector<ParNodo>& lista, bool bloqueado, Registro& log) {
    for (const ParNodo& p : lista) {
        const NodoObj n{.columna = p.columna, .fila = p.fila};
        if (!NodoEnRejilla(rejilla, n)) {
            log.Linea("ERROR: nodo fuera de la rejilla, fila " + std::to_string(p.fila) + ", columna " +
                      std::to_string(p.columna));
            continue;
        }
        rejilla[p.fila - 1][p.columna - 1].bloqueado = bloqueado;
    }
}

// Frees the whole grid, whichever list blocked a node; no earlier state is kept.
void DesbloqueaNodos(PathNodes& rejilla) {
    for (auto& fila : rejilla)
        for (auto& n : fila) n.bloqueado = false;
}

}  // namespace aventura
