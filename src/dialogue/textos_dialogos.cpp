/*
 * Loads one text table per language at construction and looks texts up by id from those tables
 * afterwards. GetTexto stays within one language, and GetTextoFrase builds its fallback on it.
 */
#include "dialogue/textos_dialogos.h"

#include <filesystem>

#include "dialogue/plantilla_dialogos.h"

namespace aventura {

TextosDialogos::TextosDialogos(const std::string& carpetaTextos, Registro& log) {
    for (int i = 1; i <= NUM_IDIOMAS; ++i) {
        const auto idioma = static_cast<Idioma>(i);
        const std::string ruta = (std::filesystem::path(carpetaTextos) / NombreArchivo(idioma)).string();
        // Idioma values count from 1 and the array from 0, hence the minus one here and in
        // GetTexto.
        tablas_[static_cast<std::size_t>(i - 1)] = CargaTablaTextos(ruta, NUM_TEXTOS_DIALOGO, log);
    }
}

std::string TextosDialogos::NombreArchivo(Idioma idioma) {
    switch (idioma) {
        case Idioma::EN:
            return "dialogos_english.tsv";
        case Idioma::ES:
            return "dialogos_spanish.tsv";
        case Idioma::FR:
            return "dialogos_french.tsv";
        case Idioma::IT:
            return "dialogos_italian.tsv";
        case Idioma::GR:
            return "dialogos_german.tsv";
    }
    return "dialogos_english.tsv";
}

std::optional<std::string> TextosDialogos::GetTexto(std::optional<int> id, Idioma idioma) const {
    const int n = static_cast<int>(idioma);
    // No id, an id below 1 or a language without a table gives no text; the casts to size_t below
    // rely on this.
    if (!id || *id < 1 || n < 1 || n > NUM_IDIOMAS) return std::nullopt;
    const auto& tabla = tablas_[static_cast<std::size_t>(n - 1)];
    if (static_cast<std::size_t>(*id) >= tabla.size()) return std::nullopt;
    return tabla[static_cast<std::size_t>(*id)];
}

std::optional<std::string> TextosDialogos::GetTextoFrase(std::optional<int> id, Idioma idioma) const {
    // For Idioma::FR the order is French, English, Spanish; nullopt comes back only when all three
    // lack the id.
    if (auto t = GetTexto(id, idioma)) return t;
    if (auto t = GetTexto(id, Idioma::EN)) return t;
    return GetTexto(id, Idioma::ES);
}

}  // namespace aventura
