/*
 * Builds a small conversation table with the chained builders and checks the plain records they
 * leave: lines, speakers, jumps, reactions and the opening line. Two of the tests get a fresh
 * table from Ejemplo, so the numbers they expect are those written there, and one of them runs the
 * callbacks stored in conversation 7. The other tests cover the table's id checks and the two-way
 * mapping between speakers and portrait files, and need none of that data.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {
namespace {

// Written as the conversation files write their data.
TablaDialogos Ejemplo() {
    TablaDialogos d;
    // Answers stand in the order of their questions, so the leaving question 3 still takes an
    // empty answer to fill its place.
    d.Define(1, {
                    .pregunta = Preguntas{Pregunta(1), Pregunta(2), Pregunta(3).Salir()},
                    .respuesta = {Lineas(4, 5).Habla(NPC::Casera, {1, 2}).IrA(2),
                                  Lineas(6, 6).Habla(NPC::Casera, {1}).IrA(2),
                                  {}},
                    .avatares = {NPC::Casera},
                });
    d.Define(7, {
                    .respuesta = {Lineas(56, 71)
                                      .Habla(NPC::Colega, {1, 4, 5})
                                      .Antes(1, [](Verbos&) {})
                                      .Despues(16, [](Verbos&) { return 23; })
                                      .SinTouch(16)},
                    .avatares = {NPC::Colega},
                });
    // Define accepts jumps to conversations this table does not hold, here 26 and 27; whether
    // targets exist is checked on the whole game's table instead.
    d.Define(25,
             {
                 .pregunta = Preguntas{Pregunta(158).IrA(26), Pregunta(159), Pregunta(160).Salir()},
                 .respuesta = {{Linea::SinTexto()}, Lineas(161, 163).Habla(NPC::Novia, {1, 3}).IrA(27), {}},
                 .avatares = {NPC::Novia},
             });
    d.Define(2, {.respuesta = {{Linea(NPC::Casera, 10), Linea(NPC::X, 11).IrA(3)}},
                 .inicial = Inicial{.t = 1398, .npc = NPC::Casera}});
    return d;
}

TEST(PlantillaDialogos, BuildersGiveTheRecordsTheyRead) {
    TablaDialogos d = Ejemplo();
    EXPECT_EQ(d.Cuantos(), 4);
    const Dialogo* uno = d.Busca(1);
    ASSERT_NE(uno, nullptr);
    ASSERT_TRUE(uno->pregunta);
    ASSERT_EQ(uno->pregunta->size(), 3u);
    EXPECT_TRUE((*uno->pregunta)[2].salir);
    EXPECT_FALSE((*uno->pregunta)[0].salir);
    ASSERT_EQ(uno->respuesta.size(), 3u);
    EXPECT_TRUE(uno->respuesta[2].frase.empty());
    const auto& a1 = uno->respuesta[0].frase;
    ASSERT_EQ(a1.size(), 2u);
    EXPECT_EQ(a1[0].t, 4);
    EXPECT_EQ(a1[1].t, 5);
    EXPECT_EQ(a1[1].npc, NPC::Casera);
    EXPECT_FALSE(a1[0].goto_);
    EXPECT_EQ(a1[1].goto_, 2);  // IrA without a line number is the last line's

    const auto& siete = d.Busca(7)->respuesta[0].frase;
    ASSERT_EQ(siete.size(), 16u);
    EXPECT_EQ(siete[3].npc, NPC::Colega);
    EXPECT_EQ(siete[1].npc, NPC::X);
    EXPECT_TRUE(siete[0].reaccion);
    EXPECT_FALSE(siete[0].lanza_reaccion_despues);
    EXPECT_TRUE(siete[15].lanza_reaccion_despues);
    EXPECT_TRUE(siete[15].ignorarActivarListeners);
    EXPECT_FALSE(siete[1].reaccion);

    const Dialogo* v = d.Busca(25);
    EXPECT_EQ((*v->pregunta)[0].goto_, 26);
    // A line made by SinTexto exists but has no text id, unlike an empty answer, which has no line
    // at all.
    EXPECT_FALSE(v->respuesta[0].frase.at(0).t);
    EXPECT_EQ(d.Busca(2)->inicial->t, 1398);
}

TEST(PlantillaDialogos, ReactionsReturnTheirNumberOrNothing) {
    TablaDialogos d = Ejemplo();
    // These reactions touch no verb, so unbound verbs will do.
    EnlacesVerbos e;
    Verbos v(e);
    const auto& l = d.Busca(7)->respuesta[0].frase;
    EXPECT_EQ(l[15].reaccion(v), 23);
    EXPECT_EQ(l[0].reaccion(v), std::nullopt);
    // An empty Reaccion may be called and gives nothing, where an empty std::function would throw.
    EXPECT_EQ(Reaccion{}(v), std::nullopt);
    std::optional<int> quizas;
    Reaccion opcional([&](Verbos&) { return quizas; });
    EXPECT_EQ(opcional(v), std::nullopt);
    // The lambda holds quizas by reference and runs anew on each call, so the same Reaccion now
    // gives 36.
    quizas = 36;
    EXPECT_EQ(opcional(v), 36);
}

TEST(PlantillaDialogos, TableRefusesBadIdsAndTwins) {
    TablaDialogos d;
    // 0 and 205 lie just outside the accepted ids, 1 to 204. Define throws on them, while Busca
    // answers an id out of range with null.
    EXPECT_THROW(d.Define(0, {}), std::logic_error);
    EXPECT_THROW(d.Define(205, {}), std::logic_error);
    d.Define(204, {});
    EXPECT_THROW(d.Define(204, {}), std::logic_error);
    EXPECT_EQ(d.Busca(203), nullptr);
    EXPECT_EQ(d.Busca(-1), nullptr);
    EXPECT_NE(d.Busca(204), nullptr);
}

TEST(PlantillaDialogos, AvatarTableHas49DistinctPortraits) {
    std::set<std::string> rutas;
    // The cast needs the NPC values to run without gaps from 0 to NUM_NPC - 1.
    for (int i = 0; i < NUM_NPC; ++i) {
        const auto npc = static_cast<NPC>(i);
        const std::string r = RutaAvatar(npc);
        EXPECT_TRUE(r.starts_with("Personaje/Avatares/")) << r;
        EXPECT_EQ(NPCDeRuta(r), npc);
        rutas.insert(r);
    }
    EXPECT_EQ(rutas.size(), 49u);
    EXPECT_EQ(RutaAvatar(NPC::X), "Personaje/Avatares/X_normal.png");
    // The two metro portraits are crossed on purpose.
    EXPECT_EQ(ArchivoAvatar(NPC::Metro1), "metro2_normal.png");
    EXPECT_EQ(ArchivoAvatar(NPC::Metro2), "metro1_normal.png");
    EXPECT_EQ(ArchivoAvatar(NPC::Tobrin), "ostrello_normal.png");
    EXPECT_EQ(NPCDeRuta("Personaje/Avatares/nadie.png"), std::nullopt);
}

}  // namespace
}  // namespace aventura
