// The general texts: every text the game shows or says outside conversations and comics, by
// id, in five languages, with the fallback to English and then Spanish.
//
// Each language's texts live in one UTF-8 file in the resource folder's "Textos/" folder, named
// after the language's tag: EN_textosPJ.tsv, ES_textosPJ.tsv, FR_textosPJ.tsv, IT_textosPJ.tsv,
// GR_textosPJ.tsv. One text a line:
//
//     <id><TAB><text>
//
// where id is a whole number from 1 to 613 and the text runs to the end of the line. In the
// text, "\n" stands for a line break and "\\" for a backslash. Lines starting with "#" are
// comments and blank lines are skipped. A line without a tab, with a bad id, an empty text, an
// id given twice or bytes that are not UTF-8 is logged with its file and line number and
// skipped. A missing file is logged and leaves that language empty, so the fallback answers.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/idioma.h"
#include "core/registro.h"

namespace aventura {

// General texts are numbered 1 to this.
inline constexpr int NUM_TEXTOS_PJ = 613;

// One language's table of a text file in the format above, indexed by id (entry 0 unused).
using TablaTextos = std::vector<std::optional<std::string>>;

// Reads a file of `id<TAB>text` lines with ids 1 to maxId into a table, logging and skipping
// bad lines as above; a missing file is logged and gives an empty table of that size. The
// conversation and comic texts use the same format in files of their own.
TablaTextos CargaTablaTextos(const std::string& ruta, int maxId, Registro& log);

// The answer of a lookup: a text, a bad id, or no text in any of the fallback languages.
struct Frase {
    enum class Resultado { Texto, IdIncorrecta, Ninguna };
    Resultado resultado = Resultado::Ninguna;
    std::string texto;

    bool ok() const { return resultado == Resultado::Texto; }
    bool operator==(const Frase&) const = default;
};

class TextosPJ {
  public:
    // Reads the five files from carpetaTextos (the resource folder's "Textos/"). The selected
    // language is asked anew at every lookup.
    TextosPJ(std::string carpetaTextos, std::function<Idioma()> idiomaSeleccionado, Registro& log);

    // The text of id in the selected language, else in English, else in Spanish.
    Frase getFrase(std::optional<int> id) const;
    // The same, as a plain text: empty when there is none.
    std::string Texto(int id) const;
    // Whether a language's own table holds id (no fallback).
    bool Tiene(Idioma idioma, int id) const;

    // The file name of a language's texts ("EN_textosPJ.tsv").
    static std::string NombreArchivo(Idioma idioma);

  private:
    using Tabla = TablaTextos;

    void Carga(Idioma idioma);
    const Tabla& TablaDe(Idioma idioma) const;

    std::string carpeta_;
    std::function<Idioma()> idiomaSeleccionado_;
    Registro& log_;
    std::array<Tabla, NUM_IDIOMAS> tablas_;
};

}  // namespace aventura
