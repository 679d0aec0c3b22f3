#include "tejido.h"

#include <optional>
#include <random>

namespace playtest {
namespace {

bool EnEscena(Tipo t) {
    switch (t) {
        case Tipo::Mirar:
        case Tipo::Coger:
        case Tipo::Usar:
        case Tipo::Hablar:
        case Tipo::Ir:
        case Tipo::ItemMirar:
        case Tipo::ItemUsar:
        case Tipo::Soltar:
        case Tipo::Combinar:
        case Tipo::Llamar:
        case Tipo::Pista:
            return true;
        default:
            return false;
    }
}

// A timed puzzle or a raw tap near the gap: the walkthrough counts on what happens in between.
bool Cronometrado(const std::vector<Movimiento>& r, std::size_t i) {
    const std::size_t desde = i >= 2 ? i - 2 : 0;
    for (std::size_t k = desde; k < r.size() && k <= i + 3; ++k)
        if (r[k].ahora || r[k].tipo == Tipo::Espera || r[k].tipo == Tipo::Toque) return true;
    return false;
}

struct Salida {
    std::string objeto, destino;
};

}  // namespace

bool HuecoLibre(const std::vector<Movimiento>& r, std::size_t i) {
    if (i + 1 >= r.size() || r[i].ahora || r[i + 1].ahora || Cronometrado(r, i)) return false;
    return EnEscena(r[i + 1].tipo) && r[i].tipo != Tipo::Preguntar && r[i].tipo != Tipo::Atras;
}

std::vector<std::string> Tejido::Lineas() const {
    std::vector<std::string> v;
    for (const auto& t : tramos) {
        if (!t.desvio.empty()) v.push_back("# detour: " + t.desvio);
        v.insert(v.end(), t.lineas.begin(), t.lineas.end());
    }
    return v;
}

Tejido Teje(const std::vector<Movimiento>& r, std::uint32_t semilla, int porcentaje) {
    Tejido t;
    std::mt19937 dado(semilla);
    auto tira = [&](int n) { return static_cast<int>(dado() % static_cast<std::uint32_t>(n)); };

    std::optional<std::string> escena;  // where the player stands, when the walkthrough says so
    // The exits the walkthrough took: scene -> exit -> scene it led to.
    std::map<std::string, std::map<std::string, std::string>> salidas;
    std::optional<Salida> entrada;  // the way the player came into this scene: back out, and in
    std::optional<std::pair<std::string, std::string>> saliendo;  // (scene, exit) of a go
    bool llegando = false;                                        // the player has just arrived in this scene
    const Movimiento* abre = nullptr;  // the talk or call that opened the question list showing

    t.tramos.emplace_back();
    for (std::size_t i = 0; i < r.size(); ++i) {
        const Movimiento& m = r[i];
        t.tramos.back().lineas.push_back(m.texto);

        // What the walkthrough tells of where the player is.
        if (m.tipo == Tipo::EsperaEscena) {
            if (saliendo && saliendo->first != m.a) {
                salidas[saliendo->first][saliendo->second] = m.a;
                entrada = Salida{saliendo->second, saliendo->first};
            }
            saliendo.reset();
            escena = m.a;
        } else if (m.tipo < Tipo::EsperaEscena) {
            saliendo.reset();
            llegando = false;
            if (m.tipo == Tipo::Ir && escena && !m.ahora) saliendo = {{*escena, m.a}};
            if (m.tipo == Tipo::Ir || m.tipo == Tipo::Metro || m.tipo == Tipo::Reinicia ||
                m.tipo == Tipo::NuevaPartida || m.tipo == Tipo::Continuar) {
                llegando = m.tipo == Tipo::Ir || m.tipo == Tipo::Metro;
                escena.reset();
                entrada.reset();
            }
        }
        const Movimiento* sig = i + 1 < r.size() ? &r[i + 1] : nullptr;
        if ((m.tipo == Tipo::Hablar || m.tipo == Tipo::Llamar) && sig && sig->tipo == Tipo::Preguntar)
            abre = &m;
        else if (m.tipo != Tipo::Preguntar && m.tipo < Tipo::EsperaEscena)
            abre = nullptr;

        if (!sig || sig->ahora || m.ahora || Cronometrado(r, i)) continue;
        if (sig->tipo >= Tipo::EsperaEscena) continue;  // the checks stay with their move
        if (tira(100) >= porcentaje) continue;

        Tramo d;
        if (sig->tipo == Tipo::Preguntar && abre == &m) {
            // The back key on the question list as it first shows, and the same way in again.
            d.desvio = "back on the question list";
            d.lineas = {"back", abre->texto};
        } else if (HuecoLibre(r, i)) {
            // The options window fits any gap; it takes a share of them, not most.
            std::vector<std::string> opciones;
            if (tira(4) == 0) opciones.push_back("options");
            // What lasts only while the player stays in a scene has not begun on arrival.
            const bool recienLlegado = llegando && escena;
            if (recienLlegado) opciones.insert(opciones.end(), 2, "restart");
            std::string vuelta;
            if (recienLlegado && entrada) {
                for (const auto& [objeto, destino] : salidas[*escena])
                    if (destino == entrada->destino) vuelta = objeto;
                if (!vuelta.empty()) opciones.insert(opciones.end(), 3, "revisit");
            }
            if (opciones.empty()) continue;
            d.desvio = opciones[static_cast<std::size_t>(tira(static_cast<int>(opciones.size())))];
            if (d.desvio == "restart") {
                d.lineas = {"restart", "continue", "expect scene " + *escena};
            } else if (d.desvio == "options") {
                // The back key opens the options over the scene and closes them again.
                d.lineas = {"now back", "now wait 1000", "back"};
            } else {
                d.lineas = {"go " + vuelta, "expect scene " + entrada->destino, "go " + entrada->objeto,
                            "expect scene " + *escena};
                d.tentativas = 2;
            }
        }
        if (d.lineas.empty()) continue;
        ++t.desvios[d.desvio];
        t.tramos.push_back(std::move(d));
        t.tramos.emplace_back();
    }
    return t;
}

}  // namespace playtest
