// Audio: streamed music and whole sound effects on numbered channels (1 to kChannels), each
// with its own volume, pause, resume, stop and fade-out. A missing file plays as silence: a
// finite play of it ends at the next update, an endless one lasts until it is stopped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct AudioHandle {
    int id = 0;  // 0: nothing loaded
    explicit operator bool() const { return id != 0; }
};

struct PlayOptions {
    int channel = 0;  // 0: the first free channel; a busy channel given here is stopped first
    int loops = 0;    // -1 endless; n plays n + 1 times
    double fadeInMs = 0;
    std::function<void(int channel, bool completed)> onComplete;
};

class Audio {
  public:
    static constexpr int kChannels = 32;
    virtual ~Audio() = default;
    virtual AudioHandle loadStream(const std::string& path) = 0;
    virtual AudioHandle loadSound(const std::string& path) = 0;
    virtual void dispose(AudioHandle h) = 0;
    // Answers the channel used, or 0 when nothing could play.
    virtual int play(AudioHandle h, const PlayOptions& opts = {}) = 0;
    virtual int findFreeChannel() const = 0;
    // Channel 0 is the master volume, which scales every channel. A channel keeps its volume
    // from one sound to the next; a fade-out does not change it.
    virtual void setVolume(int channel, float volume) = 0;
    virtual float volume(int channel) const = 0;
    virtual void pause(int channel) = 0;               // 0 = all
    virtual void resume(int channel) = 0;              // 0 = all
    virtual void stop(int channel) = 0;                // 0 = all
    virtual void fadeOut(int channel, double ms) = 0;  // 0 = all; the channel stops at the end
    virtual bool isPlaying(int channel) const = 0;
    virtual bool isPaused(int channel) const = 0;
    // Advances fades and streams to the clock's time.
    virtual void update(double nowMs) = 0;
};

// Answers a file's length in ms, or a negative number when it cannot be read.
using AudioLengthFn = std::function<double(const std::string& path)>;

// Plays nothing but keeps every channel's state, as a machine without a sound card would. With
// a length function a sound lasts as long as its file; without one, a finite play ends at the
// next update.
std::unique_ptr<Audio> newSilentAudio(AudioLengthFn lengthMs = {});

}  // namespace plat
