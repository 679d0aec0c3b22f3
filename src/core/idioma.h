// The game's five languages, their device codes and the rule that picks one at start-up.
#pragma once

#include <optional>
#include <string_view>

#include "core/registro.h"

namespace aventura {

class EstadoMem;

// Index into every per-language text table; the numbers are stored in the save.
enum class Idioma : int { EN = 1, ES = 2, FR = 3, IT = 4, GR = 5 };  // GR is German

inline constexpr int NUM_IDIOMAS = 5;

// The device language code of a language ("en", "es", "fr", "it", "de").
std::string_view CodigoIdioma(Idioma idioma);
// The upper-case tag that names the language's files ("EN", "ES", "FR", "IT", "GR").
std::string_view EtiquetaIdioma(Idioma idioma);

// The language of a stored number, when it is one of the five.
std::optional<Idioma> IdiomaDesdeNumero(long long numero);
// The language of a device code, compared exactly: "de" is German, "DE" or "de-AT" is none.
std::optional<Idioma> IdiomaDesdeCodigo(std::string_view codigo);

struct EleccionIdioma {
    Idioma idioma = Idioma::EN;
    bool guardar = false;  // true when the choice is new and must be saved
};

// The start-up choice: a saved language wins and nothing is saved; otherwise the device's
// language when it is one of the five, else English, and that choice is to be saved.
EleccionIdioma EligeIdioma(std::optional<Idioma> guardado, std::string_view codigoDispositivo, Registro& log);

// The same choice against the save store: reads the saved language and saves a new choice.
Idioma DetectaIdioma(EstadoMem& estado, std::string_view codigoDispositivo, Registro& log);

}  // namespace aventura
