// The remarks the player makes when a dragged item fits nothing: a few of their own for some
// items, general ones for the rest.
#pragma once

#include <string>
#include <vector>

#include "core/servicios.h"
#include "platform/device.h"

namespace aventura {

class Verbos;

class FrasesCombinacion final : public FrasesCombErr {
  public:
    struct Grupo {
        std::vector<aventura::IDs> ids;
        std::vector<int> frases;
    };

    // Fills the tables; the date of the device seeds each choice.
    FrasesCombinacion(Verbos& v, plat::Device& dispositivo);

    void AddFrase(int idTexto) { frasesGenericas_.push_back(idTexto); }
    void addFrase(std::vector<IDs> ids, std::vector<int> frases) {
        frasesPorObjeto_.push_back({std::move(ids), std::move(frases)});
    }
    // The text id chosen for an item, and the phrase itself in the selected language.
    int IdFrase(IDs idObjeto) const;
    std::string GetFrase(IDs idObjeto) override;

    const std::vector<int>& Genericas() const { return frasesGenericas_; }

  private:
    Verbos& v_;
    plat::Device& dispositivo_;
    std::vector<int> frasesGenericas_;
    std::vector<Grupo> frasesPorObjeto_;
};

}  // namespace aventura
