// build/benchmark [--screen WxH] [--frames N] [--still SCENE] [--only start|walk|scenes|still]
// The game's speed and memory, with the pictures and music of the resource folder beside this
// program, on the software renderer. Prints each figure beside its target; a figure that rests on
// pictures not drawn yet (shown as labelled boxes) is marked provisional and says how many exist.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/juego.h"
#include "catalogue/niveles.h"
#include "platform/sdl/host.h"
#include "playtest/movimientos.h"
#include "playtest/probador.h"

namespace {

using Reloj = std::chrono::steady_clock;
const Reloj::time_point kInicio = Reloj::now();  // as early as the program can note it

double MsDesde(Reloj::time_point t) {
    return std::chrono::duration<double, std::milli>(Reloj::now() - t).count();
}

double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// A figure of /proc/self/status in MB (VmRSS now, VmHWM the highest so far).
double MemoriaMB(const char* campo) {
    std::ifstream f("/proc/self/status");
    std::string linea;
    const std::string clave = std::string(campo) + ":";
    while (std::getline(f, linea)) {
        if (linea.rfind(clave, 0) == 0) return std::atof(linea.c_str() + clave.size()) / 1024.0;
    }
    return -1;
}

double Percentil(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

std::filesystem::path CarpetaEjecutable() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(".") : exe.parent_path();
}

struct Ajustes {
    int ancho = 1280, alto = 720;
    int cuadros = 300;  // frames drawn in each scene
    // Nothing the player can see moves there in a new game: no sprite, light or rope. (The first
    // metro station no longer qualifies: its clerk turns her head every second or so.)
    std::string quieta = "EntradaBar";
    std::string solo;  // one part only: start, walk, scenes or still
    std::string recursos, fuentes;
};

// One line of the results table.
struct Resultado {
    std::string que, medido, objetivo;
    bool cumple = false;
    std::string nota;
};
std::vector<Resultado> resultados;

void Anota(std::string que, std::string medido, std::string objetivo, bool cumple, std::string nota = {}) {
    std::printf("  %-44s %s\n", que.c_str(), medido.c_str());
    std::fflush(stdout);
    resultados.push_back({std::move(que), std::move(medido), std::move(objetivo), cumple, std::move(nota)});
}

std::string Cifra(const char* formato, double v) {
    char b[64];
    std::snprintf(b, sizeof b, formato, v);
    return b;
}

class CarpetaDatos {
  public:
    explicit CarpetaDatos(const std::string& que) {
        auto base = std::filesystem::temp_directory_path();
        for (int i = 0;; ++i) {
            ruta_ = base / ("benchmark-" + que + "-" + std::to_string(::getpid()) + "-" + std::to_string(i));
            if (std::filesystem::create_directory(ruta_)) break;
        }
    }
    ~CarpetaDatos() {
        std::error_code ec;
        std::filesystem::remove_all(ruta_, ec);
    }
    std::string str() const { return ruta_.string(); }

