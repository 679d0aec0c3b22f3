#include "world/combinacion_objetos.h"

#include <string>

namespace aventura {

CombinacionesGuiones::CombinacionesGuiones(Verbos& verbos, Registro& log) : verbos_(verbos), log_(log) {
    RellenaGuiones(tabla_);
}

void CombinacionesGuiones::LanzaCombinacion(std::optional<int> numeroScript) {
    const Guion* guion = numeroScript ? tabla_.Busca(*numeroScript) : nullptr;
    if (!guion) {
        log_.Linea("ERROR: ID de combinacion no valido, ID: " +
                   (numeroScript ? std::to_string(*numeroScript) : std::string("nil")));
        return;
    }
    if (observador_) observador_(*numeroScript);
    (*guion)(verbos_);
    log_.Linea("Combinacion OK");
}

}  // namespace aventura
