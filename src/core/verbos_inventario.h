// Verbs of the inventory and of the remarks for items that fit nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/servicios.h"
#include "core/verbos_enlaces.h"

namespace aventura {

class VerbosInventario {
  public:
    void CreaObjetoInventario(IDs id, const std::string& imagen, int idNombre,
                              std::vector<IDs> idObjComb = {}, std::vector<int> idAccionComb = {},
                              int idTexto = 0, std::optional<SegundaAccion> segunda = std::nullopt);
    bool ExisteObjetoInventario(IDs id) const;
    void EliminaObjetoInv(IDs id);
    // Empties the panel (the saved items stay); the credits roll calls it at the end.
    void EliminaAllObjetosInv();
    int GetNumeroDeObjetosInv() const;
    void MuestraInventario(bool abrir);
    bool IsInventarioAbierto() const;
    bool IsTocandoInventario(float x, float y) const;
    std::string GetFraseCombErr(IDs id);
    // A drag of the panel begins: a remark beside the sprite goes, one under the portrait stays.
    void BorrarBocadilloAbrirInv();

  protected:
    explicit VerbosInventario(EnlacesVerbos& e) : e_(e) {}
    EnlacesVerbos& e_;
};

}  // namespace aventura
