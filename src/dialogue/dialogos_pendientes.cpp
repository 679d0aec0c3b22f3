/*
 * Answers a remark with a log line, and a conversation with a log line and an immediate close, so
 * no state about either is kept.
 */
#include "dialogue/dialogos_pendientes.h"

#include <string>

#include "core/verbos.h"

namespace aventura {

void DialogosPendientes::CreaBocadillo(const std::optional<std::string>& texto, float, float, float, float,
                                       bool, bool) {
    if (!texto) {
        log_.Linea("ERROR: texto para creaBocadillo() incorrecto!");
        return;
    }
    log_.Linea("PENDIENTE: bocadillo sin dibujar: " + *texto);
}

void DialogosPendientes::MuestraPreguntas(int idDiag, bool, Orientacion, const AnclaPJ&, bool desdeMovil,
                                          bool mantenerInventario) {
    log_.Linea("PENDIENTE: conversacion sin construir: " + std::to_string(idDiag));
    // Done whatever the flags say; mantenerInventario only holds back the touch, which then stays
    // as the caller left it.
    v_.ResumeAllAnim();
    if (desdeMovil) v_.DestroyMovil();
    if (!mantenerInventario) {
        v_.HabilitaTouchJuego(true);
        v_.HabilitaTouchInventario(true);
    }
}

}  // namespace aventura
