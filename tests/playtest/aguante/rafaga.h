// Random input on a copy of a save: the game continued from it, then taps, drags, back keys
// and pauses at random. It must never stop answering: a stretch of virtual time with nothing
// that takes a tap, a drag or the back key is a stall.
#pragma once

#include <cstdint>
#include <string>

namespace playtest {

struct Rafaga {
    std::string carpetaDatos;  // the copy of the save; the burst plays on it
    std::string recursos;
    int ancho = 1280, alto = 720;
    std::string idioma = "en";
    std::uint32_t semilla = 1;
    int entradas = 1000;
};

struct ResultadoRafaga {
    bool ok = true;
    std::string fallo;  // what stalled, and what the game was doing
    long long entradas = 0;
    int reinicios = 0;  // the player quit from the main menu and started the game again
};

ResultadoRafaga Juega(const Rafaga& r);

}  // namespace playtest
