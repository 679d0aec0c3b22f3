// Time: the millisecond clock, one-shot timers and tweens. The clock is advanced by the
// platform's loop (real time, or a virtual clock in tests), so runs repeat exactly.
// Handles know when they are stale: cancelling a fired or cancelled one does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace plat {

class Node;

class Clock {
  public:
    double now() const { return nowMs_; }
    void advance(double ms) { nowMs_ += ms; }
    void set(double ms) { nowMs_ = ms; }

  private:
    double nowMs_ = 0;
};

struct TimerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// One-shot timers, fired in order of due time (then of creation) by fireDue().
class Timers {
  public:
    explicit Timers(const Clock& clock) : clock_(clock) {}
    TimerHandle after(double ms, std::function<void()> fn);
    void cancel(TimerHandle& h);
    bool pending(TimerHandle h) const;
    void fireDue();
    void clear();
    std::size_t size() const { return timers_.size(); }

  private:
    struct Entry {
        double due;
        std::uint64_t id;
        std::function<void()> fn;
    };
    const Clock& clock_;
    std::uint64_t next_ = 1;
    std::vector<Entry> timers_;
};

enum class Easing { Linear, OutExpo, InOutExpo, InQuad, OutQuad };

// What a tween moves; unset fields stay as they are.
struct TweenTo {
    std::optional<float> x, y, xScale, yScale, rotation, alpha;
};

struct TweenHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

inline constexpr double kDefaultTweenMs = 500;

struct TweenParams {
    double time = kDefaultTweenMs;
    double delay = 0;
    Easing easing = Easing::Linear;
    std::function<void()> onComplete;
};

// Tweens of node properties. A tween whose node has been removed or destroyed stops silently
// without its completion callback.
class Tweens {
  public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}
    TweenHandle to(const std::shared_ptr<Node>& node, TweenTo target, TweenParams params = {});
    void cancel(TweenHandle& h);
    void cancelAll(const Node* node);
    bool running(TweenHandle h) const;
    void update();
    void clear();
    std::size_t size() const { return tweens_.size(); }

  private:
    struct Entry;
    const Clock& clock_;
    std::uint64_t next_ = 1;
    std::vector<std::shared_ptr<Entry>> tweens_;
};

double ease(Easing e, double t);  // t in 0..1

}  // namespace plat
