// The puzzle script runner: holds every numbered script in one table, filled once at start-up,
// and runs one by number for the actions, drops and scene loads that name it.
#pragma once

#include <functional>
#include <optional>

#include "core/registro.h"
#include "core/servicios.h"
#include "core/verbos.h"
#include "world/puzzles/guiones.h"

namespace aventura {

class CombinacionesGuiones final : public CombinacionObjetos {
  public:
    // Building the table calls nothing: the verbs are only reached when a script runs.
    CombinacionesGuiones(Verbos& verbos, Registro& log);

    // Runs the script at once; its timers and callbacks run later from the event loop. A number
    // outside the table, or none, runs nothing.
    void LanzaCombinacion(std::optional<int> numeroScript) override;

    const TablaGuiones& tabla() const { return tabla_; }
    // Told the number of every script that runs (the playtester counts the distinct ones).
    void SetObservador(std::function<void(int)> observador) { observador_ = std::move(observador); }

  private:
    Verbos& verbos_;
    Registro& log_;
    TablaGuiones tabla_;
    std::function<void(int)> observador_;
};

}  // namespace aventura
