// The conversation texts: each language's own table, and the fallback that lines use.
#include "dialogue/textos_dialogos.h"

#include <gtest/gtest.h>

#include "core/carpeta_temporal.h"

namespace aventura {
namespace {

TEST(TextosDialogos, OwnTableOnlyForOpeningLinesFallbackForLines) {
    prueba::CarpetaTemporal c;
    c.Escribe("dialogos_english.tsv", "1\tHello\n2\tOnly English\n1410\tLast\n");
    c.Escribe("dialogos_spanish.tsv", "1\tHola\n3\tSolo castellano\n");
    c.Escribe("dialogos_german.tsv", "1\tHallo\n1411\tzu weit\n");
    Registro log;
    TextosDialogos t(c.str(), log);
    // The French and Italian files are missing: logged, and those languages fall back.
    EXPECT_TRUE(log.Contiene("dialogos_french.tsv"));
    EXPECT_TRUE(log.Contiene("dialogos_italian.tsv"));

    EXPECT_EQ(t.GetTexto(1, Idioma::GR), "Hallo");
    EXPECT_EQ(t.GetTexto(2, Idioma::GR), std::nullopt);
    EXPECT_EQ(t.GetTexto(1410, Idioma::EN), "Last");
    EXPECT_EQ(t.GetTexto(1411, Idioma::GR), std::nullopt);
    EXPECT_EQ(t.GetTexto(0, Idioma::EN), std::nullopt);
    EXPECT_EQ(t.GetTexto(std::nullopt, Idioma::EN), std::nullopt);

    struct Caso {
        int id;
        Idioma idioma;
        std::optional<std::string> texto;
    };
    const Caso casos[] = {
        {1, Idioma::GR, "Hallo"}, {2, Idioma::GR, "Only English"}, {3, Idioma::FR, "Solo castellano"},
        {1, Idioma::IT, "Hello"}, {4, Idioma::EN, std::nullopt},
    };
    for (const auto& k : casos) EXPECT_EQ(t.GetTextoFrase(k.id, k.idioma), k.texto) << k.id;
}

}  // namespace
}  // namespace aventura
