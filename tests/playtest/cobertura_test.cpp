// Plays the walkthrough and the detours file and checks that, between them, they meet every
// puzzle script and every conversation that a player can reach, and that every picture the game
// put on screen on the way is drawn: the file is there, it decodes, and a sheet holds its frames.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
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

// What a sheet must hold: its frame size and how many frames the game cuts from it.
struct Hoja {
    float ancho = 0, alto = 0;
    int cuadros = 0;
};

struct Jugado {
    std::set<int> guiones, conversaciones;
    std::set<std::string> imagenes;     // files drawn whole
    std::map<std::string, Hoja> hojas;  // sheets, with the most frames any sprite asked of them
};

// Every picture on the display list, shown or hidden: a hidden one is one the game may show.
void Recoge(const plat::Node& n, Jugado& j) {
    if (const auto* img = dynamic_cast<const plat::Image*>(&n)) {
        if (!img->path.empty()) j.imagenes.insert(img->path);
    } else if (const auto* spr = dynamic_cast<const plat::Sprite*>(&n)) {
        if (!spr->sheet.path.empty()) {
            Hoja& h = j.hojas[spr->sheet.path];
            h.ancho = spr->sheet.frameWidth;
            h.alto = spr->sheet.frameHeight;
            h.cuadros = std::max(h.cuadros, spr->sheet.numFrames);
        }
    } else if (const auto* g = dynamic_cast<const plat::Group*>(&n)) {
        for (const auto& c : g->children()) Recoge(*c, j);
    }
}

// Plays one file of moves on a fresh save, at 1280x720.
void Juega(const std::string& archivo, Jugado& total) {
    const auto datos = CarpetaNueva("datos");
    {
        playtest::Ajustes a;
        a.carpetaDatos = datos.string();
        a.recursos = (fs::path(AVENTURA_BUILD_DIR) / "assets").string() + "/";
        playtest::Probador p(a);
        int paso = 0;
        p.AlAvanzar([&] {
            if (++paso % 4 == 0) Recoge(p.plataforma().stage.root(), total);
        });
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

// Both files, played once for all the checks below.
const Jugado& Partidas() {
    static const Jugado total = [] {
        Jugado t;
        Juega("story.moves", t);
        Juega("detours.moves", t);
        return t;
    }();
    return total;
}

// What is wrong with one picture file, or "" when it is sound.
std::string Defecto(const std::string& ruta, const Hoja* hoja) {
    const fs::path archivo = fs::path(AVENTURA_BUILD_DIR) / "assets" / ruta;
    if (!fs::exists(archivo)) return "missing";
    SDL_Surface* s = IMG_Load(archivo.c_str());
    if (!s) return "does not decode";
    const int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!hoja || hoja->cuadros <= 1 || hoja->ancho <= 0 || hoja->alto <= 0) return "";
    // Frames run left to right, then in rows; frame i starts at floor(i * width).
    const int porFila = static_cast<int>(std::floor(static_cast<float>(w) / hoja->ancho + 1e-3f));
    if (porFila < 1) return "narrower than one frame";
    const int filas = (hoja->cuadros + porFila - 1) / porFila;
    if (static_cast<float>(h) + 0.5f < static_cast<float>(filas) * hoja->alto) {
        std::ostringstream o;
        o << w << "x" << h << " holds " << porFila * static_cast<int>(h / hoja->alto) << " of its "
          << hoja->cuadros << " frames";
        return o.str();
    }
    return "";
}

TEST(Cobertura, LosDosArchivosJuntosAlcanzanCadaGuionYConversacion) {
    const Jugado& total = Partidas();
    EXPECT_EQ(Discrepancias(kUltimoGuion, total.guiones, kGuionesInalcanzables), "") << "puzzle scripts";
    EXPECT_EQ(Discrepancias(kUltimaConversacion, total.conversaciones, kConversacionesInalcanzables), "")
        << "conversations";
}

// Off while pictures are still being drawn: run it with --gtest_also_run_disabled_tests.
TEST(Cobertura, DISABLED_CadaImagenQueSalioEnPantallaEstaDibujada) {
    const Jugado& total = Partidas();
    std::set<std::string> rutas = total.imagenes;
    for (const auto& [ruta, hoja] : total.hojas) rutas.insert(ruta);
    ASSERT_GT(rutas.size(), 100u) << "the walk met too few pictures to be a real play";
    std::ostringstream faltas;
    int malas = 0;
    for (const auto& ruta : rutas) {
        const auto it = total.hojas.find(ruta);
        const std::string d = Defecto(ruta, it == total.hojas.end() ? nullptr : &it->second);
        if (!d.empty()) {
            faltas << "  " << ruta << ": " << d << "\n";
            ++malas;
        }
    }
    EXPECT_EQ(malas, 0) << malas << " of " << rutas.size() << " pictures:\n" << faltas.str();
}

}  // namespace
