// The comic that ends in the market's passage.
#include "screens/comics/comics.h"

namespace aventura::comics {

void ComicsMercado(Constructor& c) {
    // Let into the black market: one panel, one line.
    c.Define(10, {.numVinyetas = 1, .cargarEscenario = "MercadoPasillo"});
    c.Vinyeta(10, 1, {B(158, 150, 65).Ancho(4).Der()});
}

}  // namespace aventura::comics
