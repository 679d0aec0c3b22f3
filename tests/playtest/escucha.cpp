/*
 * Keeps track of music by watching calls go by: loadStream notes which handle belongs to which
 * file, and play notes which channel got that handle. PistasSonando then checks those notes
 * against the wrapped audio's live state, so a stream that ends by itself drops out of the answer
 * without any event.
 */
#include "escucha.h"

namespace playtest {

std::vector<std::string> Escucha::PistasSonando() const {
    std::vector<std::string> v;
    for (const auto& [canal, c] : canales_)
        if (!c.saliendo && (dentro_->isPlaying(canal) || dentro_->isPaused(canal))) v.push_back(c.pista);
    return v;
}

plat::AudioHandle Escucha::loadStream(const std::string& path) {
    const plat::AudioHandle h = dentro_->loadStream(path);
    if (h) streams_[h.id] = path;
    return h;
}

plat::AudioHandle Escucha::loadSound(const std::string& path) {
    return dentro_->loadSound(path);
}

void Escucha::dispose(plat::AudioHandle h) {
    // Channels hold their own copy of the path, so they stay listed until stopped or replaced.
    streams_.erase(h.id);
    dentro_->dispose(h);
}

int Escucha::play(plat::AudioHandle h, const plat::PlayOptions& opts) {
    const int canal = dentro_->play(h, opts);
    // Channel 0 means nothing was started.
    if (canal == 0) return 0;
    // Whatever the channel held before is gone; an effect leaves it without music.
    if (auto it = streams_.find(h.id); it != streams_.end())
        canales_[canal] = {.pista = it->second};
    else
        canales_.erase(canal);
    return canal;
}

void Escucha::stop(int channel) {
    dentro_->stop(channel);
    if (channel == 0)
        canales_.clear();
    else
        canales_.erase(channel);
}

void Escucha::fadeOut(int channel, double ms) {
    dentro_->fadeOut(channel, ms);
    for (auto& [canal, c] : canales_)
        if (channel == 0 || canal == channel) c.saliendo = true;
}

}  // namespace playtest
