// The comic that ends in the rich quarter.
#include "screens/comics/comics.h"

namespace aventura::comics {

void ComicsCiudadRica(Constructor& c) {
    // Over the sticky railing: one panel, one line.
    c.Define(7, {.numVinyetas = 1, .cargarEscenario = "CiudadRicaZoom"});
    c.Vinyeta(7, 1, {B(157, 175, 200).Izq().Arriba()});
}

}  // namespace aventura::comics
