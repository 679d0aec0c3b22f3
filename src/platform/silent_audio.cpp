// The audio of a machine without sound: every channel keeps its state and its clock, and a
// sound lasts as long as its file says, but nothing is heard.
#include <array>

#include "platform/channel_audio.h"

namespace plat {

namespace {

struct SilentClip : AudioClip {
    double lengthMs = 0;
};

class SilentAudio : public ChannelAudio {
  public:
    explicit SilentAudio(AudioLengthFn length) : length_(std::move(length)) {}

  protected:
    std::shared_ptr<AudioClip> loadClip(const std::string& path, bool) override {
        auto clip = std::make_shared<SilentClip>();
        if (length_) {
            const double ms = length_(path);
            clip->missing = ms < 0;
            clip->lengthMs = ms < 0 ? 0 : ms;
        }
        return clip;
    }
    void startVoice(int ch, const std::shared_ptr<AudioClip>& clip, int loops) override {
        voices_[ch] = {static_cast<const SilentClip&>(*clip).lengthMs, loops, now(), 0};
    }
    void stopVoice(int) override {}
    void pauseVoice(int ch) override { voices_[ch].pausedAt = now(); }
    void resumeVoice(int ch) override { voices_[ch].start += now() - voices_[ch].pausedAt; }
    void setVoiceGain(int, float) override {}
    bool voiceFinished(int ch) override {
        const Voice& v = voices_[ch];
        if (v.loops < 0) return false;
        return now() - v.start >= v.lengthMs * (v.loops + 1);
    }

  private:
    struct Voice {
        double lengthMs = 0;
        int loops = 0;
        double start = 0;
        double pausedAt = 0;
    };
    AudioLengthFn length_;
    std::array<Voice, kChannels + 1> voices_{};
};

}  // namespace

std::unique_ptr<Audio> newSilentAudio(AudioLengthFn lengthMs) {
    return std::make_unique<SilentAudio>(std::move(lengthMs));
}

}  // namespace plat
