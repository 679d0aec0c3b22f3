// What the whole-game tests of the menus, windows and map share: a headless game on a resource
// folder that holds a few general texts, and taps on display objects as a finger makes them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/juego.h"
#include "core/carpeta_temporal.h"
#include "platform/sdl/host.h"

namespace aventura::prueba {

// The logo, the menu's background and title fading in, and its buttons flying in.
inline constexpr double kMenuListoMs = 7000 + 1000 + 1000 + 1375 + 100;
// A button's press animation plus the frame steps its tweens wait for.
inline constexpr double kPulsacionMs = 600;
// A menu button's press and the menu's teardown, after which the button's action has run.
inline constexpr double kBotonMenuMs = kPulsacionMs + 950 + 100;

// The general texts that the screens show, in English and Spanish.
inline void EscribeTextos(const CarpetaTemporal& recursos) {
    std::filesystem::create_directories(recursos / "Textos");
    recursos.Escribe("Textos/EN_textosPJ.tsv",
                     "41\tNew game\n42\tContinue\n43\tCredits\n44\tOptions\n563\tBack\n566\tDowntown\n"
                     "567\tOffices\n568\tMarket\n571\tQuit the game?\n572\tStart again and lose the saved "
                     "game?\n573\tDirection\n582\tThanks\n597\tDo you like the game? Rate it!\n598\tFirst "
                     "page\n599\tSecond page\n600\tPick-up page\n601\tSecond pick-up page\n611\tLater\n"
                     "612\tRate\n");
    recursos.Escribe("Textos/ES_textosPJ.tsv",
                     "41\tNueva partida\n42\tContinuar\n43\tCreditos\n44\tOpciones\n");
}

// Every conversation text in English, so that a conversation can run.
inline void EscribeDialogos(const CarpetaTemporal& recursos) {
    std::string lineas;
    for (int id = 1; id <= 1410; ++id) lineas += std::to_string(id) + "\tLine " + std::to_string(id) + "\n";
    recursos.Escribe("Textos/dialogos_english.tsv", lineas);
}

struct Partida {
    explicit Partida(const CarpetaTemporal& datos, int ancho = 1280, int alto = 720,
                     bool conDialogos = false) {
        EscribeTextos(recursos);
        if (conDialogos) EscribeDialogos(recursos);
        plat::HostOptions o;
        o.width = ancho;
        o.height = alto;
        o.headless = true;
        o.silent = true;
        o.seed = 11;
        o.language = "en";
        o.dataFolder = datos.str();
        o.resourceFolder = recursos.str() + "/";
        h = plat::newHost(o);
        j = std::make_unique<Juego>(h->platform());
    }
    ~Partida() {
        j.reset();
        h.reset();
    }
    // Taps the centre of a display object.
    void Toca(const std::shared_ptr<plat::Node>& n) {
        ASSERT_TRUE(n);
        float x, y;
        n->screenPosition(x, y);
        h->tap(x, y);
    }
    // Leaves the main menu and builds a scene, with its teardown over.
    void Entra(const std::string& escena) {
        if (j->menu().ExisteMenuPrincipal()) j->menu().PreDestroy(nullptr, false, false);
        h->advance(1000);
        j->motor().CambiarNivel(escena);
        h->advance(200);
    }
    // Keeps a picture of the screen for a look by eye, beside the test program.
    void Foto(const std::string& nombre) {
        const auto carpeta = std::filesystem::path(AVENTURA_BUILD_DIR) / "capturas";
        std::filesystem::create_directories(carpeta);
        EXPECT_TRUE(h->savePNG((carpeta / (nombre + ".png")).string()));
    }

    CarpetaTemporal recursos;
    std::unique_ptr<plat::Host> h;
    std::unique_ptr<Juego> j;
};

// A saved game, so that the menu offers Continue and asks before a new game.
inline void GuardaPartida(Juego& j, const std::string& escena = "Rellano") {
    j.estado().SetNodosEscenarioPosPJ(escena, NodoXY{.x = 3, .y = 1}, std::nullopt, true);
    j.motor().ConfirmaGuardado();
}

}  // namespace aventura::prueba
