// Verbs of music and sound effects.
#pragma once

#include <optional>
#include <string>

#include "core/ids.h"
#include "core/verbos_enlaces.h"

namespace aventura {

class VerbosAudio {
  public:
    void ReproduceSonido(const std::optional<std::string>& archivo,
                         const std::optional<std::string>& archivoPendiente = std::nullopt,
                         std::optional<float> volumen = std::nullopt,
                         std::optional<float> volumenPendiente = std::nullopt);
    void ReproduceMusica(const std::string& nombre, int loops);
    void StopMusica(const std::string& nombre);
    void StopAllMusica();
    // FX mutes effects, any other id music; the setting is saved as that story event.
    void MuteAudio(bool silenciar, IDs tipo);
    bool G_IsAudioMuted(IDs tipo) const;
    std::string GetExtAudio() const;

  protected:
    explicit VerbosAudio(EnlacesVerbos& e) : e_(e) {}
    EnlacesVerbos& e_;
};

}  // namespace aventura
