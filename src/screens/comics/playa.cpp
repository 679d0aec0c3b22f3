// The comic that ends on the beach.
#include "screens/comics/comics.h"

namespace aventura::comics {

// Texts 87 to 118 are spread over the eight panels in order, without a sound on any of them.
void ComicsPlaya(Constructor& c) {
    // The boat trip out of the harbour.
    c.Define(5, {.numVinyetas = 8, .cargarEscenario = "Playa"});
    c.Vinyeta(5, 1,
              {B(87, 215, 200).Ancho(4).Izq().Arriba(), B(88, 215, 200).Ancho(4).Izq().Arriba(),
               B(89, 115, 170).Ancho(4).Der().Arriba()});
    // Half the screen's width, 240 units, centred on 225 reaches from 105 to 345.
    c.Vinyeta(5, 2, {B(90, 225, 60).Ancho(2).Der()});
    // Most of this talk stands at the left, where a 120-unit wrap centred on 75 begins at 15; 101,
    // 102 and 104 answer from the right.
    c.Vinyeta(5, 3,
              {B(91, 75, 60).Ancho(4).Der().Arriba(), B(92, 70, 60).Ancho(4).Der().Arriba(),
               B(93, 75, 50).Ancho(4).Der().Arriba(), B(94, 75, 50).Ancho(4).Der().Arriba(),
               B(95, 75, 60).Ancho(4).Der().Arriba(), B(96, 75, 60).Ancho(4).Der().Arriba(),
               B(97, 75, 60).Ancho(4).Der().Arriba(), B(98, 75, 80).Ancho(4).Der().Arriba(),
               B(99, 75, 65).Ancho(4).Der().Arriba(), B(100, 75, 60).Ancho(4).Der().Arriba(),
               B(101, 385, 30).Ancho(3).Izq(), B(102, 385, 30).Izq(), B(103, 75, 85).Ancho(4).Der().Arriba(),
               B(104, 385, 30).Ancho(3).Izq()});
    // Bubble 105 sets no tail side, which makes it a caption box; the two after it are speech with
    // the tail on the left.
    c.Vinyeta(5, 4, {B(105, 365, 30), B(106, 240, 205).Izq(), B(107, 240, 205).Ancho(2).Izq()});
    c.Vinyeta(5, 5,
              {B(108, 255, 55).Izq(), B(109, 190, 55).Der(), B(110, 190, 55).Der(),
               B(111, 380, 150).Ancho(3).Izq()});
    c.Vinyeta(5, 6, {B(112, 245, 85).Izq(), B(113, 290, 85).Izq(), B(114, 215, 275).Der().Arriba()});
    c.Vinyeta(5, 7, {B(115, 315, 55).Izq(), B(116, 235, 55).Izq(), B(117, 255, 55).Izq()});
    // Having no divisor, this bubble gets no wrap width from the data.
    c.Vinyeta(5, 8, {B(118, 200, 55).Der().Arriba()});
}

}  // namespace aventura::comics
