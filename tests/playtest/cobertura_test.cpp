// Plays the walkthrough and the detours file and checks that, between them, they meet every
// puzzle script and every conversation that a player can reach.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/textos.h"
#include "dialogue/plantilla_dialogos.h"
#include "probador.h"
#include "screens/comics/comics.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUltimoGuion = 152;
constexpr int kUltimaConversacion = 204;

// The scripts that no player meets, each with the reason.
const std::map<int, const char*> kGuionesInalcanzables = {
    {21, "nothing launches it"},
    {135, "nothing launches it; script 136 is stored by the escape conversation itself"},
};

// The conversations that no player meets, each with the reason.
const std::map<int, const char*> kConversacionesInalcanzables = {
    {21, "built for the hero alone, nothing starts it"},
    {34, "a talk with the boss that nothing starts"},
    {35, "a talk with the boss that nothing starts"},
    {131, "a ticket seller's talk that nothing starts"},
    {191, "built, but nothing starts it"},
    {204, "built, but nothing starts it"},
};

fs::path CarpetaNueva(const std::string& que) {
    for (int i = 0;; ++i) {
        auto p = fs::temp_directory_path() /
                 ("cobertura-" + que + "-" + std::to_string(::getpid()) + "-" + std::to_string(i));
        if (fs::create_directory(p)) return p;
    }
}

// The built resource folder, with numbered stand-ins for any English table not written yet, as
// the playtester's own front end lays it out: a question without text is left out of its list.
void PreparaRecursos(const fs::path& origen, const fs::path& destino) {
    std::error_code ec;
    if (fs::is_directory(origen, ec))
        for (const auto& e : fs::directory_iterator(origen))
            if (e.path().filename() != "Textos")
                fs::create_directory_symlink(e.path(), destino / e.path().filename());
    const auto textos = destino / "Textos";
    fs::create_directory(textos);
    if (fs::is_directory(origen / "Textos", ec))
        for (const auto& e : fs::directory_iterator(origen / "Textos"))
            fs::create_symlink(e.path(), textos / e.path().filename());
    const std::pair<const char*, int> tablas[] = {
        {"EN_textosPJ.tsv", aventura::NUM_TEXTOS_PJ},
        {"dialogos_english.tsv", aventura::NUM_TEXTOS_DIALOGO},
        {"comicEN.tsv", aventura::comics::NUM_TEXTOS_COMIC},
    };
    for (const auto& [nombre, cuantos] : tablas) {
        if (fs::exists(textos / nombre)) continue;
        std::ofstream f(textos / nombre);
        for (int i = 1; i <= cuantos; ++i) f << i << "\t[" << i << "]\n";
    }
}

struct Jugado {
    std::set<int> guiones, conversaciones;
};

// Plays one file of moves on a fresh save, at 1280x720.
void Juega(const std::string& archivo, Jugado& total) {
    const auto datos = CarpetaNueva("datos");
    const auto recursos = CarpetaNueva("recursos");
    PreparaRecursos(fs::path(AVENTURA_BUILD_DIR) / "assets", recursos);
    {
        playtest::Ajustes a;
        a.carpetaDatos = datos.string();
        a.recursos = recursos.string() + "/";
        playtest::Probador p(a);
        const bool bien =
            p.Juega(playtest::LeeArchivo(std::string(AVENTURA_SOURCE_DIR) + "/tests/playtest/" + archivo));
        EXPECT_TRUE(bien) << p.Fallo();
        total.guiones.insert(p.Guiones().begin(), p.Guiones().end());
        total.conversaciones.insert(p.Conversaciones().begin(), p.Conversaciones().end());
    }
    fs::remove_all(datos);
    fs::remove_all(recursos);
}

// Every number from 1 to the last must be met unless the table says why not; one that the table
// calls out of reach and that was met all the same means the table is wrong.
std::string Discrepancias(int ultimo, const std::set<int>& vistos,
                          const std::map<int, const char*>& inalcanzables) {
    std::ostringstream faltan, sobran;
    for (int n = 1; n <= ultimo; ++n) {
        const bool visto = vistos.contains(n);
        const bool excusado = inalcanzables.contains(n);
        if (!visto && !excusado) faltan << " " << n;
        if (visto && excusado) sobran << " " << n;
    }
    std::string r;
    if (!faltan.str().empty()) r += "never met:" + faltan.str() + "\n";
    if (!sobran.str().empty()) r += "met, though listed out of reach:" + sobran.str() + "\n";
    return r;
}

TEST(Cobertura, LosDosArchivosJuntosAlcanzanCadaGuionYConversacion) {
    Jugado total;
    Juega("story.moves", total);
    Juega("detours.moves", total);
    EXPECT_EQ(Discrepancias(kUltimoGuion, total.guiones, kGuionesInalcanzables), "") << "puzzle scripts";
    EXPECT_EQ(Discrepancias(kUltimaConversacion, total.conversaciones, kConversacionesInalcanzables), "")
        << "conversations";
}

}  // namespace
