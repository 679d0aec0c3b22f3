// Sound through OpenAL: effects decoded whole, music streamed in queued buffers, one source a
// channel. In loopback mode nothing reaches a sound card: the mix is rendered into memory as
// the clock advances, for tests to listen to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/channel_audio.h"

namespace plat {

inline constexpr int kMixRate = 22050;

class OpenALAudio;

// Opens the sound device (or the loopback mixer); nullptr with the reason when it cannot.
std::unique_ptr<OpenALAudio> openOpenALAudio(bool loopback, const std::string& resourceFolder,
                                             std::string& error);

// The length of an audio file in ms, or -1 when it cannot be read.
double audioFileLengthMs(const std::string& path);

class OpenALAudio : public ChannelAudio {
  public:
    ~OpenALAudio() override;
    // Loopback: the mono samples mixed since the last call.
    virtual std::vector<float> takeMixed() = 0;
};

}  // namespace plat
