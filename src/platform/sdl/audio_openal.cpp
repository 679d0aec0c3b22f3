/*
 * Plays sound on numbered channels, one OpenAL source apiece: a sound is decoded whole into a
 * buffer its clip owns, while a stream is decoded a chunk at a time into four buffers the channel
 * owns. openOpenALAudio makes the device and context and hands both to the implementation, whose
 * destructor ends them. startVoice queues a stream's first chunks, after which service has to be
 * called often enough to refill them; in loopback mode the same call also mixes. Before touching a
 * source the methods make their own context current, since OpenAL acts on whichever one is.
 */
#include "platform/sdl/audio_openal.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace plat {

namespace {

// Four chunks hold 32768 frames, about 0.74 s at 44.1 kHz; a longer wait between two service calls
// runs a stream dry.
constexpr int kStreamBuffers = 4;
constexpr sf_count_t kStreamChunkFrames = 8192;  // about 0.19 s at 44.1 kHz

// The folder is joined as it stands, with no separator added, so it has to end in '/' itself.
std::string resolve(const std::string& folder, const std::string& path) {
    return !path.empty() && path.front() == '/' ? path : folder + path;
}

// Reads up to `frames` frames as 16-bit samples, mono or stereo (wider files are folded to
// mono). Answers the frames read.
sf_count_t readFrames(SNDFILE* f, int channels, sf_count_t frames, std::vector<short>& out) {
    const int outChannels = channels <= 2 ? channels : 1;
    std::vector<short> raw(static_cast<std::size_t>(frames * channels));
    const sf_count_t got = sf_readf_short(f, raw.data(), frames);
    // Sized by what was really read, since the last chunk of a file is usually short.
    out.resize(static_cast<std::size_t>(got * outChannels));
    if (channels <= 2) {
        std::copy(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(got * channels), out.begin());
    } else {
        for (sf_count_t i = 0; i < got; ++i) {
            // The sum needs an int: six channels at 32767 make 196602, too much for a short, while
            // their average fits again.
            int sum = 0;
            for (int c = 0; c < channels; ++c) sum += raw[static_cast<std::size_t>(i * channels + c)];
            out[static_cast<std::size_t>(i)] = static_cast<short>(sum / channels);
        }
    }
    return got;
}

// Expects the channel count after folding, so callers pass 1 for files with more than two
// channels.
ALenum formatFor(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

// Owns its OpenAL buffer, which channels playing the clip merely borrow. A buffer of 0 means
// nothing was decoded.
struct SoundClip : AudioClip {
    ALuint buffer = 0;
    ~SoundClip() override {
        if (buffer) alDeleteBuffers(1, &buffer);
    }
};

// Keeps only the path. startVoice opens the file afresh, so two channels can play one stream at
// different positions.
struct StreamClip : AudioClip {
    std::string file;
};

// What one channel is playing. A non-null file marks a stream; for a sound only the source is in
// use.
struct Voice {
    ALuint source = 0;
    // Streams only:
    SNDFILE* file = nullptr;
    // Filled by sf_open; fill() takes the channel count and sample rate from it.
    SF_INFO info{};
    std::array<ALuint, kStreamBuffers> buffers{};
    int loopsLeft = 0;  // further plays after this one; -1 for ever
    bool eof = false;
};

class OpenALAudioImpl : public OpenALAudio {
  public:
    // Takes over the device and the context, which must belong together; render is null unless
    // loopback is set.
    OpenALAudioImpl(ALCdevice* dev, ALCcontext* ctx, bool loopback, LPALCRENDERSAMPLESSOFT render,
                    std::string folder)
        : dev_(dev), ctx_(ctx), loopback_(loopback), render_(render), folder_(std::move(folder)) {
        use();
        for (int ch = 1; ch <= kChannels; ++ch) {
            alGenSources(1, &voices_[ch].source);
            // Every channel sounds from where the listener stands.
            alSourcei(voices_[ch].source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(voices_[ch].source, AL_POSITION, 0, 0, 0);
        }
    }

    ~OpenALAudioImpl() override {
        use();
        for (int ch = 1; ch <= kChannels; ++ch) {
            // Stopping also detaches the buffers, which OpenAL will not delete while a source
            // still holds them.
            stopVoice(ch);
            alDeleteSources(1, &voices_[ch].source);
        }
        releaseAll();  // clip buffers go while the context is still current
        // OpenAL wants a context released before it is destroyed, and a device closed only after
        // its contexts are gone.
        if (alcGetCurrentContext() == ctx_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(ctx_);
        alcCloseDevice(dev_);
    }

    // The exchange leaves mixed_ empty, so a sample is handed out once. Outside loopback mode the
    // answer is an empty list.
    std::vector<float> takeMixed() override { return std::exchange(mixed_, {}); }

  protected:
    std::shared_ptr<AudioClip> loadClip(const std::string& path, bool stream) override {
        use();
        const std::string file = resolve(folder_, path);
        SF_INFO info{};
        SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
        if (stream) {
            auto clip = std::make_shared<StreamClip>();
            clip->file = file;
            // A stream is opened here only to learn whether it can play; a file with no frames
            // counts as missing too.
            clip->missing = f == nullptr || info.frames == 0;
            if (f) sf_close(f);
            return clip;
        }
        auto clip = std::make_shared<SoundClip>();
        if (!f) {
            clip->missing = true;
            return clip;
        }
        std::vector<short> data;
        const sf_count_t got = readFrames(f, info.channels, info.frames, data);
        sf_close(f);
        if (got <= 0) {
            clip->missing = true;
            return clip;
        }
        alGenBuffers(1, &clip->buffer);
        // A file of six channels was folded by readFrames, so it is passed on as mono.
        alBufferData(clip->buffer, formatFor(info.channels == 2 ? 2 : 1), data.data(),
                     static_cast<ALsizei>(data.size() * sizeof(short)), info.samplerate);
        return clip;
    }

    void startVoice(int ch, const std::shared_ptr<AudioClip>& clip, int loops) override {
        use();
        // OpenAL refuses a new buffer on a playing source, and refuses to mix a fixed buffer with
        // queued ones, so the old sound is cleared away first.
        stopVoice(ch);
        Voice& v = voices_[ch];
        if (auto sound = std::dynamic_pointer_cast<SoundClip>(clip)) {
            if (loops < 0) {
                alSourcei(v.source, AL_BUFFER, static_cast<ALint>(sound->buffer));
                alSourcei(v.source, AL_LOOPING, AL_TRUE);
            } else {
                // n loops: the same buffer queued n + 1 times plays them without a gap.
                alSourcei(v.source, AL_LOOPING, AL_FALSE);
                for (int i = 0; i <= loops; ++i) alSourceQueueBuffers(v.source, 1, &sound->buffer);
            }
            alSourcePlay(v.source);
            return;
        }
        // The unchecked cast relies on loadClip making just two kinds of clip, the other having
        // been handled above.
        const auto& stream = static_cast<const StreamClip&>(*clip);
        v.info = SF_INFO{};
        v.file = sf_open(stream.file.c_str(), SFM_READ, &v.info);
        // With no file and a stopped source, voiceFinished reports the channel as done.
        if (!v.file) return;
        v.loopsLeft = loops;
        v.eof = false;
        alSourcei(v.source, AL_LOOPING, AL_FALSE);
        alGenBuffers(kStreamBuffers, v.buffers.data());
        for (ALuint b : v.buffers) {
            // A short file needs fewer buffers: 20000 frames without loops fill 8192, 8192 and
            // 3616, and the fourth attempt meets the end. The spare buffer stays out of the queue
            // until stopVoice deletes it.
            if (!fill(v, b)) break;
            alSourceQueueBuffers(v.source, 1, &b);
        }
        alSourcePlay(v.source);
    }

    void stopVoice(int ch) override {
        use();
        Voice& v = voices_[ch];
        // The order matters: a source must be stopped before its buffers can be detached, and they
        // must be detached before they can be deleted.
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);  // unqueues everything
        if (v.file) {
            sf_close(v.file);
            v.file = nullptr;
        }
        // Only streams generate these, so a sound's buffer is left to its clip.
        if (v.buffers[0]) {
            alDeleteBuffers(kStreamBuffers, v.buffers.data());
            v.buffers.fill(0);
        }
    }

    void pauseVoice(int ch) override {
        use();
        alSourcePause(voices_[ch].source);
    }
    void resumeVoice(int ch) override {
        use();
        alSourcePlay(voices_[ch].source);
    }
    void setVoiceGain(int ch, float gain) override {
        use();
        alSourcef(voices_[ch].source, AL_GAIN, gain);
    }

    bool voiceFinished(int ch) override {
        use();
        Voice& v = voices_[ch];
        ALint state = 0;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        // A stream's source also stops when it merely runs dry, so until the file has ended a
        // stopped state does not count; refill starts it again.
        if (v.file && !v.eof) return false;
        return state == AL_STOPPED || state == AL_INITIAL;
    }

    void service(double nowMs) override {
        use();
        if (loopback_) {
            // The first call only marks where the mix begins and renders nothing.
            if (renderedUntil_ < 0) renderedUntil_ = nowMs;
            const double frames = (nowMs - renderedUntil_) * kMixRate / 1000.0;
            // Only whole frames are rendered, and renderedUntil_ moves on by just those. After 10
            // ms, 220.5 frames are due: 220 are mixed and the half is carried to the next call, so
            // rounding does not add up.
            const auto n = static_cast<ALCsizei>(std::floor(frames));
            if (n > 0) {
                const std::size_t at = mixed_.size();
                mixed_.resize(at + static_cast<std::size_t>(n));
                render_(dev_, mixed_.data() + at, n);
                renderedUntil_ += n * 1000.0 / kMixRate;
            }
        }
        // Comes after the mixing, which may just have used up buffers that now need new data.
        for (int ch = 1; ch <= kChannels; ++ch) refill(voices_[ch]);
    }

  private:
    // OpenAL speaks to one context at a time; two games in one process each have their own.
    void use() {
        if (alcGetCurrentContext() != ctx_) alcMakeContextCurrent(ctx_);
    }

    // Decodes the next chunk of a stream into a buffer, going round again for its loops.
    bool fill(Voice& v, ALuint buffer) {
        std::vector<short> data;
        while (true) {
            const sf_count_t got = readFrames(v.file, v.info.channels, kStreamChunkFrames, data);
            if (got > 0) break;
            // The end shows itself as a read of no frames. With loopsLeft at 2 the file is rewound
            // twice more before eof is set; -1 is never counted down, so it goes round for ever.
            if (v.loopsLeft == 0) {
                v.eof = true;
                return false;
            }
            if (v.loopsLeft > 0) --v.loopsLeft;
            // A file that cannot be rewound ends here, whatever loops were left.
            if (sf_seek(v.file, 0, SEEK_SET) < 0) {
                v.eof = true;
                return false;
            }
        }
        alBufferData(buffer, formatFor(v.info.channels == 2 ? 2 : 1), data.data(),
                     static_cast<ALsizei>(data.size() * sizeof(short)), v.info.samplerate);
        return true;
    }

    // Swaps played buffers for freshly decoded ones. After eof they are no longer put back, so the
    // queue drains and the source stops for good.
    void refill(Voice& v) {
        if (!v.file) return;
        ALint processed = 0;
        alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
        // OpenAL gives back only buffers that have been played. Taking them off before any restart
        // matters, as alSourcePlay begins at the head of the queue and would repeat them.
        while (processed-- > 0) {
            ALuint b = 0;
            alSourceUnqueueBuffers(v.source, 1, &b);
            if (!v.eof && fill(v, b)) alSourceQueueBuffers(v.source, 1, &b);
        }
        ALint state = 0, queued = 0;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        alGetSourcei(v.source, AL_BUFFERS_QUEUED, &queued);
        // A stream that ran dry between updates picks up again where it was.
        if (state == AL_STOPPED && queued > 0) alSourcePlay(v.source);
    }

    ALCdevice* dev_;
    ALCcontext* ctx_;
    bool loopback_;
    LPALCRENDERSAMPLESSOFT render_;
    std::string folder_;
    // Channels count from 1, so the entry at 0 is unused.
    std::array<Voice, kChannels + 1> voices_{};
    std::vector<float> mixed_;
    // Clock time up to which the loopback mix has been rendered; negative before the first service
    // call.
    double renderedUntil_ = -1;
};

}  // namespace

OpenALAudio::~OpenALAudio() = default;

std::unique_ptr<OpenALAudio> openOpenALAudio(bool loopback, const std::string& resourceFolder,
                                             std::string& error) {
    ALCdevice* dev = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::vector<ALCint> attrs;
    if (loopback) {
        // Asked of no particular device, because none is open yet.
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
            error = "no loopback mixing";
            return nullptr;
        }
        auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!openLoopback || !render || !(dev = openLoopback(nullptr))) {
            error = "no loopback mixing";
            return nullptr;
        }
        // Pairs of key and value closed by a 0. One float channel makes a frame exactly one
        // element of mixed_.
        attrs = {ALC_FORMAT_CHANNELS_SOFT,
                 ALC_MONO_SOFT,
                 ALC_FORMAT_TYPE_SOFT,
                 ALC_FLOAT_SOFT,
                 ALC_FREQUENCY,
                 kMixRate,
                 0};
    } else {
        dev = alcOpenDevice(nullptr);
        if (!dev) {
            error = "no sound device";
            return nullptr;
        }
        attrs = {ALC_FREQUENCY, kMixRate, 0};
    }
    ALCcontext* ctx = alcCreateContext(dev, attrs.data());
    // Until the implementation object exists nobody else owns the device or context, so a failure
    // has to undo both here.
    if (!ctx || !alcMakeContextCurrent(ctx)) {
        if (ctx) alcDestroyContext(ctx);
        alcCloseDevice(dev);
        error = "the sound device would not start";
        return nullptr;
    }
    return std::make_unique<OpenALAudioImpl>(dev, ctx, loopback, render, resourceFolder);
}

// Works from the frame count and rate that sf_open reports, without decoding: 66150 frames at
// 44100 Hz give 1500 ms. The path is used as given, not looked up in the resource folder.
double audioFileLengthMs(const std::string& path) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) return -1;
    sf_close(f);
    if (info.samplerate <= 0 || info.frames <= 0) return -1;
    return static_cast<double>(info.frames) * 1000.0 / info.samplerate;
}

}  // namespace plat
