// Plays the walkthrough and the detours file and checks that, between them, they meet every
// puzzle script and every conversation that a player can reach.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "probador.h"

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

struct Jugado {
    std::set<int> guiones, conversaciones;
};

// Plays one file of moves on a fresh save, at 1280x720.
void Juega(const std::string& archivo, Jugado& total) {
    const auto datos = CarpetaNueva("datos");
    {
        playtest::Ajustes a;
        a.carpetaDatos = datos.string();
        a.recursos = (fs::path(AVENTURA_BUILD_DIR) / "assets").string() + "/";
        playtest::Probador p(a);
        const bool bien =
            p.Juega(playtest::LeeArchivo(std::string(AVENTURA_SOURCE_DIR) + "/tests/playtest/" + archivo));
        EXPECT_TRUE(bien) << p.Fallo();
        total.guiones.insert(p.Guiones().begin(), p.Guiones().end());
        total.conversaciones.insert(p.Conversaciones().begin(), p.Conversaciones().end());
    }
    fs::remove_all(datos);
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
