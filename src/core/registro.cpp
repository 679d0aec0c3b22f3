/*
 * Keeps log lines in memory and echoes them to stdout while logging is on.
 */
#include "core/registro.h"

#include <cstdio>

namespace aventura {
namespace {
constexpr std::size_t kLineasGuardadas = 4096;
}

void Registro::Linea(std::string_view texto) {
    if (activo_) {
        std::fwrite(texto.data(), 1, texto.size(), stdout);
        std::fputc('\n', stdout);
    }
    // At 4096 stored lines the oldest 2048 go in one erase, so Contiene can miss old lines.
    if (lineas_.size() >= kLineasGuardadas)
        lineas_.erase(lineas_.begin(), lineas_.begin() + kLineasGuardadas / 2);
    lineas_.emplace_back(texto);
}

bool Registro::Contiene(std::string_view fragmento) const {
    for (const auto& l : lineas_)
        if (l.find(fragmento) != std::string::npos) return true;
    return false;
}

}  // namespace aventura
