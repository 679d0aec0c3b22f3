/*
 * Fetches the global constants from the linked engine at each call.
 */
#include "core/verbos.h"

namespace aventura {

const Constantes& Verbos::G() const {
    return enlaces_.motor->constantes();
}

}  // namespace aventura
