// The stage: the root of the display list and the dispatch of events. A tap or a touch goes to
// the objects under it, topmost first, until one handler takes it; one that no object takes
// reaches every screen-wide listener. A listener added during a dispatch hears the next event;
// one removed during a dispatch is not called again, not even later in the same dispatch.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display.h"
#include "platform/input.h"

namespace plat {

struct ListenerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Stage {
  public:
    Stage();
    Group& root() { return *root_; }
    const std::shared_ptr<Group>& rootPtr() const { return root_; }

    ListenerHandle addTapListener(std::function<bool(const TapEvent&)> fn);
    ListenerHandle addTouchListener(std::function<bool(const TouchEvent&)> fn);
    ListenerHandle addKeyListener(std::function<bool(const KeyEvent&)> fn);
    ListenerHandle addSystemListener(std::function<void(const SystemEvent&)> fn);
    ListenerHandle addAccelListener(std::function<void(const AccelEvent&)> fn);
    ListenerHandle addFrameListener(std::function<void(double nowMs)> fn);
    void removeListener(ListenerHandle& h);

    // Touch focus: while set, every touch event goes to that node's onTouch only.
    void setFocus(const std::shared_ptr<Node>& node);
    std::shared_ptr<Node> focus() const { return focus_.lock(); }

    // The nodes with a tap or touch handler under a screen point, topmost first. An object
    // that is hidden (or whose group is) counts only when it is hit-testable while invisible;
    // a clipping group hides the parts of its children outside its box.
    std::vector<Node*> hitsAt(float x, float y) const;
    // Whether a node is on this stage's display list now.
    bool contains(const Node* node) const;

    // Called by the host.
    void dispatchTap(const TapEvent& e);
    void dispatchTouch(const TouchEvent& e);
    bool dispatchKey(const KeyEvent& e);
    void dispatchSystem(const SystemEvent& e);
    void dispatchAccel(const AccelEvent& e);
    // One frame: advances sprites to nowMs and calls the frame listeners.
    void frame(double nowMs);

  private:
    enum class HitKind { Tap, Touch, Any };
    std::vector<NodePtr> hits(float x, float y, HitKind kind) const;
    template <class F>
    struct Listener {
        std::uint64_t id;
        F fn;
    };
    std::shared_ptr<Group> root_;
    std::weak_ptr<Node> focus_;
    std::uint64_t next_ = 1;
    std::vector<Listener<std::function<bool(const TapEvent&)>>> tap_;
    std::vector<Listener<std::function<bool(const TouchEvent&)>>> touch_;
    std::vector<Listener<std::function<bool(const KeyEvent&)>>> key_;
    std::vector<Listener<std::function<void(const SystemEvent&)>>> system_;
    std::vector<Listener<std::function<void(const AccelEvent&)>>> accel_;
    std::vector<Listener<std::function<void(double)>>> frame_;
};

}  // namespace plat
