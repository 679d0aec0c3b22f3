// What the whole-game tests of conversations share: a resource folder of short conversation
// texts, a headless host on it, playing a conversation on by its texts and picking
// its questions by tapping them, and reading the save.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/juego.h"
#include "app/juego_ayuda.h"
#include "core/carpeta_temporal.h"
#include "platform/sdl/host.h"

namespace aventura::prueba {

// A resource folder whose only files are short conversation texts, so that every question and
// line has something to show.
class Recursos {
  public:
    Recursos() {
        std::filesystem::create_directories(carpeta_ / "Textos");
        std::string tsv;
        for (int id = 1; id <= NUM_TEXTOS_DIALOGO; ++id)
            tsv += std::to_string(id) + "\tt" + std::to_string(id) + "\n";
        carpeta_.Escribe("Textos/dialogos_english.tsv", tsv);
    }
    std::string str() const { return carpeta_.str() + "/"; }

  private:
    CarpetaTemporal carpeta_;
};

inline std::unique_ptr<plat::Host> Anfitrion(const CarpetaTemporal& datos, const Recursos& recursos) {
    return Anfitrion(datos, recursos.str());
}

// Lets the texts run out one after another until the conversation shows its list or ends;
// answers the conversations it went through, in order.
inline std::vector<int> Sigue(Juego& j, plat::Host& h) {
    std::vector<int> vistas;
    auto& d = j.dialogos();
    for (int paso = 0; paso < 2000; ++paso) {
        if (auto id = d.IDdiagActual(); id && (vistas.empty() || vistas.back() != *id)) vistas.push_back(*id);
        if (!d.ExisteDialogo() || d.IsPreguntasMostrandose()) break;
        h.advance(100);
    }
    // The list fades in before it is tapped.
    h.advance(600);
    return vistas;
}

// The indices of the questions on the list, top first.
inline std::vector<int> Lista(Juego& j) {
    std::vector<int> r;
    for (const auto& item : j.dialogos().lista().Items()) r.push_back(item.indice);
    return r;
}

// Taps question n of the list (counted in its conversation) and waits until the list has gone:
// the item's press animation runs before the list goes and the question is said.
inline bool Pulsa(Juego& j, plat::Host& h, int n) {
    const auto items = j.dialogos().lista().Items();
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.indice == n; });
    if (it == items.end()) {
        ADD_FAILURE() << "question " << n << " is not on the list";
        return false;
    }
    h.tap(it->x, it->y);
    for (int t = 0; t < 20 && j.dialogos().IsPreguntasMostrandose(); ++t) h.advance(100);
    return true;
}

// Taps question n and plays on; answers the conversations it went through.
inline std::vector<int> Elige(Juego& j, plat::Host& h, int n) {
    if (!Pulsa(j, h, n)) return {};
    return Sigue(j, h);
}

// Lets time pass until a conversation is under way, at most maxMs; answers the time it took.
inline double EsperaConversacion(Juego& j, plat::Host& h, double maxMs) {
    double t = 0;
    for (; t < maxMs && !j.dialogos().ExisteDialogo(); t += 100) h.advance(100);
    return t;
}

inline const ObjetoMemoria& Recordado(Juego& j, IDs id) {
    const ObjetoMemoria* m = j.estado().GetObjetoMemoria(id);
    if (!m) throw std::runtime_error("nothing remembered of object " + std::to_string(static_cast<int>(id)));
    return *m;
}

// The first action of a kind of a live object of the current scene.
inline const InfoAccion& AccionViva(Juego& j, IDs id, INF_OBJ tipo) {
    auto o = j.verbos().GetObjetoEscenario(id);
    if (!o) throw std::runtime_error("object not in the scene: " + std::to_string(static_cast<int>(id)));
    const InfoAccion* a = o->Entrada(tipo);
    if (!a) throw std::runtime_error("object without that action: " + std::to_string(static_cast<int>(id)));
    return *a;
}

inline bool Guardado(Juego& j, IDs id) {
    const auto guardados = j.estado().GetObjetosInvFromBBDD([](int) { return std::string(); });
    return std::any_of(guardados.begin(), guardados.end(),
                       [&](const ObjetoInventario& o) { return o.ID == id; });
}

}  // namespace aventura::prueba
