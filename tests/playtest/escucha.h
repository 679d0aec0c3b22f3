// What the playtester hears: the game's audio passes through here on its way to the platform,
// which keeps note of the music streams on each channel and of the ones fading out. It never
// changes what is played.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace playtest {

class Escucha : public plat::Audio {
  public:
    explicit Escucha(std::unique_ptr<plat::Audio> dentro) : dentro_(std::move(dentro)) {}

    // The music streams sounding now and not on their way out, in channel order.
    std::vector<std::string> PistasSonando() const;

    plat::AudioHandle loadStream(const std::string& path) override;
    plat::AudioHandle loadSound(const std::string& path) override;
    void dispose(plat::AudioHandle h) override;
    int play(plat::AudioHandle h, const plat::PlayOptions& opts = {}) override;
    int findFreeChannel() const override { return dentro_->findFreeChannel(); }
    void setVolume(int channel, float volume) override { dentro_->setVolume(channel, volume); }
    float volume(int channel) const override { return dentro_->volume(channel); }
    void pause(int channel) override { dentro_->pause(channel); }
    void resume(int channel) override { dentro_->resume(channel); }
    void stop(int channel) override;
    void fadeOut(int channel, double ms) override;
    bool isPlaying(int channel) const override { return dentro_->isPlaying(channel); }
    bool isPaused(int channel) const override { return dentro_->isPaused(channel); }
    void update(double nowMs) override { dentro_->update(nowMs); }

  private:
    struct EnCanal {
        std::string pista;
        bool saliendo = false;  // fading out
    };
    std::unique_ptr<plat::Audio> dentro_;
    std::map<int, std::string> streams_;  // handle id -> file
    std::map<int, EnCanal> canales_;      // channel -> the stream it was given last
};

}  // namespace playtest
