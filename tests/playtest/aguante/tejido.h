// Weaves detours into a walkthrough: from a seed, between its moves, the things a player does
// on the way that must not stop the story from being finished. Each gap that can take one
// without breaking a sequence the walkthrough is in the middle of gets a detour at the given
// odds: going back out through the way in and in again, a restart and continue (both only
// on arriving in a scene, since leaving one ends what lasts only while the player stays), the
// options window opened and closed, or the back key on a question list as it first shows and
// the conversation opened again.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "../movimientos.h"

namespace playtest {

// A stretch of the woven file: the walkthrough's own moves, or one detour.
struct Tramo {
    std::string desvio;  // the detour's kind; empty for the walkthrough's moves
    std::vector<std::string> lineas;
    // The detour's first moves may find the way shut (a door that the story has closed since):
    // the detour is then given up and the walkthrough goes on.
    int tentativas = 0;
};

struct Tejido {
    std::vector<Tramo> tramos;
    std::map<std::string, int> desvios;  // detours by kind
    // The whole file, each detour under a comment that names it: it plays in the playtester.
    std::vector<std::string> Lineas() const;
};

Tejido Teje(const std::vector<Movimiento>& recorrido, std::uint32_t semilla, int porcentaje);

// Whether the gap after move i leaves the player in a scene that takes taps, with no timed
// sequence or conversation under way that the next moves count on.
bool HuecoLibre(const std::vector<Movimiento>& recorrido, std::size_t i);

}  // namespace playtest
