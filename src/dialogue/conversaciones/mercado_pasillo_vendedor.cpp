// The market corridor: the pet seller, who goes looking for the computer he is asked about and
// comes back after a while, unless the computer is broken by then.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

// How long the pet seller looks for the computer before he comes back to talk.
constexpr double kBusquedaPcMs = 9000;

// The seller has been sent to look for the computer. With the computer already broken he just
// leaves for good (his blocked object is what leaves the fish tank free at later visits);
// otherwise he searches, and comes back only while the search is still on (the computer broken
// meanwhile or a scene change ends it).
void VaABuscarPc(Verbos& v) {
    const bool roto = v.GetEstadoEvento(IDs::EVENTO_PC_ROTO, false);
    if (roto) {
        v.BloqueaNPC(IDs::VENDEDOR_ANIMALES, true);
        v.BloqueaObjeto(IDs::VENDEDOR_ANIMALES, true);
    } else {
        v.PausaAnim(IDs::VENDEDOR_ANIMALES);
        v.LanzaAnimacion(IDs::VENDEDOR_ANIMALES, "buscando");
    }
    v.SetEvento(IDs::EVENTO_BUSCAR_PC, true, true);
    if (roto) return;
    v.Espera(kBusquedaPcMs, [&v] {
        if (!v.GetEstadoEvento(IDs::EVENTO_BUSCAR_PC, false, true)) return;
        v.SetEvento(IDs::EVENTO_BUSCAR_PC, false, true);
        v.ResumeAnimacion(IDs::VENDEDOR_ANIMALES);
        v.FuerzaPararPJ(v.GetDirContraria(v.GetDireccionProta(v.GetObjetoEscenario(IDs::VENDEDOR_ANIMALES))));
        v.ComienzaConversacion(165, IDs::VENDEDOR_ANIMALES);
    });
}

}  // namespace

void ConversacionesMercadoPasilloVendedor(TablaDialogos& d) {
    // The pet seller's questions; the fourth leads on to the computer (65).
    d.Define(163, {
                      .pregunta = Preguntas{Pregunta(1131), Pregunta(1132), Pregunta(1133), Pregunta(1134),
                                            Pregunta(1135).Salir()},
                      .respuesta = {Lineas(1136, 1138).Habla(NPC::Vendedor_animales, {1, 2, 3}),
                                    Lineas(1139, 1143).Habla(NPC::Vendedor_animales, {1, 3, 5}),
                                    Lineas(1144, 1146).Habla(NPC::Vendedor_animales, {1, 2}),
                                    Lineas(1147, 1147).Habla(NPC::Vendedor_animales, {1}).IrA(65),
                                    {}},
                      .avatares = {NPC::Vendedor_animales},
                  });

    // The seller goes to look for the computer.
    d.Define(164,
             {
                 .respuesta = {Lineas(1148, 1148).Habla(NPC::Vendedor_animales, {1}).Despues(1, VaABuscarPc)},
                 .avatares = {NPC::Vendedor_animales},
             });

    // Back from the search.
    d.Define(165, {
                      .respuesta = {Lineas(1149, 1150).Habla(NPC::Vendedor_animales, {1, 2})},
                      .avatares = {NPC::Vendedor_animales},
                  });

    // The computer is broken: the seller has something to say first, then goes all the same (164).
    d.Define(167, {
                      .respuesta = {Lineas(1164, 1164).Habla(NPC::Vendedor_animales, {1}).IrA(164)},
                      .avatares = {NPC::Vendedor_animales},
                  });
}

}  // namespace aventura
