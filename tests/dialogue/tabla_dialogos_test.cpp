// The whole table of conversations as the game builds it: every id filled, every conversation
// text used once, every jump landing on a conversation,
// and every speaker's portrait loaded by the conversation or one that jumps into it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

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

TEST(TablaDialogos, EverySpeakerHasAPortraitLoadedBeforeHisLine) {
    const TablaDialogos t = ConstruyeDialogos();
    // Who jumps into whom, by the jumps written in the records.
    std::map<int, std::set<int>> vieneDe;
    for (int id = 1; id <= NUM_CONVERSACIONES; ++id) {
        const Dialogo* d = t.Busca(id);
        if (!d) continue;
        if (d->pregunta)
            for (const auto& q : *d->pregunta)
                if (q.goto_) vieneDe[*q.goto_].insert(id);
        for (const auto& r : d->respuesta)
            for (const auto& l : r.frase)
                if (l.goto_) vieneDe[*l.goto_].insert(id);
    }
    for (int id = 1; id <= NUM_CONVERSACIONES; ++id) {
        const Dialogo* d = t.Busca(id);
        if (!d) continue;
        // The portraits loaded when this one shows: its own and those of every way into it.
        std::set<NPC> cargados;
        std::set<int> vistos;
        std::vector<int> pendientes{id};
        while (!pendientes.empty()) {
            const int k = pendientes.back();
            pendientes.pop_back();
            if (!vistos.insert(k).second) continue;
            for (NPC n : t.Busca(k)->avatares) cargados.insert(n);
            for (int origen : vieneDe[k]) pendientes.push_back(origen);
        }
        std::vector<const Linea*> lineas;
        for (const auto& r : d->respuesta)
            for (const auto& l : r.frase) lineas.push_back(&l);
        for (const Linea* l : lineas)
            if (l->npc != NPC::X && l->t) {
                EXPECT_TRUE(cargados.count(l->npc)) << "conversation " << id << ", text " << *l->t << ": "
                                                    << ArchivoAvatar(l->npc) << " has no portrait";
            }
        if (d->inicial && d->inicial->npc != NPC::X) {
            EXPECT_TRUE(cargados.count(d->inicial->npc)) << "opening line of " << id;
        }
    }
}

}  // namespace
}  // namespace aventura
