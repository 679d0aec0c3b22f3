// The bar's kitchen: the tap, the sink, the dirty dishes, the rat and the tea.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesCocina(TablaGuiones& t) {
    // The tap does not run yet, or soap on the empty sink: the barman has something to say.
    t[2] = [](Verbos& v) {
        Dice(v, 520);
        v.SetDialogo(IDs::BARMAN, 19, true);
    };

    // Cheese on the dirty plates: bait for the rat.
    t[3] = [](Verbos& v) {
        Dice(v, 319);
        v.EliminaObjetoInv(IDs::QUESO);
        Cambia(v, IDs::PLATOS_SUCIOS, IDs::PLATOS_SUCIOS_CON_QUESO);
    };

    // Olives down the sink: it is blocked, so the barman has to fix the tap.
    t[4] = [](Verbos& v) {
        v.EliminaObjetoInv(IDs::OLIVAS);
        Dice(v, 320);
        v.BloqueaObjeto(IDs::GRIFO, false, INF_OBJ::USAR, false);
        v.SetDialogo(IDs::BARMAN, 11, true);
        v.SetPistaDesbloqueada(13);
    };

    // The tap fills the sink, once.
    t[5] = [](Verbos& v) {
        if (v.IsObjetoEscenarioBloqueado(IDs::FREGADERO_CON_AGUA_JABON) &&
            v.IsObjetoEscenarioBloqueado(IDs::FREGADERO_CON_AGUA)) {
            Cambia(v, IDs::FREGADERO, IDs::FREGADERO_CON_AGUA);
        } else {
            Dice(v, 321);
        }
    };

    // The rat in plain water: not yet.
    t[6] = [](Verbos& v) { Dice(v, 322); };

    // Soap in the filled sink: soapy water.
    t[7] = [](Verbos& v) {
        v.EliminaObjetoInv(IDs::JABON);
        Inerte(v, IDs::FREGADERO_CON_AGUA);
        v.BloqueaObjeto(IDs::FREGADERO_CON_AGUA_JABON, false);
    };

    // The rat in the soapy water comes out lathered.
    t[8] = [](Verbos& v) {
        v.EliminaObjetoInv(IDs::RATA);
        Revela(v, IDs::RATA_ENJABONADA);
        v.SetPistaDesbloqueada(16);
    };

    // The lathered rat on the cheesy plates: the kitchen is a mess, the barman gives up and the
    // way out through the back door and the alley opens.
    t[9] = [](Verbos& v) {
        v.EliminaObjetoInv(IDs::RATA_ENJABONADA);
        v.BloqueaObjetoEnBBDD(IDs::COLEGA_CALLEJON, true, false);
        v.BloqueaObjetoEnBBDD(IDs::CONT_ENTRADA_BAR, true, false, INF_OBJ::ABRIR_CERRAR, true);
        v.BloqueaObjetoEnBBDD(IDs::PUERTA_BAR_CALLE, true, false, INF_OBJ::ABRIR_CERRAR, false);
        v.BloqueaObjeto(IDs::PUERTA_PRINCIPAL_COCINA, false, INF_OBJ::ABRIR_CERRAR, true);
        v.BloqueaObjeto(IDs::PUERTA_TRASERA_COCINA, false, INF_OBJ::ABRIR_CERRAR, false);
        Inerte(v, IDs::PLATOS_SUCIOS_CON_QUESO);
        Inerte(v, IDs::ESPUMA_EN_PLATOS);
        v.BloqueaObjeto(IDs::PLATOS_ENJABONADOS, false);
        v.SetDialogo(IDs::BARMAN, 11, true);
        v.SetDialogo(IDs::CATALINA, 20, true);
        v.SetNodosEscenarioPosPJ("Callejon", NodoXY{.x = 17, .y = 1});
        Dice(v, 323);
    };

    // The lathered rat on the plates without cheese: it will not stay.
    t[11] = [](Verbos& v) { Dice(v, 324); };

    // A tea bag from the heap, if he has none.
    t[36] = [](Verbos& v) {
        if (Tiene(v, IDs::BOLSITA_TE)) {
            Dice(v, 351);
            return;
        }
        Dice(v, 350);
        // The bag is a hidden object of the scene; it goes into the inventory without showing.
        Coge(v, IDs::BOLSITA_TE);
    };

    // Arriving in the kitchen after the barman sent him there.
    t[70] = [](Verbos& v) { Habla(v, 12, IDs::BARMAN); };
}

}  // namespace aventura
