// The moves of a playtest file: one a line, "# " starts a comment.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace playtest {

enum class Tipo {
    NuevaPartida,
    Continuar,
    Reinicia,
    Mirar,
    Coger,
    Usar,
    Hablar,
    Ir,
    ItemMirar,
    ItemUsar,
    Soltar,
    Combinar,
    Preguntar,
    Llamar,
    Pista,
    Metro,
    Toque,
    Atras,
    Espera,
    Foto,
    EsperaEscena,
    EsperaTiene,
    EsperaFalta,
    EsperaEvento,
    EsperaMenu,
};

struct Movimiento {
    Tipo tipo = Tipo::Espera;
    bool ahora = false;   // "now": do not wait for what follows
    std::string a;        // first argument: an object, item, scene, contact or file
    std::string b;        // second argument: the target of a drop or combination
    int n = 0;            // a question number or milliseconds
    float x = 0, y = 0;   // a raw tap
    std::string archivo;  // where it was read
    int linea = 0;
    std::string texto;  // the line as written
};

// Parses one line; nullopt for blank and comment lines. Throws std::runtime_error on a bad line.
std::optional<Movimiento> Lee(const std::string& linea, const std::string& archivo, int numero);
std::vector<Movimiento> LeeArchivo(const std::string& ruta);

}  // namespace playtest
