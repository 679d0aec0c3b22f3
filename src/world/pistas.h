// Hint progression: the fixed sequence of hint texts, how far the player has read (the current
// slot) and how far the story lets him read (the limit). Story progress raises the limit; the
// phone's hints tab lists the latest hints and reveals the next one.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/estado_mem.h"
#include "core/servicios.h"

namespace aventura {

class ProgresionPistas final : public Pistas {
  public:
    static constexpr int kNumSlots = 40;
    // The last slot that holds a hint; past it the player has had them all.
    static constexpr int kUltimoSlot = 39;

    // The pair lives in the save; this module reads it from there before every operation, so a
    // continued game starts from its saved pair and a new game (which wipes it) from 0 and 4.
    explicit ProgresionPistas(EstadoMem& estado) : estado_(estado) {}

    void SetPistaDesbloqueada(int limite) override;
    std::vector<int> GetUltimasPistas() override;
    ProxPista GetProxPista() override;

    // The general text of a slot (1..40), none for the two empty slots or outside the table.
    static std::optional<int> TextoDeSlot(int slot);

  private:
    EstadoMem& estado_;
};

}  // namespace aventura
