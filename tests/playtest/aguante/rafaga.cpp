#include "rafaga.h"

#include <memory>
#include <random>

#include "../sonda.h"
#include "app/juego.h"
#include "platform/sdl/host.h"

namespace playtest {
namespace {

constexpr double kPasoMs = plat::kFrameMs;
// How long the game may go without taking input before it counts as stuck: as long as the
// playtester waits for any move of the walkthrough to settle.
constexpr double kEstancadoMs = 240000;
// The logo and the main menu's entrance, with room to spare.
constexpr double kMenuMs = 20000;

class Partida {
  public:
    explicit Partida(const Rafaga& r, std::uint32_t semilla) {
        plat::HostOptions o;
        o.width = r.ancho;
        o.height = r.alto;
        o.headless = true;
        o.silent = true;
        o.seed = semilla;
        o.language = r.idioma;
        o.dataFolder = r.carpetaDatos;
        if (!r.recursos.empty()) o.resourceFolder = r.recursos;
        host = plat::newHost(o);
        juego = std::make_unique<aventura::Juego>(host->platform());
        sonda = std::make_unique<Sonda>(*juego, host->platform());
    }
    ~Partida() {
        sonda.reset();
        juego.reset();
        host.reset();
    }

    // A tap, a drag or the back key would get an answer now.
    bool Responde() const {
        const auto& s = *sonda;
        auto& j = *juego;
        return s.EscenaTomaToques() || s.PreguntasVisibles() || s.MapaAbierto() || s.MenuPrincipalListo() ||
               (s.ComicAbierto() && s.SiguienteComic()) || s.LineaDeDialogo() || j.ventanas().IsAbierto() ||
               j.movil().IsAbierto() || j.contextual().HayMenu() || j.inventario().IsInventarioAbierto();
    }
    bool Salio() const { return host->platform().device->exitRequested(); }

    // Runs the clock; false once the game has gone kEstancadoMs without taking input.
    bool Avanza(double ms) {
        for (double t = 0; t < ms; t += kPasoMs) {
            host->advance(kPasoMs);
            sinRespuesta = Responde() || Salio() ? 0 : sinRespuesta + kPasoMs;
            if (sinRespuesta >= kEstancadoMs) return false;
        }
        return true;
    }

    std::unique_ptr<plat::Host> host;
    std::unique_ptr<aventura::Juego> juego;
    std::unique_ptr<Sonda> sonda;
    double sinRespuesta = 0;
};

}  // namespace

ResultadoRafaga Juega(const Rafaga& r) {
    ResultadoRafaga res;
    std::mt19937 dado(r.semilla);
    auto p = std::make_unique<Partida>(r, r.semilla);
    auto falla = [&](const std::string& porque) {
        res.ok = false;
        res.fallo = porque + "; the game was: " + p->sonda->Haciendo();
        return res;
    };
    // Continue the saved game, as the player would.
    for (double t = 0; t < kMenuMs && !p->sonda->MenuPrincipalListo(); t += kPasoMs) p->Avanza(kPasoMs);
    if (!p->sonda->MenuPrincipalListo()) return falla("the main menu");
    if (auto b = p->sonda->BotonMenu("continue")) {
        p->host->tap(b->x, b->y);
        p->Avanza(kPasoMs);
    }
    auto pos = [&](int n) { return static_cast<float>(dado() % static_cast<std::uint32_t>(n)); };
    for (int i = 0; i < r.entradas; ++i) {
        if (p->Salio()) {
            // The back key on the main menu quit: the game is started again on the same save.
            p.reset();
            p = std::make_unique<Partida>(r, r.semilla + static_cast<std::uint32_t>(i));
            ++res.reinicios;
        }
        ++res.entradas;
        const auto tirada = dado() % 100;
        const float x = pos(r.ancho), y = pos(r.alto);
        bool sigue = true;
        if (tirada < 70) {
            p->host->touch(x, y, plat::Phase::Began);
            p->host->touch(x, y, plat::Phase::Ended);
            p->host->tap(x, y);
            sigue = p->Avanza(kPasoMs);
        } else if (tirada < 85) {
            const float x2 = pos(r.ancho), y2 = pos(r.alto);
            p->host->touch(x, y, plat::Phase::Began);
            sigue = p->Avanza(kPasoMs);
            constexpr int kTramos = 12;
            for (int k = 1; k <= kTramos && sigue; ++k) {
                const float f = static_cast<float>(k) / kTramos;
                p->host->touch(x + (x2 - x) * f, y + (y2 - y) * f, plat::Phase::Moved);
                sigue = p->Avanza(kPasoMs);
            }
            p->host->touch(x2, y2, plat::Phase::Ended);
            sigue = sigue && p->Avanza(kPasoMs);
        } else if (tirada < 92) {
            p->host->key(plat::Key::Back);
            sigue = p->Avanza(kPasoMs);
        } else {
            sigue = p->Avanza(static_cast<double>(dado() % 3000));
        }
        if (!sigue) return falla("input answered, " + std::to_string(i + 1) + " random inputs in");
    }
    // However the input left it, the game comes back to taking input.
    for (double t = 0; t < kEstancadoMs && !p->Responde() && !p->Salio(); t += kPasoMs) p->Avanza(kPasoMs);
    if (!p->Responde() && !p->Salio()) return falla("input answered after the last random input");
    return res;
}

}  // namespace playtest
