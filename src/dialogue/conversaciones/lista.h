// The files of conversations: each defines one function that fills its conversations into the
// table. Add one declaration and one call for each new file; the order does not matter.
#pragma once

#include "dialogue/plantilla_dialogos.h"

namespace aventura {

// Declarations, one a file.
void ConversacionesCasera(TablaDialogos& d);
void ConversacionesDetective(TablaDialogos& d);
void ConversacionesBarColega(TablaDialogos& d);
void ConversacionesBarOlivas(TablaDialogos& d);
void ConversacionesCallejon(TablaDialogos& d);
void ConversacionesOficina(TablaDialogos& d);
void ConversacionesAlcantarilla(TablaDialogos& d);
void ConversacionesBarBarman(TablaDialogos& d);
void ConversacionesJohnnyTequila(TablaDialogos& d);
void ConversacionesMecanicoPalanqueta(TablaDialogos& d);
void ConversacionesCelda(TablaDialogos& d);
void ConversacionesVendedorAnimalesPC(TablaDialogos& d);

inline void RellenaConversaciones([[maybe_unused]] TablaDialogos& d) {
    // Calls, one a file.
    ConversacionesCasera(d);
    ConversacionesDetective(d);
    ConversacionesBarColega(d);
    ConversacionesBarOlivas(d);
    ConversacionesCallejon(d);
    ConversacionesOficina(d);
    ConversacionesAlcantarilla(d);
    ConversacionesBarBarman(d);
    ConversacionesJohnnyTequila(d);
    ConversacionesMecanicoPalanqueta(d);
    ConversacionesCelda(d);
    ConversacionesVendedorAnimalesPC(d);
}

}  // namespace aventura
