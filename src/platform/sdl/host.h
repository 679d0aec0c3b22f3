// The desktop host: a real window with input and sound, or a headless run on a virtual clock
// that can draw any frame to a PNG. The only code that includes SDL, OpenAL, libsndfile or Box2D
// lives beside this file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace plat {

struct HostOptions {
    int width = 1280, height = 720;
    bool headless = false;   // no window, virtual clock
    bool silent = false;     // no sound device
    bool loopbackAudio = false;  // mix into memory so a test can hear it
    std::uint32_t seed = 0;  // 0: seeded from the clock
    std::string language;    // overrides the device's language when set
    std::string dataFolder;  // overrides the save folder when set
    std::string resourceFolder;  // overrides where the assets are found
    std::time_t date = 0;    // fixed date in headless runs when set
};

class Host {
public:
    virtual ~Host() = default;
    virtual Platform& platform() = 0;
    // Windowed: runs frames at 30 fps until exit is requested or the window closes.
    // Answers the process exit code.
    virtual int run() = 0;
    // Headless: advances the virtual clock by ms in frame steps of 1000/30 ms.
    virtual void advance(double ms) = 0;
    virtual void tap(float x, float y) = 0;
    virtual void touch(float x, float y, Phase phase) = 0;
    virtual void key(Key k) = 0;
    virtual void system(SystemEventType t) = 0;
    virtual void accel(float gx, float gy, float gz) = 0;
    virtual bool savePNG(const std::string& path) = 0;
    // Loopback audio: mixed samples since the last call (mono floats at 22050 Hz).
    virtual std::vector<float> takeMixedAudio() = 0;
};

// Fails (nullptr, with a message on stderr) when a window was asked for and no display exists.
std::unique_ptr<Host> newHost(const HostOptions& opts);

inline constexpr double kFrameMs = 1000.0 / 30.0;

}  // namespace plat