  private:
    std::filesystem::path ruta_;
};

plat::HostOptions Opciones(const Ajustes& a, const CarpetaDatos& datos) {
    plat::HostOptions o;
    o.width = a.ancho;
    o.height = a.alto;
    o.headless = true;
    o.silent = true;
    o.seed = 7;
    o.language = "en";
    o.dataFolder = datos.str();
    o.resourceFolder = a.recursos;
    return o;
}

// The logo, the menu fading in and its buttons flying in.
constexpr double kMenuListoMs = 7000 + 1000 + 1000 + 1375;

// Every picture the display list would draw now: images and sprite sheets under visible groups.
void Imagenes(const plat::Node& n, std::set<std::string>& out) {
    if (n.removed() || !n.visible) return;
    if (auto* i = dynamic_cast<const plat::Image*>(&n)) out.insert(i->path);
    if (auto* s = dynamic_cast<const plat::Sprite*>(&n)) out.insert(s->sheet.path);
    if (auto* g = dynamic_cast<const plat::Group*>(&n)) {
        for (const auto& c : g->children()) Imagenes(*c, out);
    }
}

// --- Start to the first frame ----------------------------------------------------------------

void ArranqueHastaPrimerCuadro(const Ajustes& a) {
    std::printf("Start-up\n");
    CarpetaDatos datos("arranque");
    auto host = plat::newHost(Opciones(a, datos));
    if (!host) std::exit(1);
    aventura::Juego juego(host->platform());
    host->advance(plat::kFrameMs);
    host->draw(true);
    const double ms = MsDesde(kInicio);
    Anota("start to first frame", Cifra("%.1f ms", ms), "< 250 ms", ms < 250);
}

// --- Every scene: its build, then frames with the player walking -----------------------------

struct Escena {
    std::string nombre;
    double construccionMs = 0, decodificacionMs = 0;
    int imagenes = 0, existentes = 0;
    std::vector<double> cuadrosMs;
};

// Decodes each file as the renderer would, with nothing else around it.
double DecodificacionPura(const std::string& recursos, const std::set<std::string>& imagenes,
                          int& existentes) {
    existentes = 0;
    double ms = 0;
    for (const auto& rel : imagenes) {
        const std::string ruta = !rel.empty() && rel.front() == '/' ? rel : recursos + rel;
        if (!std::filesystem::exists(ruta)) continue;
        const auto t = Reloj::now();
        SDL_Surface* s = IMG_Load(ruta.c_str());
        ms += MsDesde(t);
        if (s) {
            ++existentes;
            SDL_FreeSurface(s);
        }
    }
    return ms;
}

std::vector<Escena> RecorreEscenas(const Ajustes& a, plat::Host& host, aventura::Juego& juego) {
    std::vector<Escena> out;
    for (const auto& nombre : aventura::NombresEscenarios()) {
        Escena e;
        e.nombre = nombre;
        // The build: the scene change as the game makes it, up to its first frame on the screen,
        // pictures decoded on the way.
        const auto t = Reloj::now();
        juego.motor().CambiarNivel(nombre);
        host.advance(plat::kFrameMs);
        host.draw(true);
        e.construccionMs = MsDesde(t);
        std::set<std::string> imagenes;
        Imagenes(host.platform().stage.root(), imagenes);
        e.imagenes = static_cast<int>(imagenes.size());
        e.decodificacionMs = DecodificacionPura(a.recursos, imagenes, e.existentes);

        // Frames: the player crosses the scene from one end of the walk grid to the other and
        // back, each frame updated and drawn whole.
        const auto& nodos = juego.camara().nodosActual();
        for (int i = 0; i < a.cuadros; ++i) {
            if (i % 100 == 5 && !nodos.empty() && !nodos.back().empty()) {
                const auto& fila = nodos[nodos.size() / 2];
                const auto& destino = (i / 100) % 2 == 0 ? fila.back() : fila.front();
                juego.motor().Tocar(destino.x, destino.y, false, false);
            }
            const auto c = Reloj::now();
            host.advance(plat::kFrameMs);
            host.draw(true);
            e.cuadrosMs.push_back(MsDesde(c));
        }
        out.push_back(std::move(e));
    }
    return out;
}

void Escenas(const Ajustes& a) {
    std::printf("Scenes at %dx%d, %d frames each (two sweeps through all of them)\n", a.ancho, a.alto,
                a.cuadros);
    CarpetaDatos datos("escenas");
    auto host = plat::newHost(Opciones(a, datos));
    if (!host) std::exit(1);
    aventura::Juego juego(host->platform());
    host->advance(kMenuListoMs);
    juego.menu().PreDestroy(nullptr, false, false);

    const auto primera = RecorreEscenas(a, *host, juego);
    const double rss1 = MemoriaMB("VmRSS");
    const auto segunda = RecorreEscenas(a, *host, juego);
    const double rss2 = MemoriaMB("VmRSS");

    std::printf("  %-22s %8s %8s %8s %9s %9s %7s\n", "scene", "p50 ms", "p99 ms", "max ms", "build ms",
                "decode ms", "pics");
    const Escena* peor = nullptr;
    double peorP99 = 0, peorRazon = 0;
    const Escena* peorConstruccion = nullptr;
    int imagenes = 0, existentes = 0;
    for (std::size_t i = 0; i < segunda.size(); ++i) {
        // The second sweep's frames (the first also meets each picture for the first time) and
        // the first sweep's builds (the second may find pictures still held).
        Escena e = segunda[i];
        e.construccionMs = primera[i].construccionMs;
        e.decodificacionMs = primera[i].decodificacionMs;
        const double p99 = Percentil(e.cuadrosMs, 99);
        std::printf("  %-22s %8.2f %8.2f %8.2f %9.2f %9.2f %3d/%-3d\n", e.nombre.c_str(),
                    Percentil(e.cuadrosMs, 50), p99, Percentil(e.cuadrosMs, 100), e.construccionMs,
                    e.decodificacionMs, e.existentes, e.imagenes);
        imagenes += e.imagenes;
        existentes += e.existentes;
        if (!peor || p99 > peorP99) peor = &segunda[i], peorP99 = p99;
        const double razon = e.construccionMs / std::max(e.decodificacionMs, 1e-3);
        if (!peorConstruccion || razon > peorRazon) peorConstruccion = &primera[i], peorRazon = razon;
    }
    const std::string faltan = existentes < imagenes ? "provisional: " + std::to_string(existentes) + " of " +
                                                           std::to_string(imagenes) + " pictures exist"
                                                     : "";
    Anota("frame p99, heaviest scene (" + peor->nombre + ")", Cifra("%.2f ms", peorP99), "< 11 ms",
          peorP99 < 11, faltan);
    Anota("scene build / bare decode, worst (" + peorConstruccion->nombre + ")",
          Cifra("%.2f", peorRazon) + Cifra(" (%.1f ms", peorConstruccion->construccionMs) +
              Cifra(" vs %.1f ms)", peorConstruccion->decodificacionMs),
          "<= 1.3", peorRazon <= 1.3, faltan);
    Anota("resident after drawing every scene, 1st / 2nd", Cifra("%.1f MB", rss1) + Cifra(" / %.1f MB", rss2),
          "< 120 MB, 2nd no higher", std::max(rss1, rss2) < 120 && rss2 <= rss1 + 1, faltan);
}

// --- A still screen, in a real window loop -----------------------------------------------------

void PantallaQuieta(const Ajustes& a) {
    std::printf("A still screen (%s) in the window loop, music playing\n", a.quieta.c_str());
    // A display when there is one (xvfb-run gives one); else SDL's offscreen windows, whose
    // event wait polls, so that their idle figures run a little high. Drawn by the software
    // renderer either way.
    const char* pantalla = std::getenv("DISPLAY");
    if (!pantalla || !*pantalla) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The game's own choice on a machine with no graphics processor, here even where there is one.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    CarpetaDatos datos("quieta");
    plat::HostOptions o = Opciones(a, datos);
    o.headless = false;
    o.silent = false;
    o.loopbackAudio = true;  // the mixing happens here, frame by frame, as a sound card's would
    auto host = plat::newHost(o);
    if (!host) {
        Anota("still screen", "no offscreen window", "", false);
        return;
    }
    aventura::Juego juego(host->platform());
    // Past the logo and the menu, into the scene, as a continued game goes.
    host->platform().timers.after(kMenuListoMs, [&] {
        juego.menu().PreDestroy(nullptr, false, false);
        juego.motor().CambiarNivel(a.quieta);
    });

    // Loudness of what is mixed, taken on the game's own thread at every frame.
    std::atomic<double> energia{0};
    std::atomic<long> muestras{0};
    host->platform().stage.addFrameListener([&](double) {
        for (float s : host->takeMixedAudio()) {
            energia.store(energia.load() + static_cast<double>(s) * s);
            ++muestras;
        }
    });

    struct Tramo {
        double cpuMs = 0, paredMs = 0;
        long cuadros = 0;
        double rms = 0;
    };
    auto mide = [&](double ms) {
        energia = 0;
        muestras = 0;
        const long c0 = host->framesDrawn();
        const double cpu0 = CpuMs();
        const auto t = Reloj::now();
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
        Tramo r{CpuMs() - cpu0, MsDesde(t), host->framesDrawn() - c0, 0};
        r.rms = muestras > 0 ? std::sqrt(energia / static_cast<double>(muestras)) : 0;
        return r;
    };
    auto ventana = [](Uint8 que) {
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = que;
        SDL_PushEvent(&ev);
    };
    Tramo quieta, minimizada;
    std::thread mando([&] {
        // The logo, the menu, then the scene comes in and settles.
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kMenuListoMs + 4000));
        quieta = mide(5000);
        ventana(SDL_WINDOWEVENT_MINIMIZED);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        minimizada = mide(3000);
        ventana(SDL_WINDOWEVENT_RESTORED);
        SDL_Event fin{};
        fin.type = SDL_QUIT;
        SDL_PushEvent(&fin);
    });
    host->run();
    mando.join();
    juego.Termina();

    std::printf(
        "  resident with the window open: %.1f MB, of which %.1f MB the program's own memory "
        "and the rest mapped libraries\n",
        MemoriaMB("VmRSS"), MemoriaMB("RssAnon"));
    const double pct = 100 * quieta.cpuMs / quieta.paredMs;
    Anota("still screen: frames drawn in 5 s", std::to_string(quieta.cuadros), "0", quieta.cuadros == 0);
    Anota("still screen: CPU, music playing",
          Cifra("%.2f %% of a core", pct) + Cifra(" (music rms %.4f)", quieta.rms), "< 2 %, with music",
          pct < 2 && quieta.rms > 1e-4);
    const double pctMin = 100 * minimizada.cpuMs / minimizada.paredMs;
    Anota("minimised: CPU, frames drawn in 3 s",
          Cifra("%.2f %% of a core", pctMin) + ", " + std::to_string(minimizada.cuadros) + " frames", "none",
          minimizada.cuadros == 0 && pctMin < 0.5);
}

