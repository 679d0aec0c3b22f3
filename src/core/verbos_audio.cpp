/*
 * Hands the music and effects verbs to the sound module behind e_.sonidos and keeps no state of
 * its own. That pointer is used without a null check, so it has to be set before the first verb
 * runs.
 */
#include "core/verbos_audio.h"

#include "core/motor.h"
#include "core/sounds.h"

namespace aventura {

void VerbosAudio::ReproduceSonido(const std::optional<std::string>& archivo,
                                  const std::optional<std::string>& archivoPendiente,
                                  std::optional<float> volumen, std::optional<float> volumenPendiente) {
    e_.sonidos->ReproduceSonido(archivo, archivoPendiente, volumen, volumenPendiente);
}

void VerbosAudio::ReproduceMusica(const std::string& nombre, int loops) {
    e_.sonidos->ReproduceMusica(nombre, loops);
}

void VerbosAudio::StopMusica(const std::string& nombre) {
    e_.sonidos->StopMusica(nombre);
}

void VerbosAudio::StopAllMusica() {
    e_.sonidos->StopAllMusica();
}

void VerbosAudio::MuteAudio(bool silenciar, IDs tipo) {
    e_.sonidos->MuteAudio(silenciar, tipo, false);
}

bool VerbosAudio::G_IsAudioMuted(IDs tipo) const {
    return e_.sonidos->IsAudioMuted(tipo);
}

std::string VerbosAudio::GetExtAudio() const {
    // The qualified name selects the function of the namespace; a plain GetExtAudio() would find
    // this method and recurse without end.
    return aventura::GetExtAudio();
}

}  // namespace aventura
