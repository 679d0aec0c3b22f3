// The pet shop in the market corridor: the seller's computer, the fish tank and the disguise
// made of it (glue, a joke nose and paint) for meeting Billy.
#include "world/puzzles/guiones.h"

namespace aventura {
namespace {
constexpr double kBuscaPeceraMs = 3000;

// The tank variants, each with the image, name and description it carries as an item.
void PeceraPintadaConPegamento(Verbos& v) {
    v.CreaObjetoInventario(IDs::PECERA_PINTADA_CON_PEGAMENTO, ImagenInv("pecera_pintada_pegamento_inv.png"),
                           383, {IDs::NARIZ_DE_BROMA}, {62}, 384);
}

void PeceraPintadaConPeluca(Verbos& v) {
    v.CreaObjetoInventario(IDs::PECERA_PINTADA_CON_PELUCA, ImagenInv("pecera_pintada_peluca_inv.png"), 386,
                           {IDs::BILLY}, {64}, 387);
}
}  // namespace

void GuionesTiendaAnimales(TablaGuiones& t) {
    // The tank can be taken only once the computer is broken and the seller is away from it:
    // still searching in this visit, or gone for good (his object stays blocked in the save, while
    // the search itself is forgotten at a scene change or a restart).
    t[52] = [](Verbos& v) {
        const bool fuera =
            EventoTemporal(v, IDs::EVENTO_BUSCAR_PC) || v.IsObjetoEscenarioBloqueado(IDs::VENDEDOR_ANIMALES);
        if (!Evento(v, IDs::EVENTO_PC_ROTO) || !fuera) {
            Habla(v, 66, IDs::VENDEDOR_ANIMALES);
            return;
        }
        TouchFuera(v);
        v.AnimCoger(v.GetObjetoEscenario(IDs::PECERA));
        Cambia(v, IDs::PECERA_QUIETA, IDs::PECERA);
        Despues(v, kBuscaPeceraMs, [&v] {
            v.AnimCoger(v.GetObjetoEscenario(IDs::PECERA));
            Coge(v, IDs::PECERA);
            v.BloqueaObjeto(IDs::PECERA_QUIETA, true);
            v.BloqueaObjeto(IDs::PEZ_MUERTO, false);
            Dice(v, 374);
            TouchDentro(v);
        });
    };

    // Water in the socket while the seller looks for a computer part: a short circuit.
    t[53] = [](Verbos& v) {
        if (!EventoTemporal(v, IDs::EVENTO_BUSCAR_PC)) {
            Dice(v, 375);
            return;
        }
        v.SetEvento(IDs::EVENTO_BUSCAR_PC, false, true);
        v.ResumeAnimacion(IDs::VENDEDOR_ANIMALES);
        v.EliminaObjetoInv(IDs::VASO_CON_AGUA);
        Cambia(v, IDs::ENCHUFE, IDs::ENCHUFE_ROTO);
        v.SetEvento(IDs::EVENTO_PC_ROTO);
        Habla(v, 67, IDs::VENDEDOR_ANIMALES);
    };

    // Coffee or tea in the socket: not that.
    t[54] = [](Verbos& v) { Dice(v, 376); };
    t[55] = [](Verbos& v) { Dice(v, 489); };

    // Talking to the seller while he is out of reach.
    t[57] = [](Verbos& v) {
        if (v.IsObjetoEscenarioBloqueado(IDs::PECERA_QUIETA)) {
            Dice(v, 488);
        } else if (EventoTemporal(v, IDs::EVENTO_BUSCAR_PC)) {
            Dice(v, 380);
        } else {
            Habla(v, 163, IDs::VENDEDOR_ANIMALES);
        }
    };

    // A tube of glue from the box.
    t[60] = [](Verbos& v) {
        Cambia(v, IDs::CAJA_PEGAMENTO, IDs::CAJA_SIN_PEGAMENTO);
        v.CreaObjetoInventario(IDs::PEGAMENTO, ImagenInv("pegamento_inv.png"), 381,
                               {IDs::PECERA, IDs::PECERA_PINTADA, IDs::NARIZ_DE_BROMA}, {61, 61, 138}, 382);
    };

    // Glue on the tank, painted or not.
    t[61] = [](Verbos& v) {
        if (Tiene(v, IDs::PECERA_PINTADA)) {
            v.EliminaObjetoInv(IDs::PECERA_PINTADA);
            v.EliminaObjetoInv(IDs::PEGAMENTO);
            Dice(v, 483);
            PeceraPintadaConPegamento(v);
            return;
        }
        v.EliminaObjetoInv(IDs::PECERA);
        v.EliminaObjetoInv(IDs::PEGAMENTO);
        Dice(v, 483);
        v.CreaObjetoInventario(IDs::PECERA_CON_PEGAMENTO, ImagenInv("pecera_pegamento_inv.png"), 385,
                               {IDs::ROTULADOR, IDs::NARIZ_DE_BROMA}, {63, 62}, 384);
    };

    // The joke nose's wig stuck on the glued tank.
    t[62] = [](Verbos& v) {
        v.EliminaObjetoInv(IDs::NARIZ_DE_BROMA);
        if (Tiene(v, IDs::PECERA_PINTADA_CON_PEGAMENTO)) {
            v.EliminaObjetoInv(IDs::PECERA_PINTADA_CON_PEGAMENTO);
            PeceraPintadaConPeluca(v);
            return;
        }
        v.EliminaObjetoInv(IDs::PECERA_CON_PEGAMENTO);
        v.CreaObjetoInventario(IDs::PECERA_CON_PELUCA, ImagenInv("pecera_peluca_inv.png"), 388,
                               {IDs::ROTULADOR}, {63}, 389);
    };

    // The marker paints whichever tank he holds; the marker stays.
    t[63] = [](Verbos& v) {
        if (Tiene(v, IDs::PECERA)) {
            v.EliminaObjetoInv(IDs::PECERA);
            v.CreaObjetoInventario(IDs::PECERA_PINTADA, ImagenInv("pecera_pintada_inv.png"), 390,
                                   {IDs::PEGAMENTO, IDs::NARIZ_DE_BROMA}, {61, 137}, 391);
        } else if (Tiene(v, IDs::PECERA_CON_PELUCA)) {
            v.EliminaObjetoInv(IDs::PECERA_CON_PELUCA);
            PeceraPintadaConPeluca(v);
        } else {
            v.EliminaObjetoInv(IDs::PECERA_CON_PEGAMENTO);
            PeceraPintadaConPegamento(v);
        }
    };

    // Billy, once they have met.
    t[65] = [](Verbos& v) {
        if (Evento(v, IDs::EVENTO_BILLY_CONOCIDO)) {
            Habla(v, 81, IDs::BILLY);
        } else {
            Dice(v, 393);
        }
    };
}

}  // namespace aventura
