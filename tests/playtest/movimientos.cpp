/*
 * Turns the text of a playtest file into Movimiento records. LeeArchivo numbers the lines and
 * hands each to Lee, which splits it into words, takes off an optional now and chooses the type by
 * the verb, checking the number of words before it reads the arguments. A bad line throws, so a
 * file is parsed whole or not at all and no move is played from a faulty one.
 */
#include "movimientos.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace playtest {
namespace {

std::vector<std::string> Palabras(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> v;
    for (std::string w; in >> w;) v.push_back(w);
    return v;
}

// stoi alone would read 12abc as 12, so the place where it stopped is compared with the length of
// the word. On a throw that place is set to 0, which matches no word, since Palabras yields no
// empty ones. Negative numbers pass.
int Entero(const std::string& s, const std::string& linea) {
    std::size_t fin = 0;
    int n = 0;
    try {
        n = std::stoi(s, &fin);
    } catch (...) {
        fin = 0;
    }
    if (fin != s.size()) throw std::runtime_error("not a number: " + s + " in: " + linea);
    return n;
}

}  // namespace

std::optional<Movimiento> Lee(const std::string& linea, const std::string& archivo, int numero) {
    auto w = Palabras(linea);
    // The empty test comes first because the second one needs a word to look at. No space is
    // needed after the sign: #note is a comment too.
    if (w.empty() || w[0][0] == '#') return std::nullopt;
    Movimiento m;
    m.archivo = archivo;
    m.linea = numero;
    m.texto = linea;
    std::size_t i = 0;
    if (w[i] == "now") {
        m.ahora = true;
        ++i;
    }
    // Checks that exactly n words are left. It sees i by reference, after now and the verb have
    // been passed: in "now drop KEY on DOOR" i is 2 and there are 5 words, so falta(3) holds.
    auto falta = [&](std::size_t n) {
        if (w.size() != i + n) throw std::runtime_error("wrong number of words in: " + linea);
    };
    if (i >= w.size()) throw std::runtime_error("a move is missing after now: " + linea);
    const std::string v = w[i++];
    if (v == "new-game") {
        falta(0), m.tipo = Tipo::NuevaPartida;
    } else if (v == "continue") {
        falta(0), m.tipo = Tipo::Continuar;
    } else if (v == "restart") {
        falta(0), m.tipo = Tipo::Reinicia;
    } else if (v == "look" || v == "take" || v == "use" || v == "talk" || v == "go") {
        falta(1);
        m.tipo = v == "look"   ? Tipo::Mirar
                 : v == "take" ? Tipo::Coger
                 : v == "use"  ? Tipo::Usar
                 : v == "talk" ? Tipo::Hablar
                               : Tipo::Ir;
        m.a = w[i];
    } else if (v == "item") {
        falta(2);
        if (w[i] != "look" && w[i] != "use") throw std::runtime_error("item takes look or use: " + linea);
        m.tipo = w[i] == "look" ? Tipo::ItemMirar : Tipo::ItemUsar;
        m.a = w[i + 1];
    } else if (v == "drop") {
        falta(3);
        if (w[i + 1] != "on") throw std::runtime_error("drop ID on X: " + linea);
        m.tipo = Tipo::Soltar, m.a = w[i], m.b = w[i + 2];
    } else if (v == "combine") {
        falta(3);
        if (w[i + 1] != "with") throw std::runtime_error("combine ID with ID: " + linea);
        m.tipo = Tipo::Combinar, m.a = w[i], m.b = w[i + 2];
    } else if (v == "ask") {
        // The comma operator runs these in order, so a missing word throws in falta before w[i] is
        // read.
        falta(1), m.tipo = Tipo::Preguntar, m.n = Entero(w[i], linea);
    } else if (v == "call") {
        falta(1), m.tipo = Tipo::Llamar, m.a = w[i];
    } else if (v == "hint") {
        falta(0), m.tipo = Tipo::Pista;
    } else if (v == "metro") {
        falta(1), m.tipo = Tipo::Metro, m.a = w[i];
    } else if (v == "tap") {
        falta(2), m.tipo = Tipo::Toque, m.x = static_cast<float>(Entero(w[i], linea)),
                  m.y = static_cast<float>(Entero(w[i + 1], linea));
    } else if (v == "back") {
        falta(0), m.tipo = Tipo::Atras;
    } else if (v == "wait") {
        falta(1), m.tipo = Tipo::Espera, m.n = Entero(w[i], linea);
    } else if (v == "shot") {
        falta(1), m.tipo = Tipo::Foto, m.a = w[i];
    } else if (v == "expect") {
        if (i >= w.size()) throw std::runtime_error("expect what: " + linea);
        const std::string q = w[i++];
        if (q == "menu") {
            falta(0), m.tipo = Tipo::EsperaMenu;
        } else {
            falta(1);
            m.a = w[i];
            if (q == "scene")
                m.tipo = Tipo::EsperaEscena;
            else if (q == "holds")
                m.tipo = Tipo::EsperaTiene;
            else if (q == "lacks")
                m.tipo = Tipo::EsperaFalta;
            else if (q == "event")
                m.tipo = Tipo::EsperaEvento;
            else
                throw std::runtime_error("unknown expectation: " + linea);
        }
    } else {
        throw std::runtime_error("unknown move: " + linea);
    }
    return m;
}

std::vector<Movimiento> LeeArchivo(const std::string& ruta) {
    std::ifstream in(ruta);
    if (!in) throw std::runtime_error("cannot read " + ruta);
    std::vector<Movimiento> v;
    int n = 0;
    for (std::string l; std::getline(in, l);) {
        // Counted before parsing, so blank and comment lines keep the numbers in step with the
        // file.
        ++n;
        if (auto m = Lee(l, ruta, n)) v.push_back(*m);
    }
    return v;
}

}  // namespace playtest
