// The comic that takes the protagonist to the bank.
#include "screens/comics/comics.h"

namespace aventura::comics {

// Texts 66 to 80 fill the first two panels and 81 to 86 the third, in showing order. Define has to
// run first, since it sizes the list of five panels that the Vinyeta calls index.
void ComicsBanco(Constructor& c) {
    // The plan is laid out at the bar; two silent panels close it.
    c.Define(4, {.numVinyetas = 5, .cargarEscenario = "Banco"});
    // The f suffix keeps the division fractional: 800 / 12 gives x = 66.67 on the grid, or 133.3
    // px on a 960 px wide screen.
    c.Vinyeta(4, 1,
              {B(66, 70, 55).Der().Arriba(), B(67, 400, 120).Ancho(4).Izq().Arriba(),
               B(68, 70, 55).Ancho(4).Der().Arriba(), B(69, 400, 120).Ancho(4).Izq().Arriba(),
               B(70, 800.0f / 12, 55).Ancho(6).Der().Arriba(), B(71, 70, 55).Ancho(4).Der().Arriba(),
               B(72, 800.0f / 10, 55).Ancho(6).Der().Arriba(), B(73, 400, 120).Ancho(4).Izq().Arriba(),
               B(74, 400, 120).Ancho(4).Izq().Arriba()});
    c.Vinyeta(4, 2,
              {B(75, 130, 260).Ancho(2).Der().Arriba(), B(76, 130, 260).Ancho(2).Der().Arriba(),
               B(77, 130, 260).Ancho(2).Der().Arriba(), B(78, 300, 55).Izq(),
               B(79, 130, 260).Ancho(2).Der().Arriba(), B(80, 300, 55).Izq()});
    c.Vinyeta(4, 3,
              {B(81, 155, 70).Der(), B(82, 350, 250).Ancho(3).Izq().Arriba(),
               B(83, 350, 250).Ancho(3).Izq().Arriba(), B(84, 350, 250).Ancho(3).Izq().Arriba(),
               B(85, 155, 70).Der(), B(86, 350, 250).Ancho(3).Izq().Arriba()});
    // An empty list adds no bubbles, so this panel and the next stay silent pictures.
    c.Vinyeta(4, 4, {});
    c.Vinyeta(4, 5, {});
}

}  // namespace aventura::comics
