// The whole table of conversations as the game builds it: every id filled, every conversation
// text used once, and every jump landing on a conversation.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "dialogue/plantilla_dialogos.h"

namespace aventura {
namespace {

TEST(TablaDialogos, TheGamesTableIsWholeAndItsTextIdsAreUsedOnce) {
    const TablaDialogos t = ConstruyeDialogos();
    std::map<int, int> usos;  // text id -> conversation that used it first
    std::set<int> repetidos;
    auto usa = [&](std::optional<int> id, int dialogo) {
        if (!id) return;
        EXPECT_GE(*id, 1) << dialogo;
        EXPECT_LE(*id, NUM_TEXTOS_DIALOGO) << dialogo;
        if (!usos.emplace(*id, dialogo).second) repetidos.insert(*id);
    };
    int presentes = 0;
    for (int id = 1; id <= NUM_CONVERSACIONES; ++id) {
        const Dialogo* d = t.Busca(id);
        if (!d) {
            ADD_FAILURE() << "conversation " << id << " is missing";
            continue;
        }
        ++presentes;
        if (d->pregunta) {
            EXPECT_LE(d->pregunta->size(), d->respuesta.size()) << id << ": a question without its answer";
            for (const auto& q : *d->pregunta) {
                usa(q.t, id);
                if (q.goto_) {
                    EXPECT_NE(t.Busca(*q.goto_), nullptr) << id << " jumps to " << *q.goto_;
                }
            }
        } else {
            EXPECT_FALSE(d->respuesta.empty()) << id << ": a linear conversation without lines";
        }
        if (d->inicial) usa(d->inicial->t, id);
        for (const auto& r : d->respuesta)
            for (const auto& l : r.frase) {
                usa(l.t, id);
                if (l.goto_) {
                    EXPECT_NE(t.Busca(*l.goto_), nullptr) << id << " jumps to " << *l.goto_;
                }
            }
    }
    EXPECT_EQ(presentes, NUM_CONVERSACIONES);
    EXPECT_TRUE(repetidos.empty()) << "text ids used twice, first: "
                                   << (repetidos.empty() ? 0 : *repetidos.begin());
    EXPECT_EQ(usos.size(), static_cast<std::size_t>(NUM_TEXTOS_DIALOGO));
}

}  // namespace
}  // namespace aventura
