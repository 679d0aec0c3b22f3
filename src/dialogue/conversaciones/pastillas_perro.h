// The dog's pills, which two conversations of the rich quarter hand over alike.
#pragma once

#include "core/verbos.h"
#include "dialogue/conversaciones/imagen_inventario.h"

namespace aventura {

// The pills take a cocktail to make it a sleeping draught; taken alone they are of no use.
inline void DaPastillasPerro(Verbos& v) {
    v.CreaObjetoInventario(IDs::PASTILLAS_PERRO, ImagenInventario("pastillas_perro_inv.png"), 459,
                           {IDs::COCTEL_NORMAL, IDs::COCTEL_EXPLOSIVO, IDs::COCTEL_CARGADO, IDs::COCTEL_CASA},
                           {89, 91, 90, 89}, 460,
                           SegundaAccion{.accion = INF_OBJ::USAR, .IDtexto = 461, .bloqueado = true});
}

}  // namespace aventura
