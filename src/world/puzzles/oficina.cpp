// The office: the work computer, the boss's room, the drinks machines and the crazy colleague
// in the corridor.
#include "world/puzzles/guiones.h"

namespace aventura {
namespace {
constexpr double kAntesDelComicMs = 2500;

// Fills the plain cup at a machine: the full cup goes straight into the inventory and the
// machine is left empty.
void LlenaVaso(Verbos& v, IDs maquina, IDs vasoLleno) {
    v.EliminaObjetoInv(IDs::VASO_PLASTICO);
    Revela(v, vasoLleno);
    Cambia(v, maquina, IDs::MAQUINA_CAFE_VACIA);
}

// Drinks a filled cup once; after that he has had enough.
void Bebe(Verbos& v, IDs evento, IDs vaso, int idTexto) {
    if (Evento(v, evento)) {
        Dice(v, 359);
        return;
    }
    Dice(v, idTexto);
    v.EliminaObjetoInv(vaso);
    v.SetEvento(evento);
}
}  // namespace

void GuionesOficina(TablaGuiones& t) {
    // The work computer: he slacks off on the social network, and the comic shows what follows.
    t[12] = [](Verbos& v) {
        TouchFuera(v);
        Dice(v, 325);
        Despues(v, kAntesDelComicMs, [&v] {
            v.LanzaComic(8, std::nullopt, [&v] {
                v.BloqueaObjetoEnBBDD(IDs::ASCENSOR, true, false, INF_OBJ::ABRIR_CERRAR, false);
                if (!Evento(v, IDs::EVENTO_ASSBOOK_VISTO)) {
                    v.BloqueaObjetoEnBBDD(IDs::PUERTA_FUERA_DESPACHO_JEFE, true, false, INF_OBJ::ABRIR_CERRAR,
                                          false);
                    v.SetDialogo(IDs::JEFE, 30, true);
                    v.SetDialogo(IDs::NOVIA, 45, true);
                    v.SetPistaDesbloqueada(22);
                    v.SetEvento(IDs::EVENTO_ASSBOOK_VISTO);
                }
                v.SetCombCargaEscenario(117);
            });
        });
    };

    // The sales report for the boss.
    t[16] = [](Verbos& v) { Habla(v, 144, IDs::JEFE); };

    // The boss's wallet: play money and a VIP metro card inside.
    t[17] = [](Verbos& v) {
        if (!Tiene(v, IDs::BILLETERA_JEFE)) {
            Dice(v, 329);
            return;
        }
        Dice(v, 328);
        v.BloqueaObjetoEnBBDD(IDs::PUERTA_CASA_X, true, true);
        v.BloqueaObjetoEnBBDD(IDs::DETECTIVE, true, false);
        v.EliminaObjetoInv(IDs::BILLETERA_JEFE);
        v.CreaObjetoInventario(IDs::BILLETES_MONOPOLY, ImagenInv("billetes_monopoly.png"), 330, {}, {}, 331);
        v.CreaObjetoInventario(IDs::TARJETA_METRO_VIP, ImagenInv("tarjeta_metro_vip.png"), 332, {}, {}, 333);
        v.SetPistaDesbloqueada(25);
    };

    // Behind the boss's books: a physics book.
    t[20] = [](Verbos& v) {
        Dice(v, 334);
        Cambia(v, IDs::LIBROS_ESTANTE_JEFE, IDs::LIBRO_FISICA);
    };

    // The coffee machine fills the plain cup.
    t[37] = [](Verbos& v) {
        if (!Tiene(v, IDs::VASO_PLASTICO)) {
            Dice(v, 352);
        } else if (Tiene(v, IDs::VASO_CON_CAFE)) {
            Dice(v, 353);
        } else {
            LlenaVaso(v, IDs::MAQUINA_CAFE, IDs::VASO_CON_CAFE);
        }
    };

    // The machine loaded with the tea bag fills the plain cup with tea.
    t[38] = [](Verbos& v) {
        if (!Tiene(v, IDs::VASO_PLASTICO)) {
            Dice(v, 354);
        } else if (Tiene(v, IDs::VASO_CON_TE)) {
            Dice(v, 355);
        } else {
            LlenaVaso(v, IDs::MAQUINA_CAFE_CON_TE, IDs::VASO_CON_TE);
        }
    };

    // One plain cup from the stack.
    t[39] = [](Verbos& v) {
        if (Tiene(v, IDs::VASO_PLASTICO)) {
            Dice(v, 356);
            return;
        }
        // The cup has no take of its own: shown without a slot for it, it would cover the stack.
        if (!HayHueco(v)) return;
        Revela(v, IDs::VASO_PLASTICO);
    };

    // The tea bag in the empty machine.
    t[40] = [](Verbos& v) {
        Dice(v, 357);
        v.EliminaObjetoInv(IDs::BOLSITA_TE);
        Cambia(v, IDs::MAQUINA_CAFE_VACIA, IDs::MAQUINA_CAFE_CON_TE);
    };

    // Drinking the coffee, or the tea.
    t[41] = [](Verbos& v) { Bebe(v, IDs::EVENTO_TOMAR_CAFE, IDs::VASO_CON_CAFE, 358); };
    t[42] = [](Verbos& v) { Bebe(v, IDs::EVENTO_TOMAR_TE, IDs::VASO_CON_TE, 360); };

    // Coffee or tea for the crazy colleague.
    t[43] = [](Verbos& v) { Habla(v, 153, IDs::LOCO_TRABAJO); };
    t[44] = [](Verbos& v) { Habla(v, 154, IDs::LOCO_TRABAJO); };

    // The camera on the crazy colleague: it depends on his mood.
    t[45] = [](Verbos& v) {
        if (Evento(v, IDs::EVENTO_FOTO_OK)) {
            Dice(v, 361);
        } else if (Evento(v, IDs::EVENTO_LOCO_FRENETICO)) {
            Dice(v, 362);
        } else if (Evento(v, IDs::EVENTO_LOCO_CALMADO)) {
            // The photo he takes can only be handed over: no slot, no photo session yet.
            if (HayHueco(v)) Habla(v, 155, IDs::LOCO_TRABAJO);
        } else {
            Habla(v, 57, IDs::LOCO_TRABAJO);
        }
    };

    // The water machine fills the plain cup with water.
    t[56] = [](Verbos& v) {
        if (Tiene(v, IDs::VASO_CON_AGUA)) {
            Dice(v, 464);
        } else if (!Tiene(v, IDs::VASO_PLASTICO)) {
            Dice(v, 377);
        } else {
            v.EliminaObjetoInv(IDs::VASO_PLASTICO);
            v.CreaObjetoInventario(IDs::VASO_CON_AGUA, ImagenInv("vaso_con_agua_inv.png"), 378,
                                   {IDs::BOLSITA_TE}, {126}, 379,
                                   SegundaAccion{.accion = INF_OBJ::USAR, .usarID = 127});
        }
    };
}

}  // namespace aventura
