// The image path of an item that a conversation hands over, under the inventory folder.
#pragma once

#include <string>
#include <string_view>

#include "core/motor.h"

namespace aventura {

inline std::string ImagenInventario(std::string_view archivo) {
    return std::string(Constantes::INVENTARIO) + std::string(archivo);
}

}  // namespace aventura
