/*
 * Plays music and one-shot effects on the platform's audio channels. ReproduceMusica records each
 * track it starts in pistas_, and the stop, mute, pause and resume methods work from that list, so
 * effects are outside their reach. A handle whose playback ends is queued in terminados_ by its
 * completion callback, then disposed of when the next effect or track is about to start. Without
 * an audio layer nothing sounds, but the mute flags and the held sound still change.
 */
#include "core/sounds.h"

#include <algorithm>

namespace aventura {

Sounds::Sounds(plat::Platform& p, Registro& registro, std::function<void(IDs, bool)> setEvento)
    : p_(p), reg_(registro), setEvento_(std::move(setEvento)) {}

// Clearing after the loop keeps a handle from being disposed of twice.
void Sounds::LiberaTerminados() {
    if (!p_.audio) return;
    for (auto h : *terminados_) p_.audio->dispose(h);
    terminados_->clear();
}

int Sounds::ReproduceEfecto(const std::string& archivo, float volumen) {
    if (!p_.audio) return 0;
    LiberaTerminados();
    auto& audio = *p_.audio;
    int canal = audio.findFreeChannel();
    // Channel 0 would address every channel at once: with none free, the effect is dropped.
    if (canal <= 0) return 0;
    audio.setVolume(canal, volumen);
    auto h = audio.loadSound(archivo);
    plat::PlayOptions o;
    o.channel = canal;
    o.loops = 0;
    // The callback holds a weak pointer because playback can end after this object is gone; the
    // lock then fails and nothing is touched.
    std::weak_ptr<std::vector<plat::AudioHandle>> terminados = terminados_;
    o.onComplete = [terminados, h](int, bool) {
        if (auto t = terminados.lock()) t->push_back(h);
    };
    int usado = audio.play(h, o);
    // A result of 0 means playback never began, so the handle is released here rather than left
    // for the callback.
    if (usado == 0) audio.dispose(h);
    return usado;
}

void Sounds::ReproduceSonido(const std::optional<std::string>& archivo,
                             const std::optional<std::string>& archivoPendiente, std::optional<float> volumen,
                             std::optional<float> volumenPendiente) {
    if (MUTE_SONIDO_FX) return;
    float vol = kVolumenEfecto;
    if (volumen) {
        vol = *volumen;
    } else {
        reg_.Linea("KOLVER_INFO: No hay volumen para sonido:" + archivo.value_or(""));
    }
    if (archivo && !archivo->empty()) {
        ReproduceEfecto(*archivo, vol);
        reg_.Linea("sonido reproducido ok: " + *archivo);
    } else {
        reg_.Linea("No puedo reproducir sonido!");
    }
    // Independent of whether archivo was given. Only one sound is held: a second call before the
    // next load replaces both the name and the volume.
    if (archivoPendiente && !archivoPendiente->empty()) {
        pendiente_ = *archivoPendiente;
        if (volumenPendiente) {
            volumenPendiente_ = *volumenPendiente;
        } else {
            volumenPendiente_ = kVolumenEfecto;
            reg_.Linea("KOLVER_INFO: No hay volumen para sonido pendiente: " + *archivoPendiente);
        }
    }
}

// Muting returns before the reset, so a sound held earlier survives and can play at a later call.
// Once played it is forgotten, and a second call only logs.
void Sounds::ReproduceSonidoPendiente() {
    if (MUTE_SONIDO_FX) return;
    if (!pendiente_) {
        reg_.Linea("INFO: No hay sonidos pendientes para reproducir");
        return;
    }
    ReproduceEfecto(*pendiente_, volumenPendiente_);
    pendiente_.reset();
}

void Sounds::ReproduceMusica(const std::string& nombre, int loops) {
    auto it = std::find_if(pistas_.begin(), pistas_.end(),
                           [&](const PistaSonando& t) { return t.nombre == nombre; });
    // Checked by name alone, so a paused track also counts as present and is left as it is.
    if (it != pistas_.end()) {
        reg_.Linea("La misma musica aun se esta reproduciendo, ignorando: " + nombre);
        return;
    }
    if (!p_.audio) return;
    LiberaTerminados();
    auto& audio = *p_.audio;
    int libre = audio.findFreeChannel();
    if (libre <= 0) {
        reg_.Linea("ERROR: no hay canal libre para la musica: " + nombre);
        return;
    }
    // While music is muted this volume is 0: the track still streams and is listed, so unmuting
    // makes it audible without a restart.
    audio.setVolume(libre, volumenMusica_);
    auto h = audio.loadStream(nombre);
    plat::PlayOptions o;
    o.channel = libre;
    o.loops = loops;
    std::weak_ptr<std::vector<plat::AudioHandle>> terminados = terminados_;
    o.onComplete = [terminados, h](int, bool) {
        if (auto t = terminados.lock()) t->push_back(h);
    };
    int canal = audio.play(h, o);
    if (canal == 0) {
        audio.dispose(h);
        reg_.Linea("ERROR: no se pudo reproducir la musica: " + nombre);
        return;
    }
    pistas_.push_back({nombre, canal, h});
    reg_.Linea("Reproduciendo: " + nombre);
    reg_.Linea("Canal :" + std::to_string(canal));
}

void Sounds::StopMusica(const std::string& nombre) {
    auto it = std::find_if(pistas_.begin(), pistas_.end(),
                           [&](const PistaSonando& t) { return t.nombre == nombre; });
    if (it == pistas_.end()) {
        reg_.Linea("Musica no estaba sonando: " + nombre);
        return;
    }
    reg_.Linea("Parando musica: " + nombre + " canal :" + std::to_string(it->canal));
    if (p_.audio) p_.audio->fadeOut(it->canal, kFundidoParadaMs);
    pistas_.erase(it);
    reg_.Linea("Musica parada: " + nombre);
}

// Cuts the tracks at once, without the fade of StopMusica. The list is emptied before the first
// stop, so code reached from there finds no track listed.
void Sounds::StopAllMusica() {
    auto pistas = std::move(pistas_);
    pistas_.clear();
    for (const auto& t : pistas) {
        reg_.Linea("Forzado apagado musica: " + t.nombre);
        if (p_.audio) p_.audio->stop(t.canal);
    }
}

void Sounds::Load(const std::optional<Multimedia>& multimedia) {
    if (!multimedia) return;
    // Stops run first: a name in both lists fades out, loses its entry and starts afresh, while
    // one only in musica that is already listed plays on.
    if (multimedia->stopMusica)
        for (const auto& n : *multimedia->stopMusica) StopMusica(n);
    for (const auto& pista : multimedia->musica) ReproduceMusica(pista.nombre, pista.loop);
}

void Sounds::MuteAudio(bool silenciar, IDs tipo, bool sinGuardar) {
    if (tipo == IDs::FX) {
        // Only later effects are affected; one already sounding runs to its end.
        MUTE_SONIDO_FX = silenciar;
    } else {
        MUTE_MUSICA = silenciar;
        volumenMusica_ = silenciar ? 0.0f : kVolumenMusica;
        if (p_.audio)
            for (const auto& t : pistas_) p_.audio->setVolume(t.canal, volumenMusica_);
    }
    if (!sinGuardar && setEvento_) setEvento_(tipo, silenciar);
}

bool Sounds::IsAudioMuted(IDs tipo) const {
    return tipo == IDs::FX ? MUTE_SONIDO_FX : MUTE_MUSICA;
}

void Sounds::PausaAllMusica() {
    for (const auto& t : pistas_) {
        if (p_.audio) p_.audio->pause(t.canal);
        reg_.Linea("PAUSANDO: " + t.nombre);
    }
}

void Sounds::ResumeAllMusica() {
    if (!p_.audio) return;
    for (const auto& t : pistas_) p_.audio->resume(t.canal);
}

}  // namespace aventura
