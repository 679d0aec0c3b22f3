#include "core/textos.h"

#include <gtest/gtest.h>

#include <set>

#include "carpeta_temporal.h"

namespace aventura {
namespace {

using R = Frase::Resultado;

const std::string kFallback =
    "ERROR: \xc2\xa1no existe texto en el idioma seleccionado, devolviendo idioma por defecto! (getFrase - "
    "textosPJ), FRASE: ";

// English, Spanish and German files only: French and Italian are missing.
struct TextosTest : ::testing::Test {
    prueba::CarpetaTemporal dir;
    Registro log;
    Idioma idioma = Idioma::EN;

    TextosTest() {
        log.SetActivo(false);
        dir.Escribe("EN_textosPJ.tsv", "1\tDoor\n2\tBin\n613\tLast\n");
        dir.Escribe("ES_textosPJ.tsv", "1\tPuerta\n2\tPapelera\n3\tSolo en castellano\n");
        dir.Escribe("GR_textosPJ.tsv", "1\tT\xc3\xbcr\n");
    }
    TextosPJ Crea() {
        return TextosPJ(
            dir.str(), [this] { return idioma; }, log);
    }
};

TEST_F(TextosTest, OrdenDeRespaldo) {
    TextosPJ t = Crea();
    struct Caso {
        Idioma idioma;
        int id;
        Frase esperada;
        bool avisa;  // the fallback line is logged
    };
    const Caso casos[] = {
        {Idioma::GR, 1, {R::Texto, "T\xc3\xbcr"}, false},
        {Idioma::GR, 2, {R::Texto, "Bin"}, true},                 // to English
        {Idioma::GR, 3, {R::Texto, "Solo en castellano"}, true},  // English lacks it: Spanish
        {Idioma::EN, 3, {R::Texto, "Solo en castellano"}, true},
        {Idioma::ES, 2, {R::Texto, "Papelera"}, false},
        {Idioma::FR, 1, {R::Texto, "Door"}, true},  // a missing file leaves the language empty
        {Idioma::GR, 4, {R::Ninguna, ""}, true},
        {Idioma::EN, 614, {R::Ninguna, ""}, true},  // above the id space
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.idioma)) + "/" + std::to_string(c.id));
        idioma = c.idioma;
        log.Limpia();
        EXPECT_EQ(t.getFrase(c.id), c.esperada);
        EXPECT_EQ(log.Contiene(kFallback + std::to_string(c.id)), c.avisa);
    }
}

TEST_F(TextosTest, IdIncorrecta) {
    TextosPJ t = Crea();
    for (std::optional<int> id : {std::optional<int>(0), std::optional<int>(-3), std::optional<int>()}) {
        log.Limpia();
        EXPECT_EQ(t.getFrase(id).resultado, R::IdIncorrecta);
        EXPECT_TRUE(log.Contiene("ERROR: ID de frase incorrecta!"));
        EXPECT_FALSE(log.Contiene(kFallback));
    }
}

// The language is read at every request, not when the texts were loaded.
TEST_F(TextosTest, CambioDeIdiomaEntrePeticiones) {
    TextosPJ t = Crea();
    EXPECT_EQ(t.Texto(1), "Door");
    idioma = Idioma::ES;
    EXPECT_EQ(t.Texto(1), "Puerta");
    idioma = Idioma::GR;
    EXPECT_EQ(t.Texto(1), "T\xc3\xbcr");
    EXPECT_EQ(t.Texto(4), "");
}

TEST_F(TextosTest, FormatoDelArchivo) {
    dir.Escribe("IT_textosPJ.tsv",
                "\xEF\xBB\xBF"
                "# a comment\n"
                "\n"
                "1\tuno\\ndue\n"      // escaped line break
                "2\tc:\\\\n\n"        // an escaped backslash before n is not a line break
                "3\ttab\tinside\r\n"  // Windows line end; a later tab belongs to the text
                "4\tl'\xc3\xa8 ok\n"
                "sin tabulador\n"
                "abc\tid de letras\n"
                "5x\tid con basura\n"
                "0\tcero\n"
                "614\tfuera\n"
                "6\t\n"
                "1\trepetida\n"
                "7\tmal \xff utf8\n"
                "8\tocho");  // no final line break
    log.Limpia();
    idioma = Idioma::IT;
    TextosPJ t = Crea();
    EXPECT_EQ(t.Texto(1), "uno\ndue");
    EXPECT_EQ(t.Texto(2), "c:\\n");
    EXPECT_EQ(t.Texto(3), "tab\tinside");
    EXPECT_EQ(t.Texto(4), "l'\xc3\xa8 ok");
    EXPECT_EQ(t.Texto(8), "ocho");
    for (int id : {5, 6, 7}) EXPECT_FALSE(t.Tiene(Idioma::IT, id)) << id;
    // Each bad line is named by file and line number; the good ones around it still load.
    std::set<int> nombradas;
    const std::string marca = "IT_textosPJ.tsv:";
    for (const std::string& l : log.Lineas())
        if (auto p = l.rfind(marca); p != std::string::npos)
            nombradas.insert(std::stoi(l.substr(p + marca.size())));
    EXPECT_EQ(nombradas, (std::set<int>{7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST_F(TextosTest, ArchivoQueFaltaSeRegistra) {
    log.Limpia();
    TextosPJ t = Crea();
    EXPECT_TRUE(log.Contiene("FR_textosPJ.tsv"));
    EXPECT_TRUE(log.Contiene("IT_textosPJ.tsv"));
    EXPECT_FALSE(log.Contiene("EN_textosPJ.tsv"));
    EXPECT_EQ(t.Texto(613), "Last");
}

}  // namespace
}  // namespace aventura
