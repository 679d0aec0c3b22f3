/*
 * Keeps the state of the numbered channels and tells the backend's voices when to start, stop,
 * pause and change gain. A load yields a handle, play ties its clip to a channel, and update moves
 * the fades on and ends what has run out. Apart from releaseAll, a channel ends through finish,
 * which hands the completion callback back so that the caller can settle its state before running
 * it. Clips marked missing occupy a channel but never reach a voice.
 */
#include "platform/channel_audio.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace plat {

AudioHandle ChannelAudio::load(const std::string& path, bool stream) {
    auto clip = loadClip(path, stream);
    if (!clip) return {};
    clip->path = path;
    clip->stream = stream;
    // insert reports true only for a new path, so loading the same missing file again does not
    // repeat the warning.
    if (clip->missing && reportedMissing_.insert(path).second) {
        std::cerr << "WARNING: missing audio " << path << "\n";
    }
    const int id = nextHandle_++;
    clips_[id] = std::move(clip);
    return {id};
}

AudioHandle ChannelAudio::loadStream(const std::string& path) {
    return load(path, true);
}
AudioHandle ChannelAudio::loadSound(const std::string& path) {
    return load(path, false);
}

// 0 means channels 1 to kChannels in turn; a number outside that range does nothing.
template <class F>
void ChannelAudio::forChannels(int channel, F f) {
    if (channel == 0) {
        for (int c = 1; c <= kChannels; ++c) f(c);
    } else if (channel >= 1 && channel <= kChannels) {
        f(channel);
    }
}

// The callback is returned instead of run here, because it may itself call play or stop and must
// find the channel already free. The volume is left alone, so it carries over to the next sound.
std::function<void()> ChannelAudio::finish(int ch, bool completed) {
    Channel& c = channels_[ch];
    if (!c.active) return {};
    if (c.clip && !c.clip->missing) stopVoice(ch);
    auto cb = std::move(c.onComplete);
    c.onComplete = nullptr;
    c.active = false;
    c.paused = false;
    c.clip.reset();
    c.fade = Fade::None;
    if (!cb) return {};
    return [cb = std::move(cb), ch, completed] { cb(ch, completed); };
}

void ChannelAudio::dispose(AudioHandle h) {
    auto it = clips_.find(h.id);
    if (it == clips_.end()) return;
    // A sound still playing is stopped first, so that no voice outlives its data.
    std::vector<std::function<void()>> calls;
    for (int ch = 1; ch <= kChannels; ++ch) {
        // Compares the clip, not the path: the same file loaded under another handle plays on.
        if (channels_[ch].active && channels_[ch].clip == it->second) calls.push_back(finish(ch, false));
    }
    clips_.erase(it);
    for (auto& f : calls) {
        if (f) f();
    }
}

int ChannelAudio::findFreeChannel() const {
    for (int ch = 1; ch <= kChannels; ++ch) {
        if (!channels_[ch].active) return ch;
    }
    return 0;
}

int ChannelAudio::play(AudioHandle h, const PlayOptions& opts) {
    auto it = clips_.find(h.id);
    if (it == clips_.end()) return 0;
    int ch = opts.channel;
    if (ch < 0 || ch > kChannels) return 0;
    if (ch == 0) ch = findFreeChannel();
    if (ch == 0) return 0;
    if (auto f = finish(ch, false)) f();
    Channel& c = channels_[ch];
    c.active = true;
    c.paused = false;
    c.clip = it->second;
    c.loops = opts.loops;
    c.onComplete = opts.onComplete;
    c.fade = opts.fadeInMs > 0 ? Fade::In : Fade::None;
    c.fadeStart = now_;
    c.fadeMs = opts.fadeInMs;
    if (!c.clip->missing) {
        startVoice(ch, c.clip, c.loops);
        // A fade-in starts at the current time, so this first gain is 0 and the sound does not
        // burst in before the next update.
        setVoiceGain(ch, effectiveGain(ch));
    }
    return ch;
}

void ChannelAudio::setVolume(int channel, float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (channel == 0) {
        master_ = v;
    } else if (channel >= 1 && channel <= kChannels) {
        channels_[channel].volume = v;
    } else {
        return;
    }
    // An idle channel just stores its volume; voices in use take the new gain at once, on every
    // channel when the master changes.
    forChannels(channel, [&](int ch) {
        if (channels_[ch].active && !channels_[ch].clip->missing) setVoiceGain(ch, effectiveGain(ch));
    });
}

