// The channel bookkeeping shared by every audio backend: handles, free channels, volumes,
// fades, loops and completion callbacks. A backend supplies only the voices that sound.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/audio.h"

namespace plat {

// A loaded file, as the backend keeps it.
struct AudioClip {
    virtual ~AudioClip() = default;
    std::string path;
    bool stream = false;
    bool missing = false;  // could not be read: plays as silence
};

class ChannelAudio : public Audio {
  public:
    AudioHandle loadStream(const std::string& path) override;
    AudioHandle loadSound(const std::string& path) override;
    void dispose(AudioHandle h) override;
    int play(AudioHandle h, const PlayOptions& opts = {}) override;
    int findFreeChannel() const override;
    void setVolume(int channel, float volume) override;
    float volume(int channel) const override;
    void pause(int channel) override;
    void resume(int channel) override;
    void stop(int channel) override;
    void fadeOut(int channel, double ms) override;
    bool isPlaying(int channel) const override;
    bool isPaused(int channel) const override;
    void update(double nowMs) override;

    // The gain a channel sounds at now: master x channel volume x fade.
    float effectiveGain(int channel) const;

  protected:
    virtual std::shared_ptr<AudioClip> loadClip(const std::string& path, bool stream) = 0;
    // Starts a clip on a channel; loops as in PlayOptions. A missing clip needs no voice.
    virtual void startVoice(int channel, const std::shared_ptr<AudioClip>& clip, int loops) = 0;
    virtual void stopVoice(int channel) = 0;
    virtual void pauseVoice(int channel) = 0;
    virtual void resumeVoice(int channel) = 0;
    virtual void setVoiceGain(int channel, float gain) = 0;
    // Whether the voice has played all its loops (asked of playing, unpaused channels).
    virtual bool voiceFinished(int channel) = 0;
    // Backend work each update after the gains are set (streams, mixing).
    virtual void service(double /*nowMs*/) {}

    double now() const { return now_; }
    // Forgets every channel and clip without callbacks; a backend calls it as it shuts down,
    // once its voices are stopped, so that clips are freed while it can still free them.
    void releaseAll();

  private:
    enum class Fade { None, In, Out };
    struct Channel {
        bool active = false;
        bool paused = false;
        float volume = 1;
        std::shared_ptr<AudioClip> clip;
        int loops = 0;
        Fade fade = Fade::None;
        double fadeStart = 0, fadeMs = 0;
        float fadeFrom = 1;  // the fade gain when a fade-out began
        double pausedAt = 0;
        std::function<void(int, bool)> onComplete;
    };
    AudioHandle load(const std::string& path, bool stream);
    float fadeGain(const Channel& c) const;
    // Ends a channel's sound and answers the callback to run once the state is settled.
    std::function<void()> finish(int channel, bool completed);
    template <class F>
    void forChannels(int channel, F f);

    std::array<Channel, kChannels + 1> channels_{};  // index 0 unused
    float master_ = 1;
    double now_ = 0;
    int nextHandle_ = 1;
    std::map<int, std::shared_ptr<AudioClip>> clips_;
    std::set<std::string> reportedMissing_;
};

}  // namespace plat
