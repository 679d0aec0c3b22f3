// The program: `aventura [--screen WxH]`. The game screen size is fixed at start (1280x720 by
// default). Closing the window or SIGTERM ends it cleanly, with the save closed.
//
// The three outbound links are settings read from the environment, so a build for another
// store or page needs no code change: AVENTURA_URL_SOCIAL (the game's social page),
// AVENTURA_URL_SOCIAL2 (the second social link) and AVENTURA_URL_TIENDA (the store page).
// Unset, they keep their example.org defaults; only http and https addresses are ever opened.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/juego.h"
#include "platform/sdl/host.h"

namespace {

bool LeePantalla(const char* texto, int& ancho, int& alto) {
    int w = 0, h = 0;
    char x = 0;
    if (std::sscanf(texto, "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w <= 0 || h <= 0)
        return false;
    ancho = w;
    alto = h;
    return true;
}

void LeeEnlace(const char* variable, std::string& destino) {
    if (const char* v = std::getenv(variable); v && *v) destino = v;
}

}  // namespace

int main(int argc, char** argv) {
    plat::HostOptions opciones;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screen") == 0 && i + 1 < argc) {
            if (!LeePantalla(argv[++i], opciones.width, opciones.height)) {
                std::fprintf(stderr, "aventura: --screen wants WIDTHxHEIGHT, got \"%s\"\n", argv[i]);
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: aventura [--screen WxH]\n");
            return 2;
        }
    }

    auto host = plat::newHost(opciones);
    if (!host) {
        std::fprintf(stderr, "aventura: cannot open a window (no display?)\n");
        return 1;
    }

    aventura::Juego::Opciones o;
    LeeEnlace("AVENTURA_URL_SOCIAL", o.enlaces.social);
    LeeEnlace("AVENTURA_URL_SOCIAL2", o.enlaces.social2);
    LeeEnlace("AVENTURA_URL_TIENDA", o.enlaces.tienda);

    int rc = 0;
    {
        aventura::Juego juego(host->platform(), o);
        rc = host->run();
        // The window closed or the process was asked to end: close the save if the exit event
        // has not done so already.
        juego.Termina();
    }
    return rc;
}
