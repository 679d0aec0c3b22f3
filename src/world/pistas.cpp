#include "world/pistas.h"

#include <algorithm>

namespace aventura {
namespace {
// Each story stage frees three slots.
constexpr int kSlotsPorEtapa = 3;
}  // namespace

std::optional<int> ProgresionPistas::TextoDeSlot(int slot) {
    // Slot 6 and slot 40 hold no text, which shifts the numbering of the texts after slot 6.
    if (slot >= 1 && slot <= 5) return slot + 523;
    if (slot >= 7 && slot <= kUltimoSlot) return slot + 522;
    return std::nullopt;
}

void ProgresionPistas::SetPistaDesbloqueada(int limite) {
    ProgresoPistas p = estado_.GetPistas();
    if (p.pistaBloqueada >= limite) return;
    p.pistaBloqueada = limite;
    // Unread hints of earlier stages are skipped: the new stage starts with none revealed.
    if (p.pistaActual < limite - kSlotsPorEtapa) p.pistaActual = limite - kSlotsPorEtapa - 1;
    estado_.SetPistas(p.pistaActual, p.pistaBloqueada);
}

ProxPista ProgresionPistas::GetProxPista() {
    ProgresoPistas p = estado_.GetPistas();
    if (p.pistaActual < p.pistaBloqueada - 1) {
        ++p.pistaActual;
        estado_.SetPistas(p.pistaActual, p.pistaBloqueada);
        // An empty slot counts as read but answers as if no hint were free.
        if (auto texto = TextoDeSlot(p.pistaActual))
            return {.tipo = ProxPista::Tipo::Texto, .idTexto = *texto};
        return {};
    }
    if (p.pistaActual == kUltimoSlot) return {.tipo = ProxPista::Tipo::Ultima};
    return {};
}

std::vector<int> ProgresionPistas::GetUltimasPistas() {
    const ProgresoPistas p = estado_.GetPistas();
    std::vector<int> lista;
    if (p.pistaActual == 0) return lista;
    // The revealed part of the current stage, newest first.
    for (int slot = p.pistaActual; slot >= p.pistaBloqueada - kSlotsPorEtapa && slot >= 1; --slot)
        if (auto texto = TextoDeSlot(slot)) lista.push_back(*texto);
    std::reverse(lista.begin(), lista.end());
    return lista;
}

}  // namespace aventura
