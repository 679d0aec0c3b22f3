/*
 * Turns host events into calls on node handlers and registered listeners, and moves sprites on
 * once a frame. Taps and unfocused touches first collect the nodes under the point, try their
 * handlers from the top down, and go on to the listeners when none returns true. Handlers may
 * change the tree and the listener lists meanwhile, so the loops run over copies and check the
 * live state before calling. Listener ids come from one counter shared by the lists.
 */
#include "platform/stage.h"

#include <algorithm>

namespace plat {

namespace {

// Calls every listener registered when the dispatch began, in order of registration. One
// removed during the dispatch is not called any more; one added waits for the next event.
template <class Vec, class Call>
void forEachListener(const Vec& live, Call call) {
    const Vec pass = live;  // NOLINT(performance-unnecessary-copy-initialization): the list as it began
    for (const auto& l : pass) {
        // Matched by id because positions in the live list shift when a listener is erased.
        const bool stillThere =
            std::any_of(live.begin(), live.end(), [&](const auto& x) { return x.id == l.id; });
        if (!stillThere) continue;
        auto fn = l.fn;  // the listener may remove itself while it runs
        // The callers below pass a call that returns false, so a listener's own result does not
        // end the pass.
        if (call(fn)) return;
    }
}

// The result tells removeListener whether this list held the id.
template <class Vec>
bool eraseId(Vec& v, std::uint64_t id) {
    const auto n = v.size();
    v.erase(std::remove_if(v.begin(), v.end(), [id](const auto& l) { return l.id == id; }), v.end());
    return v.size() != n;
}

// Adds parents before children and earlier siblings before later ones; hits then reverses the
// list. A removed node ends its whole branch, but a hidden one does not, since a descendant may
// have hitTestInvisible set.
void collect(const NodePtr& n, float x, float y, bool shown, std::vector<NodePtr>& out,
             const std::function<bool(const Node&)>& wanted) {
    if (n->removed()) return;
    // Carries the ancestors' state down: a child with alpha 1 in a group with alpha 0 is not
    // shown, and counts only through its own hitTestInvisible.
    shown = shown && n->visible && n->alpha > 0;
    if ((shown || n->hitTestInvisible) && wanted(*n) && n->hitTest(x, y)) out.push_back(n);
    if (auto* g = dynamic_cast<Group*>(n.get())) {
        // Checked after the group itself was tested, so the box cuts off its children but not the
        // group's own hit.
        if (auto box = g->clipBounds(); box && !box->contains(x, y)) return;
        for (const auto& c : g->children()) collect(c, x, y, shown, out, wanted);
    }
}

// Owning pointers keep the sprites alive while frame runs their handlers.
void collectSprites(const NodePtr& n, std::vector<std::shared_ptr<Sprite>>& out) {
    if (auto s = std::dynamic_pointer_cast<Sprite>(n)) out.push_back(std::move(s));
    if (auto* g = dynamic_cast<Group*>(n.get())) {
        for (const auto& c : g->children()) collectSprites(c, out);
    }
}

}  // namespace

Stage::Stage() : root_(newGroup()) {
    root_->name = "stage";
}

ListenerHandle Stage::addTapListener(std::function<bool(const TapEvent&)> fn) {
    // The entry and the handle get the same number, as next_ rises only on return. It starts at 1,
    // leaving 0 for an empty handle.
    tap_.push_back({next_, std::move(fn)});
    return {next_++};
}
ListenerHandle Stage::addTouchListener(std::function<bool(const TouchEvent&)> fn) {
    touch_.push_back({next_, std::move(fn)});
    return {next_++};
}
ListenerHandle Stage::addKeyListener(std::function<bool(const KeyEvent&)> fn) {
    key_.push_back({next_, std::move(fn)});
    return {next_++};
}
ListenerHandle Stage::addSystemListener(std::function<void(const SystemEvent&)> fn) {
    system_.push_back({next_, std::move(fn)});
    return {next_++};
}
ListenerHandle Stage::addAccelListener(std::function<void(const AccelEvent&)> fn) {
    accel_.push_back({next_, std::move(fn)});
    return {next_++};
}
ListenerHandle Stage::addFrameListener(std::function<void(double nowMs)> fn) {
    frame_.push_back({next_, std::move(fn)});
    return {next_++};
}

void Stage::removeListener(ListenerHandle& h) {
    if (h.id != 0) {
        // An id sits in one list at most, so the chain may stop at the first erase.
        eraseId(tap_, h.id) || eraseId(touch_, h.id) || eraseId(key_, h.id) || eraseId(system_, h.id) ||
            eraseId(accel_, h.id) || eraseId(frame_, h.id);
    }
    h.id = 0;
}

// Held weakly, so focus does not keep a node alive; a null node clears it.
void Stage::setFocus(const std::shared_ptr<Node>& node) {
    focus_ = node;
}

// Climbs the parents: a removed ancestor takes its whole branch off the stage, and null gives
// false.
bool Stage::contains(const Node* node) const {
    for (const Node* n = node; n; n = n->parent()) {
        if (n->removed()) return false;
        if (n == root_.get()) return true;
    }
    return false;
}

std::vector<NodePtr> Stage::hits(float x, float y, HitKind kind) const {
    std::vector<NodePtr> out;
    collect(root_, x, y, true, out, [kind](const Node& n) {
        switch (kind) {
            case HitKind::Tap:
                return static_cast<bool>(n.onTap);
            case HitKind::Touch:
                return static_cast<bool>(n.onTouch);
            case HitKind::Any:
                return n.onTap || n.onTouch;
        }
        return false;
    });
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<Node*> Stage::hitsAt(float x, float y) const {
    std::vector<Node*> out;
    // The owning list ends with this loop, so the raw pointers last only as long as something else
    // holds the nodes.
    for (const auto& n : hits(x, y, HitKind::Any)) out.push_back(n.get());
    return out;
}

void Stage::dispatchTap(const TapEvent& e) {
    // The list holds the nodes alive, so a handler may remove its own node or any other.
    for (const auto& n : hits(e.x, e.y, HitKind::Tap)) {
        if (!contains(n.get()) || !n->onTap) continue;  // removed by an earlier handler
        // Called through a copy, since the handler may replace or clear onTap while it runs.
        auto fn = n->onTap;
        if (fn(e)) return;
    }
    forEachListener(tap_, [&](auto& fn) {
        fn(e);
        return false;  // every screen-wide listener hears a tap that no object took
    });
}

void Stage::dispatchTouch(const TouchEvent& e) {
    if (auto f = focus_.lock()) {
        if (contains(f.get())) {
            if (f->onTouch) {
                auto fn = f->onTouch;
                fn(e);
            }
            // Ends here even if the focused node has no handler or returned false, so no other
            // node or listener gets the touch.
            return;
        }
        focus_.reset();  // the focused object has gone: touches flow as usual again
    }
    for (const auto& n : hits(e.x, e.y, HitKind::Touch)) {
        if (!contains(n.get()) || !n->onTouch) continue;
        auto fn = n->onTouch;
        if (fn(e)) return;
    }
    forEachListener(touch_, [&](auto& fn) {
        fn(e);
        return false;
    });
}

bool Stage::dispatchKey(const KeyEvent& e) {
    bool taken = false;
    forEachListener(key_, [&](auto& fn) {
        // The call stands before the || so that it still runs once taken is true; swapped, later
        // listeners would be skipped.
        taken = fn(e) || taken;
        return false;
    });
    return taken;
}

void Stage::dispatchSystem(const SystemEvent& e) {
    forEachListener(system_, [&](auto& fn) {
        fn(e);
        return false;
    });
}

void Stage::dispatchAccel(const AccelEvent& e) {
    forEachListener(accel_, [&](auto& fn) {
        fn(e);
        return false;
    });
}

void Stage::frame(double nowMs) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    // Sprites advance before the frame listeners run; one added by a handler here waits for the
    // next frame.
    collectSprites(root_, sprites);
    for (const auto& s : sprites) {
        if (contains(s.get())) s->advance(nowMs);  // an end handler may have removed later ones
    }
    forEachListener(frame_, [&](auto& fn) {
        fn(nowMs);
        return false;
    });
}

}  // namespace plat
