/*
 * Translates a language between its enum value, stored number, device code and file tag through
 * one constant table, and picks the language at start-up. Enum values count from 1 and table rows
 * from 0, so each lookup shifts by one. DetectaIdioma reads the saved language, lets EligeIdioma
 * decide without touching the store, and writes back just when the decision asks for it.
 */
#include "core/idioma.h"

#include <array>

#include "core/estado_mem.h"

namespace aventura {
namespace {

struct DatosIdioma {
    std::string_view codigo;
    std::string_view etiqueta;
};

// By index, EN first.
constexpr std::array<DatosIdioma, NUM_IDIOMAS> kIdiomas = {{
    {"en", "EN"},
    {"es", "ES"},
    {"fr", "FR"},
    {"it", "IT"},
    {"de", "GR"},
}};

const DatosIdioma& Datos(Idioma idioma) {
    const int n = static_cast<int>(idioma);
    // An enum can hold any int; an unknown value reads as English rather than off the table.
    if (n < 1 || n > NUM_IDIOMAS) return kIdiomas[0];
    // ES is 2 and so reads row 1.
    return kIdiomas[static_cast<std::size_t>(n - 1)];
}

}  // namespace

std::string_view CodigoIdioma(Idioma idioma) {
    return Datos(idioma).codigo;
}
std::string_view EtiquetaIdioma(Idioma idioma) {
    return Datos(idioma).etiqueta;
}

// The range is tested on the wide type before the cast, so a huge number cannot be narrowed into a
// valid language: 5 gives GR, 0 and 6 give nothing.
std::optional<Idioma> IdiomaDesdeNumero(long long numero) {
    if (numero < 1 || numero > NUM_IDIOMAS) return std::nullopt;
    return static_cast<Idioma>(numero);
}

std::optional<Idioma> IdiomaDesdeCodigo(std::string_view codigo) {
    for (int i = 0; i < NUM_IDIOMAS; ++i)
        if (kIdiomas[static_cast<std::size_t>(i)].codigo == codigo) return static_cast<Idioma>(i + 1);
    return std::nullopt;
}

EleccionIdioma EligeIdioma(std::optional<Idioma> guardado, std::string_view codigoDispositivo,
                           Registro& log) {
    if (guardado) {
        log.Linea("INFO: Ya hay un idioma seleccionado, ignorando la deteccion de idioma");
        return {.idioma = *guardado, .guardar = false};
    }
    // The fallback is marked for saving too, so once stored it wins over the device code at later
    // starts.
    EleccionIdioma eleccion{.idioma = Idioma::EN, .guardar = true};
    if (auto delDispositivo = IdiomaDesdeCodigo(codigoDispositivo)) {
        eleccion.idioma = *delDispositivo;
        log.Linea("INFO: Idioma del dispositivo detectado correctamente!");
    }
    return eleccion;
}

Idioma DetectaIdioma(EstadoMem& estado, std::string_view codigoDispositivo, Registro& log) {
    const EleccionIdioma eleccion = EligeIdioma(estado.GetIdioma(), codigoDispositivo, log);
    if (eleccion.guardar) estado.SetIdioma(eleccion.idioma);
    return eleccion.idioma;
}

}  // namespace aventura
