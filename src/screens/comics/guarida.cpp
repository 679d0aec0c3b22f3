// The comic that ends in the criminals' hideout.
#include "screens/comics/comics.h"

namespace aventura::comics {

// Texts 119 to 156 run through the panels in order; the last two panels hold 15 and 17 bubbles,
// shown one after another in list order.
void ComicsGuarida(Constructor& c) {
    // Caught, and taken to the hideout for a long talk.
    c.Define(6, {.numVinyetas = 6, .cargarEscenario = "GuaridaMalotes"});
    c.Vinyeta(6, 1, {B(119, 400, 85).Ancho(4).Izq(), B(120, 160, 25).Ancho(4).Izq()});
    c.Vinyeta(6, 2, {});
    // A wrap of 480 / 3.5 = 137 units centred on x = 85 starts near 16, so little room is left on
    // that side.
    c.Vinyeta(6, 3, {B(121, 85, 85).Ancho(3.5f).Der(), B(122, 85, 85).Ancho(3.5f).Der()});
    // The smaller divisor makes the wider bubble: 4 gives 120 grid units for 123, while 3.5 gives
    // 137 for 124.
    c.Vinyeta(6, 4, {B(123, 400, 150).Ancho(4).Izq().Arriba(), B(124, 400, 150).Ancho(3.5f).Izq().Arriba()});
    c.Vinyeta(
        6, 5,
        {B(125, 300, 35).Izq().Arriba(), B(126, 80, 135).Ancho(3.5f).Der(), B(127, 80, 135).Ancho(3.5f).Der(),
         B(128, 260, 35).Izq().Arriba(), B(129, 280, 35).Izq().Arriba(), B(130, 350, 35).Izq().Arriba(),
         B(131, 200, 35).Izq().Arriba(), B(132, 300, 35).Izq().Arriba(), B(133, 300, 35).Izq().Arriba(),
         B(134, 80, 135).Ancho(3.5f).Der(), B(135, 250, 35).Izq().Arriba(), B(136, 300, 35).Izq().Arriba(),
         B(137, 300, 35).Izq().Arriba(), B(138, 335, 50).Der(), B(139, 300, 35).Ancho(2.5f).Izq().Arriba()});
    // Widths differ from bubble to bubble: on a 960 px screen, divisor 6 wraps at 160 px and 7 at
    // 137 px, while 141 sets none and leaves it to the player.
    c.Vinyeta(6, 6,
              {B(140, 100, 115).Der(), B(141, 170, 40).Izq(), B(142, 175, 40).Ancho(6).Izq(),
               B(143, 175, 40).Ancho(7).Izq(), B(144, 175, 40).Ancho(6).Izq(), B(145, 175, 40).Izq(),
               B(146, 100, 115).Der(), B(147, 100, 115).Der(), B(148, 350, 120).Ancho(4).Der(),
               B(149, 350, 120).Ancho(3).Der(), B(150, 250, 100).Der().Arriba(),
               B(151, 255, 200).Ancho(3).Izq().Arriba(), B(152, 250, 200).Ancho(3).Izq().Arriba(),
               B(153, 200, 270).Der(), B(154, 200, 270).Ancho(4).Der(), B(155, 150, 270).Ancho(2).Der(),
               B(156, 200, 270).Der()});
}

}  // namespace aventura::comics
