// The hero's room: the metro ticket from the bin, the desk drawer and its chewing gum, the
// phone that rings on the first morning, and what the room does as it loads at the start of
// the game and after the detective has taken the CD.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesHabitacionCajonMovil(TablaGuiones& t) {
    // The ticket fished from the bin gets its proper name, and the lesson on items shows.
    t[94] = [](Verbos& v) {
        v.CambiaNombreObjeto(IDs::BILLETE_METRO, 415);
        Dice(v, 416);
        v.BloqueaObjeto(IDs::PAPELERA, false);
        v.TutorialConObjetos();
    };
    // The phone: once it is in the pocket it opens; on the desk the first use rings the friend.
    t[96] = [](Verbos& v) {
        if (Tiene(v, IDs::MOVIL) || Tiene(v, IDs::MOVIL_SINSONAR)) {
            v.MuestraMovil();
            return;
        }
        v.SetEvento(IDs::EVENTO_PRIMERA_CONV_COLEGA, true);
        TouchFuera(v);
        Cambia(v, IDs::MOVIL, IDs::MOVIL_SINSONAR);
        v.RecibeLlamada(1, 143);
    };
    // Closing the open drawer.
    t[97] = [](Verbos& v) { Cambia(v, IDs::CAJON_ABIERTO, IDs::CAJON); };
    // Opening the drawer shows the gum until it has been taken, then the empty drawer.
    t[98] = [](Verbos& v) {
        v.BloqueaObjeto(IDs::CAJON, true);
        if (Evento(v, IDs::EVENTO_CHICLE_COGIDO)) {
            v.BloqueaObjeto(IDs::CAJON_ABIERTO, false);
        } else {
            v.BloqueaObjeto(IDs::CHICLES, false);
        }
    };
    // Taking the gum leaves the drawer open and empty.
    t[99] = [](Verbos& v) {
        v.CambiaNombreObjeto(IDs::CHICLES, 513);
        Cambia(v, IDs::CHICLES, IDs::CAJON_ABIERTO);
        v.SetEvento(IDs::EVENTO_CHICLE_COGIDO, true);
        v.TutorialConObjetos();
    };
    // Home again after the detective's visit: the CD has gone from the computer.
    t[108] = [](Verbos& v) {
        Cambia(v, IDs::PC_MAX, IDs::PC_MAX_SINCD);
        Dice(v, 421);
        v.BorraCombCargaEscenario();
    };
    // Picking up the phone before the friend has called: he calls a moment later.
    t[116] = [](Verbos& v) {
        if (Evento(v, IDs::EVENTO_PRIMERA_CONV_COLEGA)) return;
        TouchFuera(v);
        Despues(v, 1000, [&v] { v.RecibeLlamada(1, 143); });
    };
    // The first scene of a new game opens with the first two lesson pages, once.
    t[149] = [](Verbos& v) {
        v.MuestraTutorial({598, 599});
        v.BorraCombCargaEscenario();
    };
    // Taking the silent phone shows the lesson on items.
    t[152] = [](Verbos& v) { v.TutorialConObjetos(); };
}

}  // namespace aventura
