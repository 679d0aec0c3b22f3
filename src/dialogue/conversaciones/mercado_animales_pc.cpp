// The market corridor: the animal seller's questions, which lead on by whether the work
// computer has been broken.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesVendedorAnimalesPC(TablaDialogos& d) {
    // The seller answers; two of the answers lead on to 167 or 164.
    Reaccion segunPC = [](Verbos& v) { return v.GetEstadoEvento(IDs::EVENTO_PC_ROTO, false) ? 167 : 164; };
    d.Define(65,
             {
                 .pregunta = Preguntas{Pregunta(493), Pregunta(494), Pregunta(495), Pregunta(496).Salir()},
                 .respuesta = {Lineas(497, 498).Habla(NPC::Vendedor_animales, {1}),
                               Lineas(499, 501).Habla(NPC::Vendedor_animales, {1, 3}).Despues(3, segunPC),
                               Lineas(502, 506).Habla(NPC::Vendedor_animales, {1, 4, 5}).Despues(5, segunPC),
                               {}},
                 .avatares = {NPC::Vendedor_animales},
             });
}

}  // namespace aventura