// --- The walkthrough, not drawn, twice on one save ----------------------------------------------

void Recorrido(const Ajustes& a) {
    std::printf("The walkthrough, not drawn, played twice on one save\n");
    const auto movimientos = playtest::LeeArchivo(a.fuentes + "/tests/playtest/story.moves");
    CarpetaDatos datos("recorrido");
    double ms[2] = {0, 0}, cpu[2] = {0, 0}, rss[2] = {0, 0};
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        playtest::Ajustes pa;
        pa.carpetaDatos = datos.str();
        pa.ancho = a.ancho;
        pa.alto = a.alto;
        pa.recursos = a.recursos;
        const auto t = Reloj::now();
        const double cpu0 = CpuMs();
        {
            playtest::Probador p(pa);
            if (!p.Juega(movimientos)) {
                Anota("walkthrough", "FAILED: " + p.Fallo(), "", false);
                return;
            }
        }
        ms[vuelta] = MsDesde(t);
        cpu[vuelta] = CpuMs() - cpu0;
        rss[vuelta] = MemoriaMB("VmRSS");
    }
    // The time on the clock counts the save's waits for the disk; the processor time does not.
    Anota("whole walkthrough, not drawn",
          Cifra("%.2f s", ms[0] / 1000) + Cifra(" (CPU %.2f s;", cpu[0] / 1000) +
              Cifra(" 2nd %.2f s)", ms[1] / 1000),
          "< 5 s", ms[0] < 5000);
    Anota("resident after walkthrough, 1st / 2nd", Cifra("%.1f MB", rss[0]) + Cifra(" / %.1f MB", rss[1]),
          "< 120 MB, 2nd no higher", std::max(rss[0], rss[1]) < 120 && rss[1] <= rss[0] + 1);
}

