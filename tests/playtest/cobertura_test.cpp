// Plays the walkthrough and the detours file and checks that, between them, they meet every
// puzzle script and every conversation that a player can reach, and that every picture the game
// can ask for is drawn: each one it put on screen on the way and each one its data names (scenes,
// their people and items, portraits). The file must be there and decode, a sheet must hold
// every frame its sprites cut from it, and nothing of a person may touch the edge of a frame.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "catalogue/niveles.h"
#include "dialogue/plantilla_dialogos.h"
#include "probador.h"
#include "world/inventario.h"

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

// What the data names besides what the walk put on screen: every scene's background, layers,
// lights, objects, items and people, and every portrait.
void LeeDatos(Jugado& j) {
    const std::string escenarios(aventura::Constantes::ESCENARIOS);
    const std::string personaje(aventura::Constantes::PERSONAJE);
    aventura::CtxCatalogo ctx{.texto = [](int) { return std::string{}; },
                              .evento = [](aventura::IDs, bool porDefecto) { return porDefecto; },
                              .extAudio = "_ogg.ogg"};
    for (const auto& nombre : aventura::NombresEscenarios()) {
        const aventura::Nivel n = aventura::NuevoNivel(nombre, ctx);
        if (!n.imagen.empty()) j.imagenes.insert(escenarios + n.imagen);
        for (const auto& c : n.paralax.value_or(std::vector<aventura::CapaParalax>{}))
            j.imagenes.insert(escenarios + c.nombre);
        for (const auto& t : n.transparencias) j.imagenes.insert(escenarios + t.archivo);
        for (const auto& e : n.infoEfectos) j.imagenes.insert(escenarios + e.imagen);
        for (const auto& o : n.objetos.value_or(std::vector<aventura::ObjetoEscenarioCat>{})) {
            for (const auto* img : {&o.nombreImg, &o.nombrePulsado})
                if (*img) j.imagenes.insert(escenarios + **img);
            if (o.nombreObjInv) j.imagenes.insert(aventura::InventarioPanel::RutaImagen(*o.nombreObjInv));
            if (o.ImgAnim) {
                Hoja& h = j.hojas[escenarios + *o.ImgAnim];
                h.ancho = o.anchoFrame;
                h.alto = o.altoFrame;
                h.cuadros = std::max(h.cuadros, o.numFramesTotal);
            }
        }
        for (const auto& p : n.infoOtroPersonaje) {
            Hoja& h = j.hojas[personaje + p.imagen];
            h.ancho = p.anchoFrame;
            h.alto = p.altoFrame;
            h.cuadros = std::max(h.cuadros, p.numFramesTotal);
        }
    }
    for (int i = 1; i < aventura::NUM_NPC; ++i)
        j.imagenes.insert(aventura::RutaAvatar(static_cast<aventura::NPC>(i)));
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

// How many frames a row of the sheet holds: frames run left to right, then in rows, and frame i
// starts at floor(i * width).
int CuadrosPorFila(int anchoArchivo, const Hoja& hoja) {
    return static_cast<int>(std::floor(static_cast<float>(anchoArchivo) / hoja.ancho + 1e-3f));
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
    const int porFila = CuadrosPorFila(w, *hoja);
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

// The frames of a person's sheet that something touches the edge of, as "3, 7", or "" when every
// frame keeps inside: a limb or a prop that reaches the edge is cut off in the game.
std::string CuadrosQueTocanElBorde(const std::string& ruta, const Hoja& hoja) {
    const fs::path archivo = fs::path(AVENTURA_BUILD_DIR) / "assets" / ruta;
    SDL_Surface* leida = IMG_Load(archivo.c_str());
    if (!leida) return "does not decode";
    SDL_Surface* s = SDL_ConvertSurfaceFormat(leida, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(leida);
    if (!s) return "does not convert";
    const auto alfa = [s](int x, int y) {
        return static_cast<const Uint8*>(s->pixels)[static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4 + 3];
    };
    const int porFila = std::max(1, CuadrosPorFila(s->w, hoja));
    std::ostringstream tocan;
    for (int i = 0; i < hoja.cuadros; ++i) {
        // Cut as the game cuts them.
        const int filaEntera = i / porFila;  // whole rows above this frame
        const auto columna = static_cast<float>(i % porFila), fila = static_cast<float>(filaEntera);
        const int x0 = static_cast<int>(std::floor(columna * hoja.ancho));
        const int x1 = std::min(s->w, static_cast<int>(std::floor((columna + 1) * hoja.ancho))) - 1;
        const int y0 = static_cast<int>(std::floor(fila * hoja.alto));
        const int y1 = std::min(s->h, static_cast<int>(std::floor((fila + 1) * hoja.alto))) - 1;
        bool toca = false;
        for (int x = x0; x <= x1 && !toca; ++x) toca = alfa(x, y0) > 8 || alfa(x, y1) > 8;
        for (int y = y0; y <= y1 && !toca; ++y) toca = alfa(x0, y) > 8 || alfa(x1, y) > 8;
        if (toca) tocan << (tocan.tellp() > 0 ? ", " : "") << i + 1;
    }
    SDL_FreeSurface(s);
    return tocan.str();
}

TEST(Cobertura, LosDosArchivosJuntosAlcanzanCadaGuionYConversacion) {
    const Jugado& total = Partidas();
    EXPECT_EQ(Discrepancias(kUltimoGuion, total.guiones, kGuionesInalcanzables), "") << "puzzle scripts";
    EXPECT_EQ(Discrepancias(kUltimaConversacion, total.conversaciones, kConversacionesInalcanzables), "")
        << "conversations";
}

TEST(Cobertura, CadaImagenQueElJuegoPuedePedirEstaDibujada) {
    Jugado total = Partidas();
    LeeDatos(total);
    std::set<std::string> rutas = total.imagenes;
    for (const auto& [ruta, hoja] : total.hojas) rutas.insert(ruta);
    ASSERT_GT(rutas.size(), 400u) << "the walk and the data named too few pictures to be the whole game";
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

// Every person's sheet that the data or the walk names, the hero's and the others', keeps each of
// its frames clear of the frame's edges.
TEST(Cobertura, NadieSeSaleDeSusCuadros) {
    Jugado total = Partidas();
    LeeDatos(total);
    const std::string personaje(aventura::Constantes::PERSONAJE);
    std::ostringstream fallos;
    int hojas = 0, malas = 0;
    for (const auto& [ruta, hoja] : total.hojas) {
        if (!ruta.starts_with(personaje) || hoja.ancho <= 0 || hoja.alto <= 0 || hoja.cuadros < 1) continue;
        ++hojas;
        const std::string tocan = CuadrosQueTocanElBorde(ruta, hoja);
        if (!tocan.empty()) {
            fallos << "  " << ruta << " (" << hoja.ancho << "x" << hoja.alto << "): " << tocan << "\n";
            ++malas;
        }
    }
    EXPECT_GT(hojas, 40) << "the data and the walk named too few people's sheets";
    EXPECT_EQ(malas, 0) << malas << " of " << hojas << " sheets touch a frame's edge in frames:\n"
                        << fallos.str();
}

}  // namespace
