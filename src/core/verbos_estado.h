// Verbs of the saved game: story events, remembered objects, positions, items and the rest.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/estado_tipos.h"
#include "core/objeto_escenario.h"
#include "core/verbos_enlaces.h"

namespace aventura {

class VerbosEstado {
  public:
    void SetEvento(IDs idEvento, bool estado = true, bool temporal = false);
    bool GetEstadoEvento(IDs idEvento, bool defecto = false, bool temporal = false) const;
    // Wipes the saved game, keeping the language and the text speed.
    void BorraBBDD();
    // Remembers and saves an object's flags and the states of its actions.
    void AddObjetoToMem(const ObjetoEscenario& objeto);
    // Gives an object being built its remembered flags and action states.
    void SetObjetoFromMem(ObjetoEscenario& objeto) const;
    void SetDialogoFromMem(IDs idNpc, int idDiag, bool persistir = true);
    void SetNodosEscenarioActual(int columna, int fila, float reductor);
    void SetNodosEscenarioPosPJ(const std::string& nombreEscenario, NodoXY nodo,
                                std::optional<float> reductor = std::nullopt, bool actual = false);
    void AddObjetoInvToBBDD(const ObjetoInventario& objeto);
    void RemoveObjetoInvBBDD(IDs id);
    std::vector<ObjetoInventario> GetObjetosInvFromBBDD();
    // Loads the memory of objects, hands the saved contacts to the phone and answers the
    // current scene's position.
    std::optional<PosicionPJ> LoadGame();
    bool IsPrimeraVezJuego() const;
    ProgresoPistas GetPistas() const;
    void SetPistas(int pistaActual, int pistaBloqueada);
    void SetValorTiempoTexto(int porcentaje);

  protected:
    explicit VerbosEstado(EnlacesVerbos& e) : e_(e) {}
    EnlacesVerbos& e_;
};

}  // namespace aventura
