#include "world/frases_comb_err.h"

#include <algorithm>
#include <random>

#include "core/verbos.h"

namespace aventura {
namespace {

// Picks one of a list, from a generator seeded with the date in whole seconds: two failed
// drops within one second say the same.
int Elige(const std::vector<int>& lista, std::time_t ahora) {
    std::mt19937 azar(static_cast<std::mt19937::result_type>(ahora));
    std::uniform_int_distribution<std::size_t> d(0, lista.size() - 1);
    return lista[d(azar)];
}

}  // namespace

FrasesCombinacion::FrasesCombinacion(Verbos& v, plat::Device& dispositivo)
    : v_(v), dispositivo_(dispositivo) {
    for (int id : {470, 471, 472, 473, 474, 475}) AddFrase(id);
    addFrase({IDs::CHICLES}, {476, 477, 478});
    addFrase({IDs::JABON}, {479, 480});
}

int FrasesCombinacion::IdFrase(IDs idObjeto) const {
    for (const auto& g : frasesPorObjeto_)
        if (!g.frases.empty() && std::find(g.ids.begin(), g.ids.end(), idObjeto) != g.ids.end())
            return Elige(g.frases, dispositivo_.now());
    return Elige(frasesGenericas_, dispositivo_.now());
}

std::string FrasesCombinacion::GetFrase(IDs idObjeto) {
    return v_.Texto(IdFrase(idObjeto));
}

}  // namespace aventura
