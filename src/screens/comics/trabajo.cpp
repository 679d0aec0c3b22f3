// The comic that ends at the workplace.
#include "screens/comics/comics.h"

namespace aventura::comics {

void ComicsTrabajo(Constructor& c) {
    // A single silent picture on the way to work.
    c.Define(8, {.numVinyetas = 1, .cargarEscenario = "Trabajo"});
}

}  // namespace aventura::comics
