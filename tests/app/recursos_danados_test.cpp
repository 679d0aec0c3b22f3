// The game's own files damaged or gone from the resource folder: a picture, a text table, the
// music. Each is told on standard error, naming the file, and a new game still reaches the room
// and draws it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/comic_ayuda.h"
#include "app/juego.h"
#include "core/carpeta_temporal.h"
#include "platform/sdl/host.h"

namespace aventura {
namespace {

namespace fs = std::filesystem;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

enum class Danyo { Falta, Basura, Cortado, Vacio };

struct Caso {
    const char* archivo;  // in the resource folder
    Danyo danyo;
    const char* aviso;  // what standard error must say
};

// The built resource folder again, every file a link to the real one but the damaged file,
// which is left out or written anew.
void Copia(const fs::path& origen, const fs::path& destino, const Caso& c) {
    for (const auto& e : fs::recursive_directory_iterator(origen)) {
        const fs::path rel = fs::relative(e.path(), origen);
        if (e.is_directory()) {
            fs::create_directories(destino / rel);
            continue;
        }
        if (rel != c.archivo) {
            fs::create_symlink(e.path(), destino / rel);
            continue;
        }
        std::ifstream f(e.path(), std::ios::binary);
        std::string s(std::istreambuf_iterator<char>(f), {});
        std::ofstream o;
        switch (c.danyo) {
            case Danyo::Falta:
                continue;
            case Danyo::Basura:
                for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>((i * 131 + 7) & 0xff);
                break;
            case Danyo::Cortado:
                s.resize(s.size() / 3);
                break;
            case Danyo::Vacio:
                s.clear();
                break;
        }
        o.open(destino / rel, std::ios::binary);
        o << s;
    }
}

class RecursoDanyado : public ::testing::TestWithParam<Caso> {};

TEST_P(RecursoDanyado, IsReportedAndANewGameStillReachesTheRoom) {
    const Caso& c = GetParam();
    prueba::CarpetaTemporal recursos, datos;
    Copia(fs::path(AVENTURA_BUILD_DIR) / "assets", recursos.ruta(), c);
    CaptureStderr();
    {
        plat::HostOptions o;
        o.headless = true;
        o.silent = true;
        o.seed = 3;
        o.language = "en";
        o.dataFolder = datos.str();
        o.resourceFolder = recursos.str() + "/";
        auto h = plat::newHost(o);
        ASSERT_TRUE(h);
        Juego j(h->platform());
        h->advance(11000);
        ASSERT_TRUE(j.menu().ExisteMenuPrincipal());
        ASSERT_TRUE(j.menu().BotonNuevaPartida());
        h->tap(j.menu().BotonNuevaPartida()->x, j.menu().BotonNuevaPartida()->y);
        h->advance(1800 + 5100);
        ASSERT_TRUE(j.comic().IsComicAbierto());
        ASSERT_TRUE(prueba::PasaComic(*h, j.comic()));
        h->advance(6000);
        EXPECT_EQ(j.motor().GetNombreEscenarioActual(), "Habitacion");
        EXPECT_TRUE(j.motor().nivelActual().cargado);
        EXPECT_TRUE(h->savePNG((datos.ruta() / "pantalla.png").string()));
        // A tap on the floor still walks him.
        h->tap(640, 650);
        h->advance(3000);
    }
    const std::string err = GetCapturedStderr();
    EXPECT_NE(err.find(c.aviso), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Archivos, RecursoDanyado,
    ::testing::Values(Caso{"1/Escenarios/Habitacion/habitacion.jpg", Danyo::Falta,
                           "missing image 1/Escenarios/Habitacion/habitacion.jpg"},
                      Caso{"1/Escenarios/Habitacion/habitacion.jpg", Danyo::Basura,
                           "missing image 1/Escenarios/Habitacion/habitacion.jpg"},
                      Caso{"Personaje/pIzquierda.png", Danyo::Basura,
                           "missing image Personaje/pIzquierda.png"},
                      Caso{"Textos/EN_textosPJ.tsv", Danyo::Falta, "Textos/EN_textosPJ.tsv"},
                      Caso{"Textos/EN_textosPJ.tsv", Danyo::Basura, "EN_textosPJ.tsv"},
                      Caso{"Textos/dialogos_english.tsv", Danyo::Cortado, "dialogos_english.tsv"},
                      Caso{"Textos/comicEN.tsv", Danyo::Vacio, "comicEN.tsv"},
                      Caso{"menu_ogg.ogg", Danyo::Falta, "missing audio menu_ogg.ogg"},
                      Caso{"comic_musica_ogg.ogg", Danyo::Basura, "missing audio comic_musica_ogg.ogg"}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

}  // namespace
}  // namespace aventura