int Uso() {
    std::fprintf(
        stderr,
        "usage: benchmark [--screen WxH] [--frames N] [--still SCENE] [--only start|walk|scenes|still]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Ajustes a;
    for (int i = 1; i < argc; ++i) {
        const std::string o = argv[i];
        if (i + 1 >= argc) return Uso();
        const std::string v = argv[++i];
        if (o == "--screen" && std::sscanf(v.c_str(), "%dx%d", &a.ancho, &a.alto) == 2) continue;
        if (o == "--frames" && (a.cuadros = std::atoi(v.c_str())) > 0) continue;
        if (o == "--still") {
            a.quieta = v;
            continue;
        }
        if (o == "--only") {
            a.solo = v;
            continue;
        }
        return Uso();
    }
    a.recursos = (CarpetaEjecutable() / "assets").string() + "/";
    a.fuentes = AVENTURA_SOURCE_DIR;

    auto parte = [&](const char* nombre, void (*f)(const Ajustes&)) {
        if (a.solo.empty() || a.solo == nombre) {
            f(a);
            std::printf("  (peak resident so far %.1f MB)\n", MemoriaMB("VmHWM"));
        }
    };
    parte("start", ArranqueHastaPrimerCuadro);
    parte("walk", Recorrido);
    parte("scenes", Escenas);
    parte("still", PantallaQuieta);
    std::printf("Peak resident over the whole run: %.1f MB (target < 120 MB)\n\n", MemoriaMB("VmHWM"));

    std::printf("%-58s %-30s %-26s %s\n", "figure", "measured", "target", "");
    for (const auto& r : resultados) {
        std::printf("%-58s %-30s %-26s %s%s%s\n", r.que.c_str(), r.medido.c_str(), r.objetivo.c_str(),
                    r.cumple ? "met" : "MISSED", r.nota.empty() ? "" : "  ", r.nota.c_str());
    }
    return 0;
}
