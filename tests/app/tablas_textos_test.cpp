// The text tables as shipped: every language has every text, and none is English left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "core/textos.h"
#include "dialogue/plantilla_dialogos.h"
#include "dialogue/textos_dialogos.h"
#include "screens/comics/comics.h"

namespace aventura {
namespace {

struct Tipo {
    const char* nombre;
    int cuantos;
    std::string (*archivo)(Idioma);
};

const Tipo kTipos[] = {
    {"general", NUM_TEXTOS_PJ, &TextosPJ::NombreArchivo},
    {"conversations", NUM_TEXTOS_DIALOGO, &TextosDialogos::NombreArchivo},
    {"comics", comics::NUM_TEXTOS_COMIC, &comics::NombreArchivoComic},
};

TablaTextos Carga(const Tipo& t, Idioma i, Registro& log) {
    const auto ruta = std::filesystem::path(AVENTURA_SOURCE_DIR) / "assets" / "Textos" / t.archivo(i);
    return CargaTablaTextos(ruta.string(), t.cuantos, log);
}

int Palabras(const std::string& s) {
    std::istringstream in(s);
    int n = 0;
    for (std::string p; in >> p;) ++n;
    return n;
}

// Every id of every table is there, and the file reads without a single bad line.
TEST(TablasTextos, CadaIdiomaTieneCadaTexto) {
    for (const auto& t : kTipos)
        for (int n = 1; n <= NUM_IDIOMAS; ++n) {
            const auto idioma = static_cast<Idioma>(n);
            Registro log;
            log.SetActivo(false);
            const auto tabla = Carga(t, idioma, log);
            std::ostringstream faltan;
            int cuantas = 0;
            for (int id = 1; id <= t.cuantos; ++id)
                if (!tabla[static_cast<std::size_t>(id)] && ++cuantas <= 20) faltan << " " << id;
            EXPECT_EQ(cuantas, 0) << t.nombre << " in " << EtiquetaIdioma(idioma) << " lacks ids"
                                  << faltan.str() << (cuantas > 20 ? " ..." : "");
            EXPECT_TRUE(log.Lineas().empty())
                << t.archivo(idioma) << ": " << (log.Lineas().empty() ? "" : log.Lineas().front());
        }
}

// A sentence of three words or more that reads exactly as the English one was not translated.
// Names, sounds and addresses are shorter than that.
TEST(TablasTextos, NingunaFraseSeQuedaEnIngles) {
    for (const auto& t : kTipos) {
        Registro log;
        log.SetActivo(false);
        const auto ingles = Carga(t, Idioma::EN, log);
        for (int n = 1; n <= NUM_IDIOMAS; ++n) {
            const auto idioma = static_cast<Idioma>(n);
            if (idioma == Idioma::EN) continue;
            const auto tabla = Carga(t, idioma, log);
            std::ostringstream iguales;
            for (int id = 1; id <= t.cuantos; ++id) {
                const auto& e = ingles[static_cast<std::size_t>(id)];
                const auto& o = tabla[static_cast<std::size_t>(id)];
                if (e && o && *e == *o && Palabras(*e) >= 3) iguales << " " << id;
            }
            EXPECT_EQ(iguales.str(), "")
                << t.nombre << " in " << EtiquetaIdioma(idioma) << " left in English";
        }
    }
}

// The same long line pasted over many ids where the English says different things is filler.
TEST(TablasTextos, NingunaLineaRellenaMuchasIds) {
    for (const auto& t : kTipos) {
        Registro log;
        log.SetActivo(false);
        const auto ingles = Carga(t, Idioma::EN, log);
        for (int n = 1; n <= NUM_IDIOMAS; ++n) {
            const auto idioma = static_cast<Idioma>(n);
            const auto tabla = Carga(t, idioma, log);
            std::map<std::string, std::map<std::string, int>> usos;  // text -> English texts behind it
            for (int id = 1; id <= t.cuantos; ++id) {
                const auto& e = ingles[static_cast<std::size_t>(id)];
                const auto& o = tabla[static_cast<std::size_t>(id)];
                if (e && o && Palabras(*o) >= 4) ++usos[*o][*e];
            }
            for (const auto& [texto, detras] : usos)
                EXPECT_LE(detras.size(), 2u)
                    << t.nombre << " in " << EtiquetaIdioma(idioma) << ": \"" << texto << "\" stands for "
                    << detras.size() << " different English texts";
        }
    }
}

// "Use " + item + " with " + item is one phrase in every language, and the beach guard's line
// is read inside his five seconds.
TEST(TablasTextos, FrasesConRestricciones) {
    for (int n = 1; n <= NUM_IDIOMAS; ++n) {
        const auto idioma = static_cast<Idioma>(n);
        Registro log;
        log.SetActivo(false);
        const auto general = Carga(kTipos[0], idioma, log);
        const auto& usar = general[511];
        const auto& con = general[512];
        ASSERT_TRUE(usar && con) << EtiquetaIdioma(idioma);
        EXPECT_TRUE(usar->ends_with(' ') && !usar->starts_with(' '))
            << EtiquetaIdioma(idioma) << ": '" << *usar << "'";
        EXPECT_TRUE(con->starts_with(' ') && con->ends_with(' ') && Palabras(*con) >= 1)
            << EtiquetaIdioma(idioma) << ": '" << *con << "'";
        const auto conversaciones = Carga(kTipos[1], idioma, log);
        ASSERT_TRUE(conversaciones[703]) << EtiquetaIdioma(idioma);
        EXPECT_LT(conversaciones[703]->size(), 35u) << EtiquetaIdioma(idioma) << ": " << *conversaciones[703];
    }
}

}  // namespace
}  // namespace aventura
