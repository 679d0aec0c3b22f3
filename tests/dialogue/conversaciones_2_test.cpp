// The conversations of the first part of the story (1 to 65) as data: each is there with the
// shape the story gives it, its texts are numbered in definition order, its jumps lead somewhere,
// its speakers have portraits, and its reactions and start scripts are where they belong.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/plantilla_dialogos.h"

namespace aventura {
namespace {

constexpr int kPrimera = 1;
constexpr int kUltima = 65;

// What the story says of each conversation: which questions end it ('s') or bring the list
// back ('.'), empty for one without a list; the number of lines of each answer; how many
// questions and lines react; and whether it has a start script.
struct Forma {
    int id;
    std::string salir;
    std::vector<std::size_t> lineas;
    int reacciones;
    bool inicio;
};

// clang-format off
const std::vector<Forma> kFormas = {
    {1, "..s", {2, 1, 0}, 0, false},
    {2, ".ss", {3, 1, 2}, 0, false},
    {3, "", {1}, 0, false},
    {4, "..s", {6, 2, 3}, 0, false},
    {5, "sssss", {1, 1, 3, 1, 1}, 0, false},
    {6, "ssss", {2, 2, 2, 3}, 1, false},
    {7, "", {16}, 6, false},
    {8, "", {1}, 0, false},
    {9, "", {2}, 0, false},
    {10, "s.", {5, 1}, 1, false},
    {11, "..s", {3, 3, 0}, 0, false},
    {12, "", {3}, 1, false},
    {13, "..s", {1, 1, 0}, 0, false},
    {14, ".s", {1, 0}, 0, false},
    {15, ".s", {1, 0}, 0, false},
    {16, "ss", {1, 0}, 1, false},
    {17, "", {1}, 1, false},
    {18, "ss", {1, 0}, 0, false},
    {19, "...s", {3, 2, 3, 0}, 0, false},
    {20, "", {18}, 1, false},
    {21, "", {1}, 0, false},
    {22, "", {3}, 0, false},
    {23, "", {1}, 0, false},
    {24, "..s", {1, 6, 0}, 0, true},
    {25, "..s", {1, 3, 0}, 0, false},
    {26, "", {13}, 1, false},
    {27, "..ss", {1, 4, 1, 0}, 0, false},
    {28, "", {1}, 0, false},
    {29, "", {18}, 1, false},
    {30, "", {15}, 1, false},
    {31, "...", {5, 2, 2}, 0, false},
    {32, "", {20}, 1, false},
    {33, "", {1}, 0, false},
    {34, "", {4}, 0, false},
    {35, "", {1}, 0, false},
    {36, "", {7}, 1, false},
    {37, "", {10}, 0, false},
    {38, "....", {1, 1, 1, 5}, 0, false},
    {39, "..", {3, 1}, 0, false},
    {40, ".s", {1, 2}, 1, false},
    {41, "", {1}, 0, false},
    {42, "", {1}, 1, false},
    {43, "", {1}, 0, false},
    {44, "ss.", {1, 1, 3}, 5, true},
    {45, ".s", {1, 0}, 0, false},
    {46, ".ss", {1, 5, 0}, 1, false},
    {47, ".ss", {3, 6, 0}, 1, false},
    {48, "", {1}, 0, false},
    {49, "...s", {3, 3, 3, 0}, 0, false},
    {50, "sss", {2, 12, 0}, 1, false},
    {51, ".s.s", {3, 4, 1, 0}, 1, true},
    {52, "...ss", {6, 2, 4, 17, 0}, 5, true},
    {53, "..s", {7, 7, 0}, 2, false},
    {54, "", {5}, 1, false},
    {55, "", {2}, 1, false},
    {56, "", {2}, 1, false},
    {57, "", {9}, 0, false},
    {58, "", {3}, 1, false},
    {59, "..s", {8, 3, 0}, 1, false},
    {60, "ss", {2, 0}, 0, false},
    {61, "s..s", {2, 3, 5, 0}, 4, true},
    {62, "", {1}, 0, false},
    {63, "", {6}, 2, false},
    {64, "..s", {2, 1, 0}, 0, false},
    {65, "...s", {2, 3, 5, 0}, 2, false},
};
// clang-format on

// The opening lines of this range, in conversation order, take the first four ids after the
// questions and lines of the whole story.
const std::vector<std::pair<int, int>> kIniciales = {{4, 1398}, {31, 1399}, {44, 1400}, {52, 1401}};
constexpr int kUltimoTexto = 506;

class Conversaciones2 : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { tabla_ = new TablaDialogos(ConstruyeDialogos()); }
    static void TearDownTestSuite() {
        delete tabla_;
        tabla_ = nullptr;
    }
    static const Dialogo& D(int id) {
        const Dialogo* d = tabla_->Busca(id);
        if (!d) throw std::runtime_error("missing conversation " + std::to_string(id));
        return *d;
    }
    static TablaDialogos* tabla_;
};
TablaDialogos* Conversaciones2::tabla_ = nullptr;

TEST_F(Conversaciones2, EachIsThereWithItsShapeReactionsAndStartScript) {
    ASSERT_EQ(kFormas.size(), static_cast<std::size_t>(kUltima - kPrimera + 1));
    for (const Forma& f : kFormas) {
        SCOPED_TRACE("conversation " + std::to_string(f.id));
        ASSERT_NE(tabla_->Busca(f.id), nullptr);
        const Dialogo& d = D(f.id);
        if (f.salir.empty()) {
            EXPECT_FALSE(d.pregunta);
        } else {
            ASSERT_TRUE(d.pregunta);
            std::string salir;
            for (const Pregunta& p : *d.pregunta) salir += p.salir ? 's' : '.';
            EXPECT_EQ(salir, f.salir);
        }
        // Every question has its answer, so no choice plays past the end of the list.
        std::vector<std::size_t> lineas;
        for (const Respuesta& r : d.respuesta) lineas.push_back(r.frase.size());
        EXPECT_EQ(lineas, f.lineas);
        int reacciones = 0;
        if (d.pregunta)
            for (const Pregunta& p : *d.pregunta) reacciones += p.reaccion ? 1 : 0;
        for (const Respuesta& r : d.respuesta)
            for (const Linea& l : r.frase) reacciones += l.reaccion ? 1 : 0;
        EXPECT_EQ(reacciones, f.reacciones);
        EXPECT_EQ(static_cast<bool>(d.accionInicial), f.inicio);
    }
}

TEST_F(Conversaciones2, TextsAreNumberedInDefinitionOrderAndUsedOnce) {
    int siguiente = 1;
    for (int id = kPrimera; id <= kUltima; ++id) {
        SCOPED_TRACE("conversation " + std::to_string(id));
        const Dialogo& d = D(id);
        auto toma = [&](const std::optional<int>& t) {
            ASSERT_TRUE(t);
            EXPECT_EQ(*t, siguiente);
            siguiente = *t + 1;
        };
        if (d.pregunta)
            for (const Pregunta& p : *d.pregunta) toma(p.t);
        for (const Respuesta& r : d.respuesta)
            for (const Linea& l : r.frase)
                // A line without a text is one that a jump always skips; it holds no id.
                if (l.t) toma(l.t);
    }
    EXPECT_EQ(siguiente - 1, kUltimoTexto);

    std::vector<std::pair<int, int>> iniciales;
    for (int id = kPrimera; id <= kUltima; ++id)
        if (D(id).inicial) iniciales.emplace_back(id, D(id).inicial->t);
    EXPECT_EQ(iniciales, kIniciales);
    for (const auto& [id, t] : iniciales) EXPECT_LE(t, NUM_TEXTOS_DIALOGO);
}

TEST_F(Conversaciones2, LinesWithoutTextAreOnlyWhereAJumpSkipsThem) {
    // Conversations 25 and 27: question 1 jumps to 26 before its answer is played.
    for (int id = kPrimera; id <= kUltima; ++id) {
        const Dialogo& d = D(id);
        for (std::size_t i = 0; i < d.respuesta.size(); ++i)
            for (const Linea& l : d.respuesta[i].frase) {
                if (l.t) continue;
                SCOPED_TRACE("conversation " + std::to_string(id) + ", answer " + std::to_string(i + 1));
                ASSERT_TRUE(d.pregunta);
                EXPECT_TRUE(d.pregunta->at(i).goto_);
            }
    }
}

TEST_F(Conversaciones2, JumpsLeadToConversationsThatExist) {
    for (int id = kPrimera; id <= kUltima; ++id) {
        SCOPED_TRACE("conversation " + std::to_string(id));
        const Dialogo& d = D(id);
        if (d.pregunta)
            for (const Pregunta& p : *d.pregunta)
                if (p.goto_) {
                    EXPECT_NE(tabla_->Busca(*p.goto_), nullptr) << "to " << *p.goto_;
                }
        for (const Respuesta& r : d.respuesta)
            for (const Linea& l : r.frase)
                if (l.goto_) {
                    EXPECT_NE(tabla_->Busca(*l.goto_), nullptr) << "to " << *l.goto_;
                }
    }
    // A few of the chains the story walks through.
    EXPECT_EQ(D(1).respuesta[0].frase.back().goto_, 2);
    EXPECT_EQ(D(4).respuesta[1].frase.back().goto_, 6);
    EXPECT_EQ(D(25).pregunta->at(0).goto_, 26);
    EXPECT_EQ(D(27).respuesta[1].frase.back().goto_, 26);
    EXPECT_EQ(D(37).respuesta[0].frase.back().goto_, 38);
    EXPECT_EQ(D(44).respuesta[2].frase.back().goto_, 61);
    EXPECT_EQ(D(52).respuesta[1].frase.back().goto_, 59);
    EXPECT_EQ(D(52).respuesta[2].frase.back().goto_, 53);
}

TEST_F(Conversaciones2, EverySpeakerHasAPortraitAndIsListed) {
    for (int id = kPrimera; id <= kUltima; ++id) {
        SCOPED_TRACE("conversation " + std::to_string(id));
        const Dialogo& d = D(id);
        for (NPC a : d.avatares) {
            ASSERT_LT(static_cast<int>(a), NUM_NPC);
            EXPECT_NE(a, NPC::X) << "the protagonist is never listed";
            EXPECT_EQ(NPCDeRuta(RutaAvatar(a)), a);
        }
        auto listado = [&](NPC n) {
            return n == NPC::X || std::find(d.avatares.begin(), d.avatares.end(), n) != d.avatares.end();
        };
        for (const Respuesta& r : d.respuesta)
            for (const Linea& l : r.frase) EXPECT_TRUE(listado(l.npc)) << static_cast<int>(l.npc);
        if (d.inicial) {
            EXPECT_TRUE(listado(d.inicial->npc));
        }
    }
    // Two speakers are listed in the order they were given.
    EXPECT_EQ(D(10).avatares, (std::vector<NPC>{NPC::Colega, NPC::Barman}));
    EXPECT_EQ(D(20).avatares, (std::vector<NPC>{NPC::Colega, NPC::Catalina}));
    EXPECT_TRUE(D(21).avatares.empty());
    EXPECT_TRUE(D(43).avatares.empty());
}

TEST_F(Conversaciones2, EndingsAreWellFormed) {
    for (int id = kPrimera; id <= kUltima; ++id) {
        SCOPED_TRACE("conversation " + std::to_string(id));
        const Dialogo& d = D(id);
        // A question without an answer must end the conversation, or its list would come back
        // with nothing said.
        if (d.pregunta)
            for (std::size_t i = 0; i < d.pregunta->size(); ++i)
                if (d.respuesta[i].frase.empty()) {
                    EXPECT_TRUE(d.pregunta->at(i).salir) << "question " << i + 1;
                }
        // A line that leaves touch off is the last of its answer, and a reaction after it hands
        // control on.
        for (const Respuesta& r : d.respuesta)
            for (std::size_t n = 0; n < r.frase.size(); ++n) {
                const Linea& l = r.frase[n];
                if (!l.ignorarActivarListeners) continue;
                EXPECT_EQ(n + 1, r.frase.size());
                EXPECT_TRUE(l.reaccion && l.lanza_reaccion_despues);
            }
    }
    EXPECT_TRUE(D(10).respuesta[0].frase.back().ignorarActivarListeners);
    EXPECT_TRUE(D(20).respuesta[0].frase.back().ignorarActivarListeners);
    EXPECT_TRUE(D(58).respuesta[0].frase.back().ignorarActivarListeners);
    // The questions that wait for the story start locked; their start scripts free them.
    EXPECT_TRUE(D(24).pregunta->at(0).bloqueado);
    EXPECT_TRUE(D(51).pregunta->at(1).bloqueado);
    EXPECT_TRUE(D(52).pregunta->at(2).bloqueado);
    EXPECT_TRUE(D(52).pregunta->at(3).bloqueado);
}

}  // namespace
}  // namespace aventura
