// The metro: the ticket terminal, the VIP card and the mechanic on the platform.
#include "world/puzzles/guiones.h"

namespace aventura {
namespace {
constexpr double kAntesDelMapaMs = 4000;
}  // namespace

void GuionesMetro(TablaGuiones& t) {
    // The ticket through the terminal: off to work, and the friend leaves his seat at home.
    t[15] = [](Verbos& v) {
        v.EliminaObjetoInv(IDs::BILLETE_METRO);
        v.BloqueaObjetoEnBBDD(IDs::COLEGA_SENTADO, true, true);
        v.SetPistaDesbloqueada(19);
        v.PreCambiarNivel("Trabajo");
    };

    // The terminal with the VIP card opens the whole network; after that the map opens at once.
    t[18] = [](Verbos& v) {
        if (!Tiene(v, IDs::TARJETA_METRO_VIP)) {
            v.MuestraMapa();
            return;
        }
        // The map gives touch back when it closes.
        TouchFuera(v);
        Dice(v, 481);
        v.EliminaObjetoInv(IDs::TARJETA_METRO_VIP);
        v.SetEvento(IDs::EVENTO_TARJETA_METRO_VIP_USADA);
        v.BloqueaObjeto(IDs::TERMINAL_METRO, false, INF_OBJ::USAR, false);
        Despues(v, kAntesDelMapaMs, [&v] { v.MuestraMapa(); });
    };

    // A sandwich, a pot and a camera for the mechanic.
    t[34] = [](Verbos& v) { Habla(v, 146, IDs::MECANICO); };
    t[59] = [](Verbos& v) { Habla(v, 78, IDs::MECANICO); };
    t[68] = [](Verbos& v) {
        if (!Evento(v, IDs::EVENTO_FOTO_OK)) {
            Dice(v, 398);
            return;
        }
        v.EliminaObjetoInv(IDs::CAMARA_FOTOS);
        Habla(v, 91, IDs::MECANICO);
    };
}

}  // namespace aventura
