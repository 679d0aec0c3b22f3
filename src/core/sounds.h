// The game's audio: music tracks streamed on their own channels and listed by name so that a
// track the next scene also wants plays on unbroken, one-shot sound effects, one sound held
// for the next scene load, and the two mute settings.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ids.h"
#include "core/nivel.h"
#include "core/registro.h"
#include "platform/platform.h"

namespace aventura {

class Sounds {
  public:
    static constexpr float kVolumenMusica = 0.75f;
    static constexpr float kVolumenEfecto = 0.75f;
    static constexpr double kFundidoParadaMs = 1000;

    struct PistaSonando {
        std::string nombre;  // file name with the audio suffix
        int canal = 0;
        plat::AudioHandle stream;
    };

    // setEvento saves a mute setting as the story event MUSIC or FX. The platform must outlive
    // this module.
    Sounds(plat::Platform& p, Registro& registro, std::function<void(IDs evento, bool valor)> setEvento);
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;

    // Plays archivo once, and keeps archivoPendiente for the next scene load. Volumes default to
    // 0.75. While effects are muted nothing plays and nothing is kept.
    void ReproduceSonido(const std::optional<std::string>& archivo,
                         const std::optional<std::string>& archivoPendiente = std::nullopt,
                         std::optional<float> volumen = std::nullopt,
                         std::optional<float> volumenPendiente = std::nullopt);
    void ReproduceSonidoPendiente();
    // loops as the platform counts them: -1 endless, n plays n + 1 times. A track of the same
    // name still listed plays on and is not restarted.
    void ReproduceMusica(const std::string& nombre, int loops);
    // Fades the track out over one second; its name is free again at once.
    void StopMusica(const std::string& nombre);
    void StopAllMusica();
    // A scene's music: its stop list fades out, then its tracks start.
    void Load(const std::optional<Multimedia>& multimedia);
    // tipo FX mutes effects; any other id (MUSIC) mutes music. Saved unless sinGuardar.
    void MuteAudio(bool silenciar, IDs tipo, bool sinGuardar = false);
    bool IsAudioMuted(IDs tipo) const;
    void PausaAllMusica();
    void ResumeAllMusica();

    const std::vector<PistaSonando>& Pistas() const { return pistas_; }
    // The sound held for the next scene load, if any.
    const std::optional<std::string>& SonidoPendiente() const { return pendiente_; }

  private:
    int ReproduceEfecto(const std::string& archivo, float volumen);
    void LiberaTerminados();

    plat::Platform& p_;
    Registro& reg_;
    std::function<void(IDs, bool)> setEvento_;
    std::vector<PistaSonando> pistas_;
    bool MUTE_MUSICA = false;
    bool MUTE_SONIDO_FX = false;
    float volumenMusica_ = kVolumenMusica;
    std::optional<std::string> pendiente_;
    float volumenPendiente_ = kVolumenEfecto;
    // Handles whose playback has ended, released at the next call: the audio layer reports the
    // end from inside its own update, where releasing would be unsafe.
    std::shared_ptr<std::vector<plat::AudioHandle>> terminados_ =
        std::make_shared<std::vector<plat::AudioHandle>>();
};

}  // namespace aventura
