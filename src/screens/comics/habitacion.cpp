// The comics that lead to the protagonist's room: the story's opening, and the way home.
#include "core/motor.h"
#include "screens/comics/comics.h"

namespace aventura::comics {

void ComicsHabitacion(Constructor& c) {
    // The opening of the story, over no scene; the room follows behind its title card.
    c.Define(1, {.numVinyetas = 4,
                 .cargarEscenario = std::string(Constantes::ESCENARIO_DEFECTO),
                 .tieneFundidoIN = false,
                 .accionDespues = 570});
    c.Vinyeta(1, 1, {B(1, 350, 300), B(2, 350, 280)});
    c.Vinyeta(1, 2, {B(3, 300, 280).Ancho(1.5f)});
    c.Vinyeta(1, 3,
              {B(4, 270, 50).Izq(), B(5, 150, 180).Der().Arriba(), B(6, 270, 50).Izq(), B(7, 270, 50).Izq(),
               B(8, 270, 50).Izq()},
              "amenazador");
    c.Vinyeta(1, 4, {B(9, 120, 250).Ancho(2.25f).Der().Arriba(), B(10, 350, 300)}, "heroe");

    // A single silent picture on the way back to the room.
    c.Define(12, {.numVinyetas = 1, .cargarEscenario = "Habitacion"});
}

}  // namespace aventura::comics
