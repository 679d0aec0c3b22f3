/*
 * Loads one text table per language at construction and answers lookups from memory.
 * CargaTablaTextos checks each line and stores the unescaped text under its id; getFrase then
 * tries the selected language, English and Spanish in turn. Bad lines and missing texts are
 * reported but never stop the load, so a gap shows up only as a fallback or an empty answer at
 * lookup.
 */
#include "core/textos.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace aventura {
namespace {

// Whether s is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool EsUtf8(std::string_view s) {
    // Each lead byte sets how many bytes follow, the smallest code point that length may carry,
    // and its own payload bits. For C3 B1, extra is 1 and cp starts at 3; the second byte makes it
    // (3 << 6) | 0x31 = 0xF1, which passes the 0x80 minimum. C0 80 decodes to 0 and is refused as
    // overlong.
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        unsigned min = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Turns the file's escapes into the text: "\n" a line break, "\\" a backslash.
std::string Desescapa(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Both characters of an escape are consumed together, so two backslashes followed by n
        // give a backslash and an n, not a line break. A backslash before another character, or at
        // the very end, stays as written.
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
            r += s[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            r += s[i];
        }
    }
    return r;
}

}  // namespace

TextosPJ::TextosPJ(std::string carpetaTextos, std::function<Idioma()> idiomaSeleccionado, Registro& log)
    : carpeta_(std::move(carpetaTextos)), idiomaSeleccionado_(std::move(idiomaSeleccionado)), log_(log) {
    for (int i = 1; i <= NUM_IDIOMAS; ++i) Carga(static_cast<Idioma>(i));
}

std::string TextosPJ::NombreArchivo(Idioma idioma) {
    return std::string(EtiquetaIdioma(idioma)) + "_textosPJ.tsv";
}

TablaTextos CargaTablaTextos(const std::string& ruta, int maxId, Registro& log) {
    // One extra entry lets an id index the table directly: ids 1 to 613 need 614 entries.
    TablaTextos tabla(static_cast<std::size_t>(maxId) + 1, std::nullopt);
    const std::string nombre = std::filesystem::path(ruta).filename().string();
    std::ifstream f(ruta, std::ios::binary);
    // A damaged table is told on standard error whatever the log switch says: the player would
    // otherwise only see blank bubbles.
    if (!f) {
        log.Linea("ERROR: no existe el archivo de textos: " + ruta);
        std::fprintf(stderr, "ERROR: text table %s: cannot be read; its texts are missing\n", ruta.c_str());
        return tabla;
    }
    std::string primeraMala;
    auto malFormada = [&](int numero, std::string_view motivo) {
        log.Linea("ERROR: linea de textos mal formada (" + std::string(motivo) + "): " + nombre + ":" +
                  std::to_string(numero));
        if (primeraMala.empty()) primeraMala = "line " + std::to_string(numero) + ": " + std::string(motivo);
    };
    std::string linea;
    for (int numero = 1; std::getline(f, linea); ++numero) {
        // Left in place, the mark would make an id on the first line unreadable or hide a leading
        // "#".
        if (numero == 1 && linea.starts_with("\xEF\xBB\xBF")) linea.erase(0, 3);  // byte order mark
        // The file is opened in binary, so Windows line ends arrive with their carriage return. It
        // goes before the blank test so that such a line counts as blank.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (linea.empty() || linea.front() == '#') continue;
        const auto tab = linea.find('\t');
        if (tab == std::string::npos) {
            malFormada(numero, "sin tabulador");
            continue;
        }
        int id = 0;
        const char* inicio = linea.data();
        const auto [fin, ec] = std::from_chars(inicio, inicio + tab, id);
        // The number must fill the whole field before the tab: "12x" and "12 " stop short of it,
        // and a leading space or plus sign fails to parse.
        if (ec != std::errc() || fin != inicio + tab || id < 1 || id > maxId) {
            malFormada(numero, "id incorrecta");
            continue;
        }
        // Only the first tab separates; later ones belong to the text.
        const std::string_view crudo = std::string_view(linea).substr(tab + 1);
        if (crudo.empty()) {
            malFormada(numero, "texto vacio");
            continue;
        }
        if (!EsUtf8(crudo)) {
            malFormada(numero, "no es UTF-8");
            continue;
        }
        auto& entrada = tabla[static_cast<std::size_t>(id)];
        // The first valid line for an id wins. A rejected line stores nothing, so a later good
        // line can still fill that id.
        if (entrada) {
            malFormada(numero, "id repetida");
            continue;
        }
        entrada = Desescapa(crudo);
    }
    // Entry 0 is always empty and must not count as missing. A repeated id alone gives a count of
    // 0 but still prints the summary, because primeraMala is set.
    const auto faltan = std::count(tabla.begin() + 1, tabla.end(), std::nullopt);
    if (faltan > 0 || !primeraMala.empty())
        std::fprintf(stderr, "ERROR: text table %s: %ld of %d texts missing%s%s\n", ruta.c_str(),
                     static_cast<long>(faltan), maxId, primeraMala.empty() ? "" : "; first bad ",
                     primeraMala.c_str());
    return tabla;
}

void TextosPJ::Carga(Idioma idioma) {
    tablas_[static_cast<std::size_t>(static_cast<int>(idioma) - 1)] = CargaTablaTextos(
        (std::filesystem::path(carpeta_) / NombreArchivo(idioma)).string(), NUM_TEXTOS_PJ, log_);
}

// Languages count from 1 and slots from 0. A value outside the range gets the English table, which
// keeps the index valid.
const TextosPJ::Tabla& TextosPJ::TablaDe(Idioma idioma) const {
    int n = static_cast<int>(idioma);
    if (n < 1 || n > NUM_IDIOMAS) n = static_cast<int>(Idioma::EN);
    return tablas_[static_cast<std::size_t>(n - 1)];
}

bool TextosPJ::Tiene(Idioma idioma, int id) const {
    // The range test comes first because it guards the index.
    return id >= 1 && id <= NUM_TEXTOS_PJ && TablaDe(idioma)[static_cast<std::size_t>(id)].has_value();
}

Frase TextosPJ::getFrase(std::optional<int> id) const {
    // Only an absent id or one below 1 is answered as IdIncorrecta; 700 passes here, is found in
    // no table and ends as Ninguna.
    if (!id || *id < 1) {
        log_.Linea("ERROR: ID de frase incorrecta!");
        return {.resultado = Frase::Resultado::IdIncorrecta};
    }
    const Idioma seleccionado = idiomaSeleccionado_ ? idiomaSeleccionado_() : Idioma::EN;
    if (Tiene(seleccionado, *id))
        return {.resultado = Frase::Resultado::Texto,
                .texto = *TablaDe(seleccionado)[static_cast<std::size_t>(*id)]};
    log_.Linea(
        "ERROR: \xc2\xa1no existe texto en el idioma seleccionado, devolviendo idioma por defecto! (getFrase "
        "- "
        "textosPJ), FRASE: " +
        std::to_string(*id));
    for (Idioma respaldo : {Idioma::EN, Idioma::ES})
        if (Tiene(respaldo, *id))
            return {.resultado = Frase::Resultado::Texto,
                    .texto = *TablaDe(respaldo)[static_cast<std::size_t>(*id)]};
    return {.resultado = Frase::Resultado::Ninguna};
}

// A bad id and a missing text look the same here. Empty texts are refused at load, so an empty
// result means there was no text.
std::string TextosPJ::Texto(int id) const {
    return getFrase(id).texto;
}

}  // namespace aventura
