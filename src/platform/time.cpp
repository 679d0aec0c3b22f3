/*
 * Runs delayed callbacks and moves node properties over time. Nothing fires or moves until fireDue
 * or update is called, and each reads its clock once per pass. Callbacks may add or cancel
 * entries, so a pass walks a copy and looks for the entry in the live vector before acting on it.
 * A finished entry is erased before its callback runs, so the callback already finds it no longer
 * pending or running.
 */
#include "platform/time.h"

#include <algorithm>
#include <cmath>

#include "platform/display.h"

namespace plat {

// --- Timers ------------------------------------------------------------------------------

TimerHandle Timers::after(double ms, std::function<void()> fn) {
    const std::uint64_t id = next_++;
    // A negative delay counts as zero: the timer is due at the next fireDue, not called from here.
    timers_.push_back({clock_.now() + std::max(ms, 0.0), id, std::move(fn)});
    return {id};
}

void Timers::cancel(TimerHandle& h) {
    if (h.id != 0) {
        const std::uint64_t id = h.id;
        timers_.erase(
            std::remove_if(timers_.begin(), timers_.end(), [id](const Entry& e) { return e.id == id; }),
            timers_.end());
    }
    h.id = 0;
}

bool Timers::pending(TimerHandle h) const {
    return h.id != 0 &&
           std::any_of(timers_.begin(), timers_.end(), [&](const Entry& e) { return e.id == h.id; });
}

void Timers::fireDue() {
    const double now = clock_.now();
    // Only the timers due when the pass begins fire in it; one armed by a callback, even for
    // no delay, waits for the next pass, so a timer that re-arms itself cannot spin.
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const Entry& e : timers_) {
        // Ids are kept rather than iterators, which a callback that adds or cancels timers would
        // invalidate.
        if (e.due <= now) due.emplace_back(e.due, e.id);
    }
    // Pairs sort by due time, then by id: timers due at 50 and 20 fire as 20, 50 when now is 60,
    // and equal times fire in order of creation.
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        auto it =
            std::find_if(timers_.begin(), timers_.end(), [id = id](const Entry& e) { return e.id == id; });
        if (it == timers_.end()) continue;  // cancelled by an earlier callback
        // Moved out before the erase, because the callback may grow the vector and the entry must
        // not be touched after that.
        std::function<void()> fn = std::move(it->fn);
        timers_.erase(it);
        if (fn) fn();
    }
}

// Ids keep counting up, so an old handle cannot match a later timer. Called from a callback, this
// also stops the rest of the pass.
void Timers::clear() {
    timers_.clear();
}

// --- Easing ------------------------------------------------------------------------------

double ease(Easing e, double t) {
    // A late frame can give a t above 1; clamped, the curves end at exactly 1.
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
        case Easing::Linear:
            return t;
        case Easing::OutExpo:
            // Without the test the curve would end at 1 - 2^-10, about 0.999.
            return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
        case Easing::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            // The halves meet at 0.5; t = 0.25 gives 2^-5 / 2, about 0.016.
            return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
        case Easing::InQuad:
            return t * t;
        case Easing::OutQuad:
            return t * (2 - t);
    }
    return t;
}

// --- Tweens ------------------------------------------------------------------------------

struct Tweens::Entry {
    std::uint64_t id;
    // Weak, so a tween does not keep its node alive.
    std::weak_ptr<Node> node;
    TweenTo target;
    TweenTo from;
    double begin;  // when the movement starts, after the delay
    double time;
    Easing easing;
    std::function<void()> onComplete;
    // Stays false until the start values are captured, which a delayed tween puts off until it
    // begins to move.
    bool started = false;
};