float ChannelAudio::volume(int channel) const {
    if (channel == 0) return master_;
    if (channel < 1 || channel > kChannels) return 0;
    return channels_[channel].volume;
}

void ChannelAudio::pause(int channel) {
    forChannels(channel, [&](int ch) {
        Channel& c = channels_[ch];
        if (!c.active || c.paused) return;
        c.paused = true;
        c.pausedAt = now_;
        if (!c.clip->missing) pauseVoice(ch);
    });
}

void ChannelAudio::resume(int channel) {
    forChannels(channel, [&](int ch) {
        Channel& c = channels_[ch];
        if (!c.active || !c.paused) return;
        c.paused = false;
        // With a fade begun at 1000, paused at 1400 and resumed at 2000, the start moves to 1600,
        // so 400 ms still count as done.
        c.fadeStart += now_ - c.pausedAt;  // a fade waits while its channel is paused
        if (!c.clip->missing) resumeVoice(ch);
    });
}

void ChannelAudio::stop(int channel) {
    std::vector<std::function<void()>> calls;
    forChannels(channel, [&](int ch) { calls.push_back(finish(ch, false)); });
    for (auto& f : calls) {
        if (f) f();
    }
}

void ChannelAudio::fadeOut(int channel, double ms) {
    std::vector<std::function<void()>> calls;
    forChannels(channel, [&](int ch) {
        Channel& c = channels_[ch];
        if (!c.active) return;
        if (ms <= 0) {
            calls.push_back(finish(ch, false));
            return;
        }
        // Must be read before the fade fields are overwritten. A fade-out begun halfway through a
        // fade-in starts from 0.5 instead of jumping to full gain.
        c.fadeFrom = fadeGain(c);
        c.fade = Fade::Out;
        c.fadeStart = now_;
        c.fadeMs = ms;
    });
    for (auto& f : calls) {
        if (f) f();
    }
}

bool ChannelAudio::isPlaying(int channel) const {
    if (channel < 1 || channel > kChannels) return false;
    return channels_[channel].active && !channels_[channel].paused;
}

bool ChannelAudio::isPaused(int channel) const {
    if (channel < 1 || channel > kChannels) return false;
    return channels_[channel].active && channels_[channel].paused;
}

float ChannelAudio::fadeGain(const Channel& c) const {
    if (c.fade == Fade::None) return 1;
    const double at = c.paused ? c.pausedAt : now_;
    // A fade without a length counts as finished, which also avoids dividing by zero.
    const double t = c.fadeMs > 0 ? std::clamp((at - c.fadeStart) / c.fadeMs, 0.0, 1.0) : 1.0;
    if (c.fade == Fade::In) return static_cast<float>(t);
    return static_cast<float>(c.fadeFrom * (1 - t));
}

float ChannelAudio::effectiveGain(int channel) const {
    if (channel < 1 || channel > kChannels) return 0;
    const Channel& c = channels_[channel];
    if (!c.active) return 0;
    return master_ * c.volume * fadeGain(c);
}

void ChannelAudio::releaseAll() {
    // Channel volumes go back to 1 as well, while the master volume, the clock and the handle
    // counter stay.
    for (auto& c : channels_) c = Channel{};
    clips_.clear();
}

void ChannelAudio::update(double nowMs) {
    now_ = nowMs;
    std::vector<std::function<void()>> calls;
    for (int ch = 1; ch <= kChannels; ++ch) {
        Channel& c = channels_[ch];
        if (!c.active || c.paused) continue;
        // Tested before voiceFinished, so a sound whose fade-out and data end in the same update
        // reports completed as false.
        if (c.fade == Fade::Out && nowMs - c.fadeStart >= c.fadeMs) {
            calls.push_back(finish(ch, false));
            continue;
        }
        if (c.fade == Fade::In && nowMs - c.fadeStart >= c.fadeMs) c.fade = Fade::None;
        if (!c.clip->missing) setVoiceGain(ch, effectiveGain(ch));
    }
    service(nowMs);
    for (int ch = 1; ch <= kChannels; ++ch) {
        Channel& c = channels_[ch];
        if (!c.active || c.paused) continue;
        // A missing file is silence of no length: a finite play of it is over at once.
        const bool over = c.clip->missing ? c.loops >= 0 : voiceFinished(ch);
        if (over) calls.push_back(finish(ch, true));
    }
    // Run after both loops, so a sound started by a callback is not checked for its end until the
    // next update.
    for (auto& f : calls) {
        if (f) f();
    }
}

}  // namespace plat
