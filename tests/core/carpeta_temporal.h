// A fresh folder under the system's temporary folder, removed with all it holds.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace aventura::prueba {

// Each instance owns its folder, so it can't be copied: two owners would both delete it.
class CarpetaTemporal {
  public:
    CarpetaTemporal() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "aventura-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, hence the writable string; the path is
        // kept only on success.
        if (mkdtemp(plantilla.data())) ruta_ = plantilla;
    }
    ~CarpetaTemporal() {
        std::error_code ec;
        // The error_code overload reports failures without throwing, which matters inside a
        // destructor.
        std::filesystem::remove_all(ruta_, ec);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::filesystem::path& ruta() const { return ruta_; }
    std::string str() const { return ruta_.string(); }
    std::filesystem::path operator/(const std::string& nombre) const { return ruta_ / nombre; }

    // The stream closes on return, so the content can be read back at once. Parent folders are not
    // created.
    void Escribe(const std::string& nombre, const std::string& contenido) const {
        std::ofstream f(ruta_ / nombre, std::ios::binary);
        f << contenido;
    }

  private:
    std::filesystem::path ruta_;
};

}  // namespace aventura::prueba
