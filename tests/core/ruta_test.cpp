#include "core/ruta.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/registro.h"

namespace aventura {
namespace {

// A free grid of `filas` x `columnas` nodes, 100 scene pixels apart.
PathNodes Rejilla(int filas, int columnas, std::vector<ParNodo> bloqueados = {}) {
    PathNodes r(filas, std::vector<Nodo>(columnas));
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < columnas; ++c) r[f][c] = Nodo{.x = 100.0f * c, .y = 100.0f * f};
    for (auto p : bloqueados) r[p.fila - 1][p.columna - 1].bloqueado = true;
    return r;
}

NodoObj N(int fila, int columna) {
    return {.columna = columna, .fila = fila};
}

std::string Texto(const Ruta& ruta) {
    std::string s;
    for (auto n : ruta) s += "(" + std::to_string(n.fila) + "," + std::to_string(n.columna) + ")";
    return s;
}

// A route is walkable: each step goes to a free neighbour, and it ends on `fin`.
void EsCaminable(const PathNodes& r, NodoObj inicio, const Ruta& ruta, NodoObj fin) {
    ASSERT_FALSE(ruta.empty());
    NodoObj prev = inicio;
    for (auto n : ruta) {
        ASSERT_TRUE(NodoEnRejilla(r, n)) << Texto(ruta);
        EXPECT_FALSE(r[n.fila - 1][n.columna - 1].bloqueado) << Texto(ruta);
        EXPECT_LE(std::abs(n.fila - prev.fila), 1) << Texto(ruta);
        EXPECT_LE(std::abs(n.columna - prev.columna), 1) << Texto(ruta);
        EXPECT_FALSE(n == prev) << Texto(ruta);
        prev = n;
    }
    EXPECT_EQ(ruta.back(), fin) << Texto(ruta);
}

struct CasoRuta {
    const char* nombre;
    int filas, columnas;
    std::vector<ParNodo> bloqueados;
    NodoObj inicio, destino;
    std::string esperada;  // exact route, "" for the empty route
};

TEST(Ruta, CasosDeBusqueda) {
    const CasoRuta casos[] = {
        {"en linea recta", 3, 5, {}, N(1, 1), N(1, 5), "(1,2)(1,3)(1,4)(1,5)"},
        {"en diagonal", 3, 3, {}, N(1, 1), N(3, 3), "(2,2)(3,3)"},
        {"destino vecino aun con esquinas bloqueadas", 2, 2, {{1, 2}, {2, 1}}, N(1, 1), N(2, 2), "(2,2)"},
        {"destino bloqueado retrocede hacia el jugador",
         1,
         10,
         {{1, 9}, {1, 10}},
         N(1, 2),
         N(1, 10),
         "(1,3)(1,4)(1,5)(1,6)(1,7)(1,8)"},
        {"retroceso que llega al jugador: no se mueve", 1, 4, {{1, 2}, {1, 3}, {1, 4}}, N(1, 1), N(1, 4), ""},
        {"mismo nodo", 3, 3, {}, N(2, 2), N(2, 2), ""},
        // (2,2) blocked: (1,2) and (3,2) tie on f; the one opened later is expanded first.
        {"empate: gana el abierto despues", 3, 3, {{2, 2}}, N(2, 1), N(2, 3), "(3,2)(2,3)"},
        // The destination's neighbours are all blocked: no way in.
        {"destino amurallado", 5, 5, {{2, 4}, {2, 5}, {3, 4}, {4, 4}, {4, 5}}, N(3, 1), N(3, 5), ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto r = Rejilla(c.filas, c.columnas, c.bloqueados);
        EXPECT_EQ(Texto(getValidRoute(r, c.inicio, c.destino)), c.esperada);
    }
}

TEST(Ruta, RodeaLosNodosBloqueadosPorElCaminoMasCorto) {
    // A wall in column 3, open only at the bottom row.
    const auto r = Rejilla(3, 5, {{1, 3}, {2, 3}});
    const auto ruta = getValidRoute(r, N(1, 1), N(1, 5));
    EsCaminable(r, N(1, 1), ruta, N(1, 5));
    EXPECT_EQ(ruta.size(), 4u) << Texto(ruta);
    EXPECT_EQ(ruta[1], N(3, 3)) << Texto(ruta);
}

TEST(Ruta, ElJugadorSaleDeSuPropioNodoBloqueado) {
    // A script has closed the node he stands on.
    const auto r = Rejilla(3, 6, {{2, 2}});
    const auto ruta = getValidRoute(r, N(2, 2), N(2, 6));
    EsCaminable(r, N(2, 2), ruta, N(2, 6));
    EXPECT_EQ(ruta.size(), 4u);

    // A blocked destination walked back onto his blocked node ends the search with no route.
    const auto encerrado = Rejilla(1, 5, {{1, 2}, {1, 3}, {1, 4}, {1, 5}});
    EXPECT_TRUE(getValidRoute(encerrado, N(1, 2), N(1, 5)).empty());
    // The same with a diagonal walk-back on a larger grid.
    const auto r2 = Rejilla(4, 4, {{2, 2}, {3, 3}, {4, 4}, {3, 4}, {4, 3}, {3, 2}, {2, 3}});
    EXPECT_TRUE(getValidRoute(r2, N(2, 2), N(4, 4)).empty());
}

TEST(Ruta, LaBusquedaNoConfundeFilasYColumnas) {
    // On a tall, narrow grid a swapped pair would fall outside it.
    const auto r = Rejilla(6, 2);
    const auto ruta = getValidRoute(r, N(1, 1), N(6, 2));
    EsCaminable(r, N(1, 1), ruta, N(6, 2));
    EXPECT_EQ(ruta.size(), 5u);
    EXPECT_TRUE(getValidRoute(r, N(1, 1), N(2, 6)).empty());  // column 6 does not exist
}

TEST(Ruta, BloqueoDeNodosPorParesFilaColumna) {
    Registro log;
    auto r = Rejilla(2, 5);
    // (row 2, column 1) is inside; its swap (row 1, column 2) must stay free. (row 5, column 1)
    // lies outside the two rows and is skipped, though its swap would not be.
    BloqueaNodos(r, {{.fila = 2, .columna = 1}, {.fila = 5, .columna = 1}}, true, log);
    EXPECT_TRUE(r[1][0].bloqueado);
    EXPECT_FALSE(r[0][1].bloqueado);
    EXPECT_FALSE(r[0][4].bloqueado);
    EXPECT_TRUE(log.Contiene("fila 5, columna 1"));

    BloqueaNodos(r, {{.fila = 2, .columna = 1}}, false, log);
    EXPECT_FALSE(r[1][0].bloqueado);
    BloqueaNodos(r, {{.fila = 1, .columna = 4}, {.fila = 2, .columna = 5}}, true, log);
    DesbloqueaNodos(r);
    for (auto& fila : r)
        for (auto& n : fila) EXPECT_FALSE(n.bloqueado);
}

TEST(Ruta, ToqueAlNodoMasCercano) {
    // Screen positions of a 2 x 3 grid: columns at x 100, 200, 300; rows at y 400, 500.
    NodosPantalla nodos(2, std::vector<PuntoPantalla>(3));
    for (int f = 0; f < 2; ++f)
        for (int c = 0; c < 3; ++c) nodos[f][c] = {100.0f * (c + 1), 400.0f + 100.0f * f};

    struct Caso {
        float x, y;
        std::optional<NodoObj> esperado;
    } casos[] = {
        {290, 510, N(2, 3)},        {90, 380, N(1, 1)},
        {150, 450, N(1, 1)},         // equidistant from four nodes: lower row, then lower column
        {250, 500, N(2, 2)},         // between two nodes of a row: the lower column
        {200, 450, N(1, 2)},         // between two rows: the lower row
        {5000, 5000, std::nullopt},  // farther than width plus height from every node
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(getPathNode(nodos, c.x, c.y, 1280, 720), c.esperado);
    }
}

}  // namespace
}  // namespace aventura
