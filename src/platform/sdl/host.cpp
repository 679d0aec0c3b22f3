/*
 * Runs a game's stage either in an SDL window in real time or headless on a clock counted in
 * frames. newHost() hands out a host only once init() has set up device, physics, fonts, renderer,
 * fingerprint and audio, in that order. In a window, run() turns SDL events into stage dispatches,
 * ticks the platform and calls draw(), which skips a frame whose fingerprint matches the last one
 * drawn. Without a window, advance() does the ticking. Windowed frames go into a texture of the
 * game's size, and letterbox() places that texture in the window and maps the mouse back into game
 * pixels.
 */
#include "platform/sdl/host.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

#include "platform/fingerprint.h"
#include "platform/sdl/audio_openal.h"
#include "platform/sdl/device_sdl.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/renderer_sdl.h"

namespace plat {

namespace {

constexpr float kTapSlop = 12;      // game pixels a press may move and still count as a tap
constexpr float kArrowTilt = 0.5f;  // g of sideways gravity while an arrow key is held
// A headless run() stops after this much game time even if the game never asks to exit.
constexpr double kHeadlessRunLimitMs = 24.0 * 3600 * 1000;
// Given to the fingerprint and to drawFrame() alike, so both work from the same background.
const Color kBlack{0, 0, 0, 255};

// Whether OpenGL here can reach a graphics processor: a device of the kernel's direct rendering,
// or one of a driver of its own. With none, OpenGL is drawn by a software rasteriser that maps
// some 70 MB of libraries (kept mapped once loaded) to draw what SDL's own software renderer
// draws as fast.
bool hasGraphicsProcessor() {
    namespace fs = std::filesystem;
    // With an error_code, a missing /dev/dri gives an end iterator instead of an exception: the
    // loop is skipped and the last test decides.
    std::error_code e;
    for (const auto& entry : fs::directory_iterator("/dev/dri", e)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return true;
    }
    return fs::exists("/dev/nvidiactl", e);
}

}  // namespace

// The smaller of the two ratios is the scale, so neither side overflows. A 1280x720 game in a
// 1920x1200 window has ratios 1.5 and 1.67; 1.5 gives 1920x1080 at (0, 60). A size of zero or less
// gives an empty rectangle, which toGame() tests for before dividing.
ViewRect letterbox(int windowW, int windowH, int gameW, int gameH) {
    if (windowW <= 0 || windowH <= 0 || gameW <= 0 || gameH <= 0) return {};
    const double scale = std::min(static_cast<double>(windowW) / gameW, static_cast<double>(windowH) / gameH);
    const int w = static_cast<int>(std::lround(gameW * scale)),
              h = static_cast<int>(std::lround(gameH * scale));
    return {(windowW - w) / 2, (windowH - h) / 2, w, h};
}

// The height is raised to 1 first, which keeps the clamp's upper bound at 1 or more. Multiplying
// before dividing keeps the ratio in whole numbers: 720 * 16 / 9 is 1280, so a requested width of
// 1600 becomes 1280 while 1000 stays.
void gameScreenSize(int requestedW, int requestedH, int& w, int& h) {
    h = std::max(requestedH, 1);
    w = std::clamp(requestedW, 1, h * 16 / 9);
}

namespace {

class SdlHost : public Host {
  public:
    explicit SdlHost(const HostOptions& o) : opts_(o) { gameScreenSize(o.width, o.height, w_, h_); }

    // Stops at the first failure with a message on stderr. Whatever was opened by then is left to
    // the destructor, which tests each handle.
    bool init() {
        if (!opts_.headless) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
                std::cerr << "no display: " << SDL_GetError() << "\n";
                return false;
            }
            // Set only after success, so the destructor quits just what this host started.
            video_ = true;
            // SDL falls back to windows nobody sees; unless asked for by name, that is no display.
            const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
            const char* asked = std::getenv("SDL_VIDEODRIVER");
            // With SDL_VIDEODRIVER=dummy the names match and start-up goes on; with the variable
            // unset, the same driver is refused. The null test comes first because a std::string
            // must not be compared with a null pointer.
            if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
                std::cerr << "no display: no window system to open a window on (DISPLAY and WAYLAND_DISPLAY "
                             "are unset or unreachable)\n";
                return false;
            }
            // A failure here is not fatal: the flag decides whether an accelerometer is looked for
            // and whether the subsystem is quit later.
            sensors_ = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
        }
        DeviceSettings ds{.width = w_,
                          .height = h_,
                          .language = opts_.language,
                          .dataFolder = opts_.dataFolder,
                          .resourceFolder = opts_.resourceFolder,
                          .seed = opts_.seed,
                          .date = opts_.headless ? opts_.date : 0,
                          .openLinks = !opts_.headless};
        auto device = std::make_unique<DesktopDevice>(ds);
        // Kept as the concrete type for exitRequested() and openedURLs(). It has to be taken, like
        // the resource folder, before the move below empties the local pointer.
        device_ = device.get();
        const std::string resources = device->resourceFolder();
        p_.device = std::move(device);
        p_.physics = newPhysics();
        fonts_ = std::make_unique<FontLibrary>(resources);
        setTextMeasurer(fonts_.get());