namespace {
// Records only the properties the target sets; the rest stay empty, and applyTween leaves those
// alone.
void capture(const Node& n, const TweenTo& target, TweenTo& from) {
    if (target.x) from.x = n.x;
    if (target.y) from.y = n.y;
    if (target.xScale) from.xScale = n.xScale;
    if (target.yScale) from.yScale = n.yScale;
    if (target.rotation) from.rotation = n.rotation;
    if (target.alpha) from.alpha = n.alpha;
}

void applyTween(Node& n, const TweenTo& from, const TweenTo& to, float k) {
    auto mix = [k](const std::optional<float>& a, const std::optional<float>& b, float& out) {
        // At the end the target is taken as it is, free of rounding. From 10 to 30, k = 0.25 gives
        // 15.
        if (a && b) out = k >= 1 ? *b : *a + (*b - *a) * k;
    };
    mix(from.x, to.x, n.x);
    mix(from.y, to.y, n.y);
    mix(from.xScale, to.xScale, n.xScale);
    mix(from.yScale, to.yScale, n.yScale);
    mix(from.rotation, to.rotation, n.rotation);
    mix(from.alpha, to.alpha, n.alpha);
}
}  // namespace

TweenHandle Tweens::to(const std::shared_ptr<Node>& node, TweenTo target, TweenParams params) {
    if (!node) return {};
    auto e = std::make_shared<Entry>();
    e->id = next_++;
    e->node = node;
    e->target = target;
    e->begin = clock_.now() + std::max(params.delay, 0.0);
    e->time = std::max(params.time, 0.0);
    e->easing = params.easing;
    e->onComplete = std::move(params.onComplete);
    // Without a delay the node's present values are the start. With one, update reads them later,
    // so changes made during the wait count.
    if (params.delay <= 0) {
        capture(*node, target, e->from);
        e->started = true;
    }
    tweens_.push_back(std::move(e));
    return {tweens_.back()->id};
}

void Tweens::cancel(TweenHandle& h) {
    if (h.id != 0) {
        const std::uint64_t id = h.id;
        tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                     [id](const std::shared_ptr<Entry>& e) { return e->id == id; }),
                      tweens_.end());
    }
    h.id = 0;
}

// Also sweeps out tweens whose node no longer exists; no onComplete is called.
void Tweens::cancelAll(const Node* node) {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [node](const std::shared_ptr<Entry>& e) {
                                     auto n = e->node.lock();
                                     return !n || n.get() == node;
                                 }),
                  tweens_.end());
}

bool Tweens::running(TweenHandle h) const {
    return h.id != 0 && std::any_of(tweens_.begin(), tweens_.end(),
                                    [&](const std::shared_ptr<Entry>& e) { return e->id == h.id; });
}

void Tweens::update() {
    const double now = clock_.now();
    // Tweens started by a callback in this pass begin moving in the next one.
    const std::vector<std::shared_ptr<Entry>> pass = tweens_;
    for (const auto& e : pass) {
        auto alive = [&] {
            // Comparing pointers is enough, as pass holds the entries and their addresses cannot
            // be reused meanwhile.
            return std::any_of(tweens_.begin(), tweens_.end(),
                               [&](const std::shared_ptr<Entry>& x) { return x == e; });
        };
        if (!alive()) continue;  // cancelled during this pass
        auto node = e->node.lock();
        if (!node || node->removed()) {
            // The object has gone: the tween stops without calling back.
            tweens_.erase(std::remove(tweens_.begin(), tweens_.end(), e), tweens_.end());
            continue;
        }
        if (now < e->begin) continue;
        if (!e->started) {
            capture(*node, e->target, e->from);
            e->started = true;
        }
        // With begin 100, time 200 and now 150, t is 0.25. A zero time jumps to the end at once
        // and avoids dividing by zero.
        const double t = e->time > 0 ? (now - e->begin) / e->time : 1.0;
        applyTween(*node, e->from, e->target, static_cast<float>(ease(e->easing, t)));
        if (t >= 1) {
            tweens_.erase(std::remove(tweens_.begin(), tweens_.end(), e), tweens_.end());
            // The entry is still held by pass after the erase, so onComplete stays valid even if
            // it clears or adds tweens.
            if (e->onComplete) e->onComplete();
        }
    }
}

// Drops the tweens where they stand: nodes keep their current values and no onComplete runs.
void Tweens::clear() {
    tweens_.clear();
}

}  // namespace plat
