// build/playtest FILE [--data DIR] [--screen WxH] [--lang CODE] [--seed N] [--random COUNT]
// Plays a file of moves through taps, drags and the back key; exits 0 when every move worked.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "core/textos.h"
#include "dialogue/plantilla_dialogos.h"
#include "probador.h"
#include "screens/comics/comics.h"

namespace {

int Uso() {
    std::cerr
        << "usage: playtest FILE [--data DIR] [--screen WxH] [--lang CODE] [--seed N] [--random COUNT]\n";
    return 2;
}

std::filesystem::path CarpetaNueva(const std::string& que) {
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0;; ++i) {
        auto p = base / ("playtest-" + que + "-" + std::to_string(::getpid()) + "-" + std::to_string(i));
        if (std::filesystem::create_directory(p)) return p;
    }
}

// The game's resource folder as the playtester sees it: the built one, linked entry by entry,
// with numbered stand-ins for any English text table not written yet. A question that has no
// text is left out of its list, so without them no conversation could be played; the stand-ins
// say nothing but their number, and real tables take their place as soon as they exist.
void PreparaRecursos(const std::filesystem::path& origen, const std::filesystem::path& destino) {
    namespace fs = std::filesystem;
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

std::filesystem::path CarpetaEjecutable() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(".") : exe.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Uso();
    std::string archivo = argv[1];
    playtest::Ajustes a;
    int azar = 0;
    bool temporal = true;
    try {
        for (int i = 2; i < argc; ++i) {
            std::string o = argv[i];
            if (i + 1 >= argc) return Uso();
            std::string v = argv[++i];
            if (o == "--data") {
                a.carpetaDatos = v;
                temporal = false;
            } else if (o == "--screen") {
                auto x = v.find('x');
                if (x == std::string::npos) return Uso();
                a.ancho = std::stoi(v.substr(0, x));
                a.alto = std::stoi(v.substr(x + 1));
            } else if (o == "--lang") {
                a.idioma = v;
            } else if (o == "--seed") {
                a.semilla = static_cast<std::uint32_t>(std::stoul(v));
            } else if (o == "--random") {
                azar = std::stoi(v);
            } else {
                return Uso();
            }
        }
    } catch (const std::exception&) {
        return Uso();
    }
    std::filesystem::path datos = temporal ? CarpetaNueva("data") : std::filesystem::path(a.carpetaDatos);
    a.carpetaDatos = datos.string();
    const auto recursos = CarpetaNueva("assets");
    PreparaRecursos(CarpetaEjecutable() / "assets", recursos);
    a.recursos = recursos.string() + "/";

    int rc = 0;
    try {
        const auto movimientos = playtest::LeeArchivo(archivo);
        playtest::Probador p(a);
        if (!p.Juega(movimientos) || (azar > 0 && !p.Azar(azar))) {
            std::cout << "FAILED: " << p.Fallo() << "\n";
            rc = 1;
        } else {
            std::cout << p.Resumen() << "\n";
        }
    } catch (const std::exception& e) {
        std::cout << "FAILED: " << archivo << ": " << e.what() << "\n";
        rc = 1;
    }
    if (temporal) std::filesystem::remove_all(datos);
    std::filesystem::remove_all(recursos);
    return rc;
}
