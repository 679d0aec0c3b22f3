// build/playtest FILE [--data DIR] [--screen WxH] [--lang CODE] [--seed N] [--random COUNT]
// Plays a file of moves through taps, drags and the back key; exits 0 when every move worked.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "probador.h"

namespace {

int Uso() {
    std::cerr
        << "usage: playtest FILE [--data DIR] [--screen WxH] [--lang CODE] [--seed N] [--random COUNT]\n";
    return 2;
}

// Tries names with a rising counter until create_directory returns true, which it does only for a
// directory it has just made. A folder left by an earlier run with the same process id is
// therefore never reused: after playtest-data-41-0 comes playtest-data-41-1.
std::filesystem::path CarpetaNueva(const std::string& que) {
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0;; ++i) {
        auto p = base / ("playtest-" + que + "-" + std::to_string(::getpid()) + "-" + std::to_string(i));
        if (std::filesystem::create_directory(p)) return p;
    }
}

// Follows the link to the running binary, so the assets beside it are found from any working
// directory. If the link cannot be read, the current directory stands in.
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
            // Each option takes a value, so one at the very end without its value gives the usage
            // text.
            if (i + 1 >= argc) return Uso();
            std::string v = argv[++i];
            if (o == "--data") {
                a.carpetaDatos = v;
                temporal = false;
            } else if (o == "--screen") {
                // 540x960 splits at the x into 540 and 960. stoi throws when a part has no number,
                // and the catch below turns that into the usage text.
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
    // Made only after the options have parsed, so a usage error leaves no folder behind.
    std::filesystem::path datos = temporal ? CarpetaNueva("data") : std::filesystem::path(a.carpetaDatos);
    a.carpetaDatos = datos.string();
    a.recursos = (CarpetaEjecutable() / "assets").string() + "/";

    int rc = 0;
    try {
        const auto movimientos = playtest::LeeArchivo(archivo);
        // The game lives only inside this block, so it is torn down before remove_all deletes the
        // folder it writes to.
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
    // A folder given with --data stays, and a later run can continue from it.
    if (temporal) std::filesystem::remove_all(datos);
    return rc;
}
