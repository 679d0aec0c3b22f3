// The conversation texts: one table per language, read from the resource folder's "Textos/"
// files dialogos_english.tsv, dialogos_spanish.tsv, dialogos_french.tsv, dialogos_italian.tsv and
// dialogos_german.tsv (the general texts' format: one "id<TAB>text" a line, ids 1 to 1410).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/idioma.h"
#include "core/registro.h"
#include "core/textos.h"

namespace aventura {

class TextosDialogos {
  public:
    TextosDialogos(const std::string& carpetaTextos, Registro& log);

    // The text of id in that language's own table; never another language's.
    std::optional<std::string> GetTexto(std::optional<int> id, Idioma idioma) const;
    // The text of a question or line: the language asked, else English, else Spanish.
    std::optional<std::string> GetTextoFrase(std::optional<int> id, Idioma idioma) const;

    static std::string NombreArchivo(Idioma idioma);

  private:
    std::array<TablaTextos, NUM_IDIOMAS> tablas_;
};

}  // namespace aventura
