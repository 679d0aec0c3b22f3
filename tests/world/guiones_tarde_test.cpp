// The later half of the script table: every number from the beach bar to the ending is
// registered, so that no action, drop or pending load of the later story runs nothing.
#include <gtest/gtest.h>

#include "world/puzzles/guiones.h"

namespace aventura {
namespace {

TEST(GuionesTarde, EveryLaterNumberHasAScript) {
    TablaGuiones t;
    RellenaGuiones(t);
    for (int n = 78; n <= kNumGuiones; ++n) EXPECT_NE(t.Busca(n), nullptr) << "script " << n;
    // The table ends with the room's silent phone: nothing lies beyond it.
    EXPECT_EQ(kNumGuiones, 152);
    EXPECT_EQ(t.Busca(kNumGuiones + 1), nullptr);
}

}  // namespace
}  // namespace aventura
