// A platform for module tests: a virtual clock, silent audio, a seeded device and a frame
// driver that ticks in whole milliseconds, so that timings can be checked to the millisecond.
#pragma once

#include <memory>
#include <random>
#include <string>

#include "core/registro.h"
#include "platform/platform.h"

namespace aventura::prueba {

class DispositivoPrueba : public plat::Device {
  public:
    DispositivoPrueba(int ancho, int alto, std::uint32_t semilla)
        : ancho_(ancho), alto_(alto), azar_(semilla) {}
    int screenWidth() const override { return ancho_; }
    int screenHeight() const override { return alto_; }
    std::string language() const override { return "es"; }
    std::string documentsFolder() const override { return "."; }
    std::string resourceFolder() const override { return "./"; }
    void keepScreenAwake(bool) override {}
    void hideStatusBar() override {}
    bool openURL(const std::string&) override { return false; }
    std::time_t now() const override { return 0; }
    std::uint32_t random() override { return azar_(); }
    void requestExit() override {}
    bool exitRequested() const override { return false; }

  private:
    int ancho_, alto_;
    std::mt19937 azar_;
};

struct Banco {
    explicit Banco(std::uint32_t semilla = 1, int ancho = 1280, int alto = 720) : ancho(ancho), alto(alto) {
        p.audio = plat::newSilentAudio();
        p.device = std::make_unique<DispositivoPrueba>(ancho, alto, semilla);
        reg.SetActivo(false);
        plat::tick(p, 0);
    }
    // Ticks every millisecond up to t (absolute, in ms).
    void Hasta(double t) {
        for (double now = p.clock.now() + 1; now <= t + 1e-9; now += 1) plat::tick(p, now);
    }
    void Avanza(double ms) { Hasta(p.clock.now() + ms); }
    // Ticks n display frames of 1000/30 ms.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) plat::tick(p, p.clock.now() + 1000.0 / 30.0);
    }
    double Ahora() const { return p.clock.now(); }

    int ancho, alto;
    plat::Platform p;
    Registro reg;
};

}  // namespace aventura::prueba
