// The two comics that end in the main street: the alarm, and the end of the introduction.
#include "screens/comics/comics.h"

namespace aventura::comics {

void ComicsCalle(Constructor& c) {
    // The alarm goes off and the chase begins.
    c.Define(2, {.numVinyetas = 14, .cargarEscenario = "CalleGeneral"});
    c.Vinyeta(2, 1, {B(11, 350, 20)});
    c.Vinyeta(2, 2,
              {B(12, 350, 45).Izq(), B(13, 215, 255).Ancho(4).Der().Arriba(), B(14, 165, 270).Der().Arriba(),
               B(15, 350, 40).Izq()});
    c.Vinyeta(2, 3, {B(16, 250, 200).Der().Arriba(), B(17, 250, 150).Izq().Arriba()}, "alarma");
    c.Vinyeta(2, 4, {});
    c.Vinyeta(2, 5,
              {B(18, 150, 260).Der().Arriba(), B(19, 290, 40).Izq(), B(20, 150, 260).Der().Arriba(),
               B(21, 250, 40).Izq()});
    c.Vinyeta(2, 6, {B(22, 140, 265).Der().Arriba(), B(23, 70, 180).Der().Arriba()}, "inquietante");
    c.Vinyeta(2, 7, {B(24, 371, 50).Ancho(2.5f)});
    // Bubbles 25 and 31 stand a little left of where they were first placed (420 and 335): with
    // their wrap widths the box ran past the screen's right edge on every screen.
    c.Vinyeta(
        2, 8,
        {B(25, 408, 100).Ancho(4).Izq().Arriba(), B(26, 400, 200).Ancho(4).Izq(), B(27, 260, 50).Izq()});
    c.Vinyeta(2, 9, {B(28, 130, 280)}, "amenazador");
    c.Vinyeta(2, 10, {B(29, 320, 40).Izq(), B(30, 150, 250).Der().Arriba()});
    c.Vinyeta(2, 11, {B(31, 332, 275).Ancho(1.75f)});
    c.Vinyeta(2, 12, {B(32, 420, 80).Ancho(6).Izq().Arriba()});
    c.Vinyeta(2, 13,
              {B(33, 340, 40).Izq(), B(34, 180, 270).Der().Arriba(), B(35, 180, 270).Der().Arriba(),
               B(36, 340, 40).Izq(), B(37, 180, 270).Der().Arriba(), B(38, 340, 40).Izq()});
    c.Vinyeta(2, 14,
              {B(39, 345, 40).Ancho(4).Izq().Arriba(), B(40, 200, 135).Ancho(4).Der(),
               B(41, 345, 40).Izq().Arriba(), B(42, 200, 135).Ancho(4).Der(), B(43, 345, 40).Izq().Arriba(),
               B(44, 345, 40).Izq().Arriba(), B(45, 200, 135).Ancho(3.5f).Der(),
               B(46, 345, 40).Izq().Arriba(), B(47, 200, 135).Ancho(4).Der()},
              "divertido");

    // Leaving the building for the first time: captions only.
    c.Define(3, {.numVinyetas = 12, .cargarEscenario = "CalleGeneral"});
    c.Vinyeta(3, 1, {B(48, 140, 55), B(49, 140, 55), B(50, 140, 55), B(51, 140, 55)});
    c.Vinyeta(3, 2, {B(52, 340, 270), B(53, 340, 270)}, "inquietante");
    c.Vinyeta(3, 3, {B(54, 140, 270), B(55, 320, 270)});
    c.Vinyeta(3, 4, {B(56, 135, 55).Ancho(3)});
    c.Vinyeta(3, 5, {B(57, 85, 30)}, "happy");
    c.Vinyeta(3, 6, {B(58, 340, 250)});
    c.Vinyeta(3, 7, {B(59, 320, 270)}, "inquietante");
    c.Vinyeta(3, 8, {B(60, 140, 270)});
    c.Vinyeta(3, 9, {B(61, 140, 270)});
    c.Vinyeta(3, 10, {B(62, 140, 250)});
    c.Vinyeta(3, 11, {B(63, 140, 270), B(64, 140, 250)}, "amenazador");
    c.Vinyeta(3, 12, {B(65, 340, 270)});
}

}  // namespace aventura::comics
