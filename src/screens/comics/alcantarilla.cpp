// The comic that ends in the sewer tunnel.
#include "screens/comics/comics.h"

namespace aventura::comics {

void ComicsAlcantarilla(Constructor& c) {
    // A single silent picture of the way down.
    c.Define(9, {.numVinyetas = 1, .cargarEscenario = "TunelAlcantarilla"});
}

}  // namespace aventura::comics
