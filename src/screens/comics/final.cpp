// The comic that ends the story; it leads to no scene, its end function closes the game.
#include "screens/comics/comics.h"

namespace aventura::comics {

// Texts 159 to 186 are used here once each and in order; 186 is also NUM_TEXTOS_COMIC, so a
// further bubble needs that limit raised.
void ComicsFinal(Constructor& c) {
    c.Define(11, {.numVinyetas = 15, .cargarEscenario = std::nullopt});
    c.Vinyeta(11, 1,
              {B(159, 320, 65).Ancho(4).Der(), B(160, 250, 65).Ancho(4).Izq(),
               B(161, 320, 65).Ancho(3.5f).Der(), B(162, 320, 65).Ancho(4).Der()});
    c.Vinyeta(11, 2, {B(163, 200, 65).Ancho(4).Der()});
    c.Vinyeta(11, 3, {B(164, 280, 65).Ancho(3.5f).Izq()});
    c.Vinyeta(11, 4, {B(165, 255, 70).Ancho(3).Izq(), B(166, 240, 75).Ancho(4).Der()});
    c.Vinyeta(11, 5, {B(167, 280, 90).Izq(), B(168, 235, 275).Ancho(3).Der().Arriba()});
    c.Vinyeta(11, 6, {B(169, 300, 50).Der(), B(170, 235, 150).Izq()});
    // Panels 7, 11 and 12 carry no bubbles.
    c.Vinyeta(11, 7, {});
    c.Vinyeta(11, 8, {B(171, 180, 200).Ancho(3).Der().Arriba(), B(172, 250, 75).Ancho(3).Der()});
    c.Vinyeta(11, 9, {B(173, 250, 100).Ancho(3).Izq(), B(174, 335, 85).Der()});
    c.Vinyeta(11, 10, {B(175, 225, 50).Ancho(3).Izq()});
    c.Vinyeta(11, 11, {});
    c.Vinyeta(11, 12, {});
    c.Vinyeta(11, 13, {B(176, 145, 150).Der(), B(177, 145, 165).Der(), B(178, 220, 300).Der().Arriba()});
    // Positions are centres, so bubble 179 at x = 400 with a wrap of 480 / 4 = 120 units can hold
    // text from 340 to 460, close to the right edge at 480.
    c.Vinyeta(11, 14, {B(179, 400, 200).Ancho(4).Izq().Arriba(), B(180, 100, 80).Ancho(3).Der().Arriba()});
    // Bubbles shown in turn may share a place: 181, 182 and 185 stand at the same point, with 183
    // and 184 opposite.
    c.Vinyeta(11, 15,
              {B(181, 215, 250).Ancho(3).Der().Arriba(), B(182, 215, 250).Ancho(3).Der().Arriba(),
               B(183, 340, 70).Ancho(3).Izq(), B(184, 340, 70).Ancho(3).Izq(),
               B(185, 215, 250).Ancho(3).Der().Arriba(), B(186, 320, 70).Izq()});
}

}  // namespace aventura::comics
