// The files of conversations: each defines one function that fills its conversations into the
// table. Add one declaration and one call for each new file; the order does not matter.
#pragma once

#include "dialogue/plantilla_dialogos.h"

namespace aventura {

// Declarations, one a file.

inline void RellenaConversaciones([[maybe_unused]] TablaDialogos& d) {
    // Calls, one a file.
}

}  // namespace aventura
