// What the whole-game tests share: a headless host on the built resource folder (or another),
// entering a scene straight from the main menu, and a spy on the conversations that the game asks
// its player for.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/juego.h"
#include "core/carpeta_temporal.h"
#include "platform/sdl/host.h"

namespace aventura::prueba {

// The resource folder that the build makes from assets/.
inline std::string RecursosConstruidos() {
    return std::string(AVENTURA_BUILD_DIR) + "/assets/";
}

// A headless, silent host on a fixed seed, saving in datos.
inline std::unique_ptr<plat::Host> Anfitrion(const CarpetaTemporal& datos,
                                             const std::string& recursos = RecursosConstruidos(),
                                             int ancho = 1280, int alto = 720,
                                             const std::string& idioma = "en") {
    plat::HostOptions o;
    o.width = ancho;
    o.height = alto;
    o.headless = true;
    o.silent = true;
    o.seed = 7;
    o.language = idioma;
    o.dataFolder = datos.str();
    o.resourceFolder = recursos;
    return plat::newHost(o);
}

// Leaves the main menu and builds a scene at once, as the opening cover of a continued game does.
inline void Entra(Juego& j, plat::Host& h, const std::string& escena) {
    if (j.menu().ExisteMenuPrincipal()) j.menu().PreDestroy(nullptr, false, false);
    j.motor().CambiarNivel(escena);
    h.advance(200);
    ASSERT_EQ(j.motor().GetNombreEscenarioActual(), escena);
}

// Records the conversations that scripts ask for, then hands them to the game's own player.
class DialogosEspia final : public Dialogos {
  public:
    explicit DialogosEspia(Juego& j) : ranura_(j.verbos().enlaces().servicios.dialogos), real_(*ranura_) {
        ranura_ = this;
    }
    ~DialogosEspia() override { ranura_ = &real_; }
    std::vector<int> pedidas;
    // Runs as a conversation is asked for, before the player shows it (and before any of its
    // reactions can change the save).
    std::function<void()> alPedir;

    void UpdateTiempoPalabra(int p) override { real_.UpdateTiempoPalabra(p); }
    void CreaBocadillo(const std::optional<std::string>& t, float x, float y, float an, float al, bool d,
                       bool f) override {
        real_.CreaBocadillo(t, x, y, an, al, d, f);
    }
    void onScrollBocadillo(const AnclaPJ& a) override { real_.onScrollBocadillo(a); }
    void MuestraPreguntas(int id, bool v, Orientacion lado, const AnclaPJ& a, bool m, bool inv) override {
        pedidas.push_back(id);
        if (alPedir) alPedir();
        real_.MuestraPreguntas(id, v, lado, a, m, inv);
    }
    bool ExisteDialogo() const override { return real_.ExisteDialogo(); }
    bool IsPreguntasMostrandose() const override { return real_.IsPreguntasMostrandose(); }
    void BorraPreguntas(bool t) override { real_.BorraPreguntas(t); }
    void BorrarBocadilloAbrirInv() override { real_.BorrarBocadilloAbrirInv(); }
    void SetBloqueoPregunta(int d, int i, bool b) override { real_.SetBloqueoPregunta(d, i, b); }
    void CancelaDialogoActual() override { real_.CancelaDialogoActual(); }

  private:
    Dialogos*& ranura_;
    Dialogos& real_;
};

}  // namespace aventura::prueba
