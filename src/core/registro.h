// The game's console log. Start-up writes one notice and then silences it unless the build is
// a debug one; tests read the lines back. Save failures bypass it and always reach stderr.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace aventura {

class Registro {
  public:
    // Writes a line to the console while logging is on; tests see every line either way.
    void Linea(std::string_view texto);
    void SetActivo(bool activo) { activo_ = activo; }
    bool IsActivo() const { return activo_; }
    // Every line written, whether or not it reached the console (bounded).
    const std::vector<std::string>& Lineas() const { return lineas_; }
    bool Contiene(std::string_view fragmento) const;
    void Limpia() { lineas_.clear(); }

  private:
    bool activo_ = true;
    std::vector<std::string> lineas_;
};

}  // namespace aventura
