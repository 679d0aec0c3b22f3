// The end of the story: the escape comic's return to the room, the cinema corridor that leads
// to the last talk, and the closing hall where the official waits.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesFinal(TablaGuiones& t) {
    // Leaves the official's talk pending for the next scene, whichever it is.
    t[135] = [](Verbos& v) { v.SetCombCargaEscenario(136); };
    // In the closing hall the official speaks first; the talk itself moves the story on.
    t[136] = [](Verbos& v) { Habla(v, 192, IDs::BUROCRATA); };
    // Home after the escape comic: the talk that follows it.
    t[144] = [](Verbos& v) { v.ComienzaConversacion(201); };
    // Into the second cinema corridor: the last talk waits there. The exit itself changes the
    // scene after this.
    t[146] = [](Verbos& v) { v.SetCombCargaEscenario(147); };
    // The talk that waits beyond the corridor.
    t[147] = [](Verbos& v) { v.ComienzaConversacion(203); };
}

}  // namespace aventura