        if (opts_.headless) {
            // The software renderer draws straight into this surface, so savePNG() can write it
            // without reading pixels back. If either creation fails, sdl_ stays null and the check
            // further down reports it.
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
            if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
        } else {
            // With no graphics processor, and unless the player has chosen a renderer, SDL's
            // software renderer draws and the window's pixels go straight to the window system.
            const bool chosen =
                std::getenv("SDL_RENDER_DRIVER") || std::getenv("SDL_FRAMEBUFFER_ACCELERATION");
            // The device probe runs only when neither variable is set.
            const bool software = !chosen && !hasGraphicsProcessor();
            // Set before the window and its renderer exist, so that it is in force when SDL sets
            // up the window's framebuffer.
            if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            window_ = SDL_CreateWindow(opts_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       w_, h_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            if (!window_) {
                std::cerr << "no display: " << SDL_GetError() << "\n";
                return false;
            }
            // A failed accelerated renderer falls through to the software one below. Both ask for
            // texture targets, because present() and savePNG() draw into target_.
            if (!software)
                sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
            if (!sdl_)
                sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
            if (sdl_)
                target_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_);
            if (sensors_) openAccelerometer();
        }
        // A headless run has no target_ by design, so its absence counts as a failure only with a
        // window.
        if (!sdl_ || (!opts_.headless && !target_)) {
            std::cerr << "ERROR: no renderer: " << SDL_GetError() << "\n";
            return false;
        }
        // The renderer is built on sdl_ and the fonts, and the fingerprint on the renderer; the
        // destructor takes them down in reverse.
        renderer_ = std::make_unique<SdlRenderer>(sdl_, *fonts_, resources);
        fingerprint_ = std::make_unique<FrameFingerprint>(*renderer_);
        // Comes last, so no sound device is opened when the renderer fails. makeAudio() falls back
        // to silence instead of failing.
        p_.audio = makeAudio(resources);
        return true;
    }

    // The order matters: the renderer's cached textures and target_ belong to sdl_ and must go
    // before it, surface_ must outlast the software renderer drawing into it, and the subsystems
    // close after the handles taken from them.
    ~SdlHost() override {
        p_.audio.reset();
        fingerprint_.reset();
        renderer_.reset();
        if (target_) SDL_DestroyTexture(target_);
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
        if (window_) SDL_DestroyWindow(window_);
        if (sensor_) SDL_SensorClose(sensor_);
        fonts_.reset();
        if (sensors_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    Platform& platform() override { return p_; }

    int run() override {
        if (opts_.headless) {
            // Counted from the present virtual time, so what earlier advance() calls used up does
            // not shorten the limit.
            const double until = virtualNow_ + kHeadlessRunLimitMs;
            while (!device_->exitRequested() && virtualNow_ < until) advance(kFrameMs);
            p_.stage.dispatchSystem({SystemEventType::Exit});
            return 0;
        }
        const Uint64 start = SDL_GetTicks64();
        double suspendedMs = 0;
        Uint64 suspendedAt = 0;
        double nextFrame = 0;
        bool quit = false;
        while (!quit && !device_->exitRequested()) {
            SDL_Event ev;
            const double gameNow = static_cast<double>(SDL_GetTicks64() - start) - suspendedMs;
            // Sleeps until the next frame is due, or until an event arrives. With nextFrame at
            // 66.7 and the clock at 50 the wait is 16 ms; a late frame gives 0. While suspended
            // the loop merely wakes every 100 ms.
            const int wait = suspended_ ? 100 : std::clamp(static_cast<int>(nextFrame - gameNow), 0, 100);
            if (SDL_WaitEventTimeout(&ev, wait)) {
                do {
                    if (ev.type == SDL_QUIT) quit = true;
                    // Compared around each event, so a suspend and a resume in one batch are both
                    // accounted for. The clock is read after handle(), so time spent in the game's
                    // resume handling is left out of game time too.
                    const bool wasSuspended = suspended_;
                    handle(ev);
                    if (!wasSuspended && suspended_) suspendedAt = SDL_GetTicks64();
                    if (wasSuspended && !suspended_)
                        suspendedMs += static_cast<double>(SDL_GetTicks64() - suspendedAt);
                } while (SDL_PollEvent(&ev));
            }
            // Goes back to the loop's condition: quitting ends it, and a suspended game is neither
            // ticked nor drawn.
            if (quit || suspended_) continue;
            // The game clock stands still while the window is minimised.
            const double now = static_cast<double>(SDL_GetTicks64() - start) - suspendedMs;
            // The half millisecond makes up for the wait being cut to whole milliseconds: a frame
            // due at 33.3 may run at 33 instead of spinning through another round.
            if (now + 0.5 < nextFrame) continue;
            tiltFromArrows();
            tick(p_, now);
            // Reading the flag also clears it, so one exposure forces one draw.
            draw(std::exchange(exposed_, false));
            // Keeps the beat after a small delay and drops missed frames after a large one. Due at
            // 100 and run at 101, the next is due at 133.3; run at 200, it is due at 200, with no
            // burst to catch up.
            nextFrame = std::max(nextFrame + kFrameMs, now);
        }
        p_.stage.dispatchSystem({SystemEventType::Exit});
        return 0;
    }

    void advance(double ms) override {
        pending_ += ms;
        // The tolerance lets a sum that rounding left just short of a frame still count. With
        // frames of 33.3 ms, advance(50) ticks once and keeps 16.7; a second advance(50) makes
        // 66.7 and ticks twice.
        while (pending_ + 1e-9 >= kFrameMs) {
            pending_ -= kFrameMs;
            ++frames_;
            // Multiplied from the frame count instead of summed, so rounding errors do not pile up
            // over a long run.
            virtualNow_ = static_cast<double>(frames_) * kFrameMs;
            tick(p_, virtualNow_);
        }
    }

    void tap(float x, float y) override { p_.stage.dispatchTap({x, y, 1}); }

    void touch(float x, float y, Phase phase) override {
        // The start is remembered from Began, so later phases report where the touch began. The
        // mouse handling shares these fields.
        if (phase == Phase::Began) touchStartX_ = x, touchStartY_ = y;
        p_.stage.dispatchTouch({x, y, touchStartX_, touchStartY_, phase});
    }

    // Goes straight to the stage without setting the held flags, so an arrow sent this way causes
    // no tilt.
    void key(Key k) override {
        p_.stage.dispatchKey({k, KeyPhase::Down});
        p_.stage.dispatchKey({k, KeyPhase::Up});
    }

    void system(SystemEventType t) override { p_.stage.dispatchSystem({t}); }
    void accel(float gx, float gy, float gz) override { p_.stage.dispatchAccel({gx, gy, gz}); }

    // Leaves the fingerprint and the frame count alone, so the next draw() still compares with the
    // last frame that draw() itself drew.
    bool savePNG(const std::string& path) override {
        if (opts_.headless) {
            renderer_->drawFrame(p_.stage.root(), kBlack);
            return IMG_SavePNG(surface_, path.c_str()) == 0;
        }
        // SDL reads pixels from the current target, so target_ must stay selected until the read
        // is done. The window is not presented here.
        SDL_SetRenderTarget(sdl_, target_);
        renderer_->drawFrame(p_.stage.root(), kBlack);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
        bool ok = shot && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                               shot->pitch) == 0;
        SDL_SetRenderTarget(sdl_, nullptr);
        ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
        if (shot) SDL_FreeSurface(shot);
        return ok;
    }

    bool draw(bool force) override {
        const std::uint64_t shown = fingerprint_->of(p_.stage.root(), kBlack);
        // drawnOnce_ covers the first call, when lastDrawn_ does not yet describe any frame.
        if (!force && drawnOnce_ && shown == lastDrawn_) return false;
        lastDrawn_ = shown;
        drawnOnce_ = true;
        if (opts_.headless) {
            renderer_->drawFrame(p_.stage.root(), kBlack);
        } else {
            present();
        }
        ++framesDrawn_;
        return true;
    }

    long framesDrawn() const override { return framesDrawn_.load(); }

    std::vector<float> takeMixedAudio() override {
        // Empty when the host plays silently or on a real device, including when opening the
        // loopback failed.
        return loopback_ ? loopback_->takeMixed() : std::vector<float>{};
    }

    std::vector<std::string> openedURLs() const override { return device_->openedURLs(); }

  private:
    std::unique_ptr<Audio> makeAudio(const std::string& resources) {
        // Both lambdas hold their own copy of the folder, since the inner one outlives this call.
        // A path starting with a slash is used as it stands; any other is appended to the folder
        // with no separator added.
        auto silent = [resources] {
            return newSilentAudio([resources](const std::string& path) {
                return audioFileLengthMs(!path.empty() && path.front() == '/' ? path : resources + path);
            });
        };
        // A headless run keeps virtual time, which real sound could not follow.
        if (opts_.silent || (opts_.headless && !opts_.loopbackAudio)) return silent();
        std::string why;
        auto audio = openOpenALAudio(opts_.loopbackAudio, resources, why);
        if (!audio) {
            std::cerr << "WARNING: " << why << ": the game plays without sound\n";
            return silent();
        }
        // A second, non-owning pointer for takeMixedAudio(), taken before ownership leaves through
        // the return.
        if (opts_.loopbackAudio) loopback_ = audio.get();
        return audio;
    }

    void openAccelerometer() {
        // The first accelerometer that opens is used. With none, sensor_ stays null and handle()
        // ignores sensor updates.
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                sensor_ = SDL_SensorOpen(i);
                if (sensor_) return;
            }
        }
    }

    void present() {
        SDL_SetRenderTarget(sdl_, target_);
        renderer_->drawFrame(p_.stage.root(), kBlack);
        SDL_SetRenderTarget(sdl_, nullptr);
        // Drawing the frame changes the renderer's draw colour, so black is set again before the
        // clear that paints the bars.
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        int ow = 0, oh = 0;
        // The output size is in real pixels, which on a high-density display can exceed the window
        // size that toGame() uses.
        SDL_GetRendererOutputSize(sdl_, &ow, &oh);
        const ViewRect v = letterbox(ow, oh, w_, h_);
        const SDL_Rect dst{v.x, v.y, v.w, v.h};
        SDL_RenderCopy(sdl_, target_, nullptr, &dst);
        SDL_RenderPresent(sdl_);
    }

    // Window pixels to game pixels, through the bars and the scale.
    void toGame(int wx, int wy, float& gx, float& gy) const {
        int ww = 0, wh = 0;
        // Mouse events come in window units, so the rectangle is worked out from the window size
        // here, not from the renderer's output.
        SDL_GetWindowSize(window_, &ww, &wh);
        const ViewRect v = letterbox(ww, wh, w_, h_);
        // For a 1280x720 game at (0, 60) sized 1920x1080, a click at (960, 600) becomes (640,
        // 360). Points on the bars are not clamped: a click at y 0 gives -40.
        gx = v.w > 0 ? static_cast<float>(wx - v.x) * static_cast<float>(w_) / static_cast<float>(v.w) : 0;
        gy = v.h > 0 ? static_cast<float>(wy - v.y) * static_cast<float>(h_) / static_cast<float>(v.h) : 0;
    }

    void tiltFromArrows() {
        if (leftHeld_ == rightHeld_) return;  // none held (or both): no reading at all
        // Left gives +0.5 g and right -0.5 g. The z part below is -sqrt(1 - 0.25), about -0.87,
        // which keeps the whole reading 1 g long.
        const float g = leftHeld_ ? kArrowTilt : -kArrowTilt;
        // Held sideways, the device reports the screen's horizontal on its y axis.
        p_.stage.dispatchAccel({0, g, -std::sqrt(1 - kArrowTilt * kArrowTilt)});
    }

    void handle(const SDL_Event& ev) {
        switch (ev.type) {
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) setSuspended(true);
                if (ev.window.event == SDL_WINDOWEVENT_RESTORED || ev.window.event == SDL_WINDOWEVENT_SHOWN) {
                    setSuspended(false);
                }
                // What the window showed may be gone: the next frame is drawn whole again.
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
                    ev.window.event == SDL_WINDOWEVENT_RESTORED ||
                    ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    exposed_ = true;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                setSuspended(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                setSuspended(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = true;
                toGame(ev.button.x, ev.button.y, touchStartX_, touchStartY_);
                p_.stage.dispatchTouch(
                    {touchStartX_, touchStartY_, touchStartX_, touchStartY_, Phase::Began});
                break;
            case SDL_MOUSEMOTION:
                // Movement without the left button held is not a touch.
                if (mouseDown_) {
                    float x, y;
                    toGame(ev.motion.x, ev.motion.y, x, y);
                    p_.stage.dispatchTouch({x, y, touchStartX_, touchStartY_, Phase::Moved});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // A release whose press was not seen here is ignored, so each Ended follows a
                // Began.
                if (ev.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
                mouseDown_ = false;
                {
                    float x, y;
                    toGame(ev.button.x, ev.button.y, x, y);
                    p_.stage.dispatchTouch({x, y, touchStartX_, touchStartY_, Phase::Ended});
                    // The tap comes after the Ended touch. Only the distance between press and
                    // release counts, not the path: (7, 9) is 11.4 away and taps, (8, 9) is 12.04
                    // and does not.
                    if (std::hypot(x - touchStartX_, y - touchStartY_) <= kTapSlop) {
                        p_.stage.dispatchTap({x, y, ev.button.clicks > 0 ? ev.button.clicks : 1});
                    }
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Auto-repeat is dropped, so holding a key sends a single Down.
                if (ev.key.repeat) break;
                const bool down = ev.type == SDL_KEYDOWN;
                Key k = Key::Other;
                switch (ev.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK:
                        k = Key::Back;
                        break;
                    case SDLK_LEFT:
                        k = Key::Left;
                        // Follows both press and release, for tiltFromArrows() to read once a
                        // frame.
                        leftHeld_ = down;
                        break;
                    case SDLK_RIGHT:
                        k = Key::Right;
                        rightHeld_ = down;
                        break;
                    default:
                        break;
                }
                p_.stage.dispatchKey({k, down ? KeyPhase::Down : KeyPhase::Up});
                break;
            }
            case SDL_SENSORUPDATE:
                if (sensor_ && ev.sensor.which == SDL_SensorGetInstanceID(sensor_)) {
                    const float* d = ev.sensor.data;
                    // SDL reports metres per second squared; the stage is given multiples of
                    // standard gravity, as from the arrow keys.
                    p_.stage.dispatchAccel({d[0] / SDL_STANDARD_GRAVITY, d[1] / SDL_STANDARD_GRAVITY,
                                            d[2] / SDL_STANDARD_GRAVITY});
                }
                break;
            default:
                break;
        }
    }

    void setSuspended(bool s) {
        // Several SDL events can announce the same change, such as shown and restored; the game
        // hears of it once.
        if (s == suspended_) return;
        suspended_ = s;
        p_.stage.dispatchSystem({s ? SystemEventType::Suspend : SystemEventType::Resume});
    }

    HostOptions opts_;
    int w_ = 0, h_ = 0;
    Platform p_;
    DesktopDevice* device_ = nullptr;
    OpenALAudio* loopback_ = nullptr;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<FrameFingerprint> fingerprint_;
    std::uint64_t lastDrawn_ = 0;
    // exposed_ starts true, so the window's first frame is forced.
    bool drawnOnce_ = false, exposed_ = true;
    std::atomic<long> framesDrawn_{0};
    bool video_ = false, sensors_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Texture* target_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Sensor* sensor_ = nullptr;
    double pending_ = 0, virtualNow_ = 0;
    long frames_ = 0;
    bool suspended_ = false, mouseDown_ = false, leftHeld_ = false, rightHeld_ = false;
    float touchStartX_ = 0, touchStartY_ = 0;
};

}  // namespace

// When init() fails, the host is destroyed on return, which releases whatever had been opened.
std::unique_ptr<Host> newHost(const HostOptions& opts) {
    auto host = std::make_unique<SdlHost>(opts);
    if (!host->init()) return nullptr;
    return host;
}

}  // namespace plat
