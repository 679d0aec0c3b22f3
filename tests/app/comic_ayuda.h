// Plays an open comic through as a finger does, for whole-game tests.
#pragma once

#include "platform/sdl/host.h"
#include "screens/comic.h"

namespace aventura::prueba {

// Taps each bubble away once a tap may skip it, then the next arrow or the end button, until the
// comic has closed (for a comic that loads a scene, until the scene change has removed it).
// Answers whether it closed within the given time.
inline bool PasaComic(plat::Host& h, const ReproductorComic& c, double maxMs = 300000) {
    for (double t = 0; t < maxMs && c.IsComicAbierto(); t += 1100) {
        h.advance(1100);
        if (!c.IsComicAbierto()) break;
        if (c.BotonFin() && c.BotonFin()->alpha == 1)
            h.tap(c.BotonFin()->x, c.BotonFin()->y);
        else if (c.BotonNext() && c.BotonNext()->alpha == 1)
            h.tap(c.BotonNext()->x, c.BotonNext()->y);
        else
            h.tap(5, 5);
    }
    return !c.IsComicAbierto();
}

}  // namespace aventura::prueba
