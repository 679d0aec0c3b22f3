// Endurance runs of the walkthrough, one line per seed:
//   aguante weave FILE [--seeds A-B] [--odds P] [--write DIR] [--screen WxH] [--lang CODE]
//     plays FILE with detours woven in from each seed (P in a hundred gaps that can take one),
//     to the end; DIR keeps each woven file (a failing one is always kept).
//   aguante random FILE [--seeds A-B] [--every N] [--inputs C] [--screen WxH] [--lang CODE]
//     plays FILE and, every N moves or so, continues a copy of the save and sends it C random
//     taps, drags, back keys and pauses; the game must always come back to taking input.
// Exits 0 when every seed passed.
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "../probador.h"
#include "rafaga.h"
#include "tejido.h"

namespace fs = std::filesystem;
using namespace playtest;

namespace {

struct Opciones {
    std::string modo, archivo, escribe, idioma = "en";
    std::uint32_t desde = 1, hasta = 1;
    int odds = 25, cada = 10, entradas = 200;
    int ancho = 1280, alto = 720;
    std::string recursos;
};

int Uso() {
    std::cerr << "usage: aguante weave|random FILE [--seeds A-B] [--odds P] [--every N] [--inputs C] "
                 "[--write DIR] [--screen WxH] [--lang CODE]\n";
    return 2;
}

fs::path CarpetaNueva(const std::string& que) {
    for (int i = 0;; ++i) {
        auto p = fs::temp_directory_path() /
                 ("aguante-" + que + "-" + std::to_string(::getpid()) + "-" + std::to_string(i));
        if (fs::create_directory(p)) return p;
    }
}

Ajustes AjustesDe(const Opciones& o, std::uint32_t semilla, const fs::path& datos) {
    Ajustes a;
    a.carpetaDatos = datos.string();
    a.ancho = o.ancho;
    a.alto = o.alto;
    a.idioma = o.idioma;
    a.semilla = semilla;
    a.recursos = o.recursos;
    return a;
}

// One seed of woven detours: "" when it reached the end, or the failure.
std::string Teje(const Opciones& o, const std::vector<Movimiento>& recorrido, std::uint32_t semilla,
                 std::string& resumen) {
    const Tejido t = playtest::Teje(recorrido, semilla, o.odds);
    const std::string nombre =
        fs::path(o.archivo).stem().string() + "-woven-" + std::to_string(semilla) + ".moves";
    const fs::path ruta = (o.escribe.empty() ? fs::temp_directory_path() : fs::path(o.escribe)) / nombre;
    const auto lineas = t.Lineas();
    auto guarda = [&] {
        std::ofstream f(ruta);
        for (const auto& l : lineas) f << l << "\n";
    };
    if (!o.escribe.empty()) guarda();
    // Each stretch as moves, numbered by their lines in the woven file.
    std::deque<std::vector<Movimiento>> tramos;
    int linea = 0;
    for (const auto& tr : t.tramos) {
        if (!tr.desvio.empty()) ++linea;
        tramos.emplace_back();
        for (const auto& l : tr.lineas)
            if (auto m = Lee(l, ruta.string(), ++linea)) tramos.back().push_back(*m);
    }
    const fs::path datos = CarpetaNueva("data");
    std::string fallo;
    int cerradas = 0;
    {
        Probador p(AjustesDe(o, semilla, datos));
        for (std::size_t k = 0; k < tramos.size() && fallo.empty(); ++k) {
            auto& movs = tramos[k];
            const auto n = static_cast<std::size_t>(t.tramos[k].tentativas);
            if (n > 0 && n <= movs.size()) {
                const std::vector<Movimiento> intento(movs.begin(), movs.begin() + static_cast<long>(n));
                if (!p.Juega(intento)) {
                    ++cerradas;  // the way was shut: the detour is given up
                    continue;
                }
                movs.erase(movs.begin(), movs.begin() + static_cast<long>(n));
            }
            if (!p.Juega(movs)) fallo = p.Fallo();
        }
        resumen = p.Resumen();
    }
    fs::remove_all(datos);
    std::ostringstream s;
    for (const auto& [tipo, n] : t.desvios) s << (s.tellp() ? ", " : "") << n << " " << tipo;
    resumen += "; detours: " + s.str();
    if (cerradas > 0) resumen += " (" + std::to_string(cerradas) + " found the way shut)";
    if (fallo.empty()) return "";
    guarda();
    return fallo + "\n  woven file: " + ruta.string();
}

// One seed of random bursts along the walkthrough.
std::string Azar(const Opciones& o, const std::vector<Movimiento>& recorrido, std::uint32_t semilla,
                 std::string& resumen) {
    const fs::path datos = CarpetaNueva("data");
    std::string fallo;
    long long entradas = 0;
    int rafagas = 0, reinicios = 0;
    {
        Probador p(AjustesDe(o, semilla, datos));
        std::deque<std::vector<Movimiento>> tramos;  // the moves stay alive while they are reported
        tramos.emplace_back();
        // Each seed starts its count at its own offset, so that seeds burst at different gaps.
        int cuenta = static_cast<int>(semilla % static_cast<std::uint32_t>(o.cada));
        for (std::size_t i = 0; i < recorrido.size() && fallo.empty(); ++i) {
            tramos.back().push_back(recorrido[i]);
            if (++cuenta < o.cada || !HuecoLibre(recorrido, i)) continue;
            cuenta = 0;
            if (!p.Juega(tramos.back())) {
                fallo = p.Fallo();
                break;
            }
            tramos.emplace_back();
            const fs::path copia = CarpetaNueva("burst");
            fs::copy(datos, copia, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            Rafaga r{.carpetaDatos = copia.string(),
                     .recursos = o.recursos,
                     .ancho = o.ancho,
                     .alto = o.alto,
                     .idioma = o.idioma,
                     .semilla = semilla * 7919u + static_cast<std::uint32_t>(i),
                     .entradas = o.entradas};
            const auto res = playtest::Juega(r);
            fs::remove_all(copia);
            entradas += res.entradas;
            reinicios += res.reinicios;
            ++rafagas;
            if (!res.ok) {
                const auto& m = recorrido[i];
                fallo = "random input after " + m.archivo + ":" + std::to_string(m.linea) + ": " + m.texto +
                        " (burst seed " + std::to_string(r.semilla) + "): waited for: " + res.fallo;
            }
        }
        if (fallo.empty() && !p.Juega(tramos.back())) fallo = p.Fallo();
        resumen = p.Resumen();
    }
    fs::remove_all(datos);
    resumen += "; " + std::to_string(rafagas) + " bursts, " + std::to_string(entradas) + " random inputs, " +
               std::to_string(reinicios) + " quits and starts";
    return fallo;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Uso();
    Opciones o;
    o.modo = argv[1];
    o.archivo = argv[2];
    if (o.modo != "weave" && o.modo != "random") return Uso();
    try {
        for (int i = 3; i + 1 < argc || (i < argc && (Uso(), false)); i += 2) {
            const std::string k = argv[i], v = argv[i + 1];
            if (k == "--seeds") {
                const auto guion = v.find('-');
                o.desde = static_cast<std::uint32_t>(std::stoul(v.substr(0, guion)));
                o.hasta = guion == std::string::npos
                              ? o.desde
                              : static_cast<std::uint32_t>(std::stoul(v.substr(guion + 1)));
            } else if (k == "--odds") {
                o.odds = std::stoi(v);
            } else if (k == "--every") {
                o.cada = std::max(1, std::stoi(v));
            } else if (k == "--inputs") {
                o.entradas = std::stoi(v);
            } else if (k == "--write") {
                o.escribe = v;
            } else if (k == "--lang") {
                o.idioma = v;
            } else if (k == "--screen") {
                const auto x = v.find('x');
                o.ancho = std::stoi(v.substr(0, x));
                o.alto = std::stoi(v.substr(x + 1));
            } else {
                return Uso();
            }
        }
    } catch (const std::exception&) {
        return Uso();
    }
    if ((argc - 3) % 2 != 0) return Uso();
    std::error_code ec;
    o.recursos = (fs::read_symlink("/proc/self/exe", ec).parent_path() / "assets").string() + "/";
    if (!o.escribe.empty()) fs::create_directories(o.escribe, ec);

    std::vector<Movimiento> recorrido;
    try {
        recorrido = LeeArchivo(o.archivo);
    } catch (const std::exception& e) {
        std::cout << "FAILED: " << e.what() << "\n";
        return 1;
    }
    int pasan = 0, fallan = 0;
    for (std::uint32_t s = o.desde; s <= o.hasta; ++s) {
        const auto t0 = std::chrono::steady_clock::now();
        std::string resumen;
        const std::string fallo =
            o.modo == "weave" ? Teje(o, recorrido, s, resumen) : Azar(o, recorrido, s, resumen);
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::cout << "seed " << s << ": " << (fallo.empty() ? "ok" : "FAILED") << " in "
                  << static_cast<int>(seg) << " s; " << resumen << "\n";
        if (!fallo.empty()) std::cout << "  " << fallo << "\n";
        std::cout.flush();
        (fallo.empty() ? pasan : fallan)++;
    }
    std::cout << pasan << " passed, " << fallan << " failed\n";
    return fallan == 0 ? 0 : 1;
}
