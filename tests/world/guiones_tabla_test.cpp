// The puzzle script runner: its refusals and log lines, and the table it runs from.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/registro.h"
#include "core/verbos.h"
#include "world/combinacion_objetos.h"
#include "world/puzzles/guiones.h"

namespace aventura {
namespace {

// Building the table calls no verb, so a facade bound to nothing is enough here.
struct Runner {
    // The order matters: members are built from top to bottom, and each later one is constructed
    // from those above it.
    EnlacesVerbos enlaces;
    Verbos verbos{enlaces};
    Registro log;
    CombinacionesGuiones guiones{verbos, log};
};

TEST(GuionesTabla, NumbersOutsideTheTableAreRefusedWithTheirLine) {
    // No number, zero, a negative and the first number past the end. The text "153" is written
    // out, so it has to change along with kNumGuiones.
    const std::vector<std::pair<std::optional<int>, std::string>> casos = {
        {std::nullopt, "nil"}, {0, "0"}, {-3, "-3"}, {kNumGuiones + 1, "153"}};
    for (const auto& [numero, texto] : casos) {
        Runner r;
        r.guiones.LanzaCombinacion(numero);
        // Comparing the whole log also proves that no success line follows the refusal.
        EXPECT_EQ(r.log.Lineas(),
                  std::vector<std::string>{"ERROR: ID de combinacion no valido, ID: " + texto})
            << texto;
    }
}

TEST(GuionesTabla, TheEmptyScriptRunsAndReportsSuccess) {
    Runner r;
    r.guiones.LanzaCombinacion(21);
    EXPECT_EQ(r.log.Lineas(), std::vector<std::string>{"Combinacion OK"});
}

TEST(GuionesTabla, EveryNumberHasAScript) {
    Runner r;
    std::vector<int> faltan;
    // Gaps are collected instead of stopping at the first, so a failure reports how many there
    // are.
    for (int n = 1; n <= kNumGuiones; ++n)
        if (!r.guiones.tabla().Busca(n)) faltan.push_back(n);
    EXPECT_TRUE(faltan.empty()) << "first missing script: " << (faltan.empty() ? 0 : faltan.front())
                                << ", missing in all: " << faltan.size();
}

TEST(GuionesTabla, RegisteringANumberTwiceOrOutsideTheTableThrows) {
    TablaGuiones t;
    // Assigning through the index registers the script, so a second use of 5 throws. Outside 1 to
    // kNumGuiones the index itself throws, whereas Busca answers null both there and for a number
    // still unregistered.
    t[5] = [](Verbos&) {};
    EXPECT_THROW(
        t[5] = [](Verbos&) {}, std::logic_error);
    EXPECT_THROW(t[0], std::out_of_range);
    EXPECT_THROW(t[kNumGuiones + 1], std::out_of_range);
    EXPECT_EQ(t.Busca(6), nullptr);
    EXPECT_EQ(t.Busca(kNumGuiones + 1), nullptr);
}

}  // namespace
}  // namespace aventura
