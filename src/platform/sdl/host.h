// The desktop host: a real window with input and sound, or a headless run on a virtual clock
// that can draw any frame to a PNG. The only code that includes SDL, OpenAL, libsndfile or Box2D
// lives beside this file.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat {

struct HostOptions {
    // The game's screen, fixed for the run; a width beyond 16:9 of the height is cut to 16:9.
    int width = 1280, height = 720;
    bool headless = false;       // no window, virtual clock
    bool silent = false;         // no sound device
    bool loopbackAudio = false;  // mix into memory so a test can hear it
    std::uint32_t seed = 0;      // 0: seeded from the clock
    std::string language;        // overrides the device's language when set
    std::string dataFolder;      // overrides the save folder when set
    std::string resourceFolder;  // overrides where the assets are found
    std::time_t date = 0;        // fixed date in headless runs when set
    std::string title = "Aventura";
};

class Host {
  public:
    virtual ~Host() = default;
    virtual Platform& platform() = 0;
    // Windowed: runs frames at 30 fps until exit is requested or the window closes.
    // Answers the process exit code.
    virtual int run() = 0;
    // Headless: advances the virtual clock by ms in frame steps of 1000/30 ms, ticking each
    // frame; a remainder shorter than a frame is kept for the next call.
    virtual void advance(double ms) = 0;
    virtual void tap(float x, float y) = 0;
    virtual void touch(float x, float y, Phase phase) = 0;
    virtual void key(Key k) = 0;  // a press and its release
    virtual void system(SystemEventType t) = 0;
    virtual void accel(float gx, float gy, float gz) = 0;
    // Draws the current frame and writes it to a PNG file.
    virtual bool savePNG(const std::string& path) = 0;
    // Draws the current frame (a window also shows it), unless it would put on the screen just
    // what the last frame drawn put there; `force` draws it all the same. Answers whether it drew.
    // The window's own loop draws through here, so a still screen is not drawn again.
    virtual bool draw(bool force = false) = 0;
    // Frames drawn so far through draw(); safe to read from another thread.
    virtual long framesDrawn() const = 0;
    // Loopback audio: mixed samples since the last call (mono floats at 22050 Hz).
    virtual std::vector<float> takeMixedAudio() = 0;
    // Addresses the game asked to open, in order.
    virtual std::vector<std::string> openedURLs() const = 0;
};

// Fails (nullptr, with a message on stderr) when a window was asked for and no display exists.
// Without a sound device, or when asked to be silent, it keeps the sound state silently; a
// headless run is silent unless it mixes into memory.
std::unique_ptr<Host> newHost(const HostOptions& opts);

// Where the game's screen lies in a window: as large as fits, centred between black bars.
struct ViewRect {
    int x = 0, y = 0, w = 0, h = 0;
};
ViewRect letterbox(int windowW, int windowH, int gameW, int gameH);
// The game screen for a requested size: the height as given, the width at most 16:9 of it.
void gameScreenSize(int requestedW, int requestedH, int& w, int& h);

}  // namespace plat
