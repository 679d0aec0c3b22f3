// Event dispatch on the stage: order, consumption, focus, and changes made by handlers.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "platform/widgets.h"

using namespace plat;

namespace {

// Events are handed straight to a Stage, and most handlers append a letter to a log, so a single
// string comparison checks both who was called and in what order. Boxes from this helper are
// centred on x and y and go under the root, a later one lying above an earlier one. The stage
// shares ownership of them with the test, which matters where handlers remove nodes. Further on, a
// whole Platform is driven by tick() to check the order of its parts, and widgets are driven by
// the same touch events as plain boxes.
std::shared_ptr<Rect> box(Stage& s, float x, float y, float w = 100, float h = 100) {
    auto r = newRect(w, h);
    r->x = x, r->y = y;
    s.root().insert(r);
    return r;
}

}  // namespace

TEST(Stage, TapGoesTopmostFirstUntilTakenThenToEveryListener) {
    struct Case {
        bool bottomTakes, topTakes;
        std::string expected;
    } cases[] = {
        {false, false, "TBL1L2"},
        {true, false, "TB"},
        {false, true, "T"},
    };
    for (const Case& c : cases) {
        Stage s;
        std::string log;
        auto bottom = box(s, 50, 50), top = box(s, 50, 50);
        // The comma operator appends to the log first and then returns the right-hand value, which
        // says whether the tap was taken.
        bottom->onTap = [&](const TapEvent&) { return log += "B", c.bottomTakes; };
        top->onTap = [&](const TapEvent&) { return log += "T", c.topTakes; };
        // Returning true here does not keep the tap from the next listener; only a node taking it
        // stops the listeners.
        s.addTapListener([&](const TapEvent&) { return log += "L1", true; });
        s.addTapListener([&](const TapEvent&) { return log += "L2", false; });
        s.dispatchTap({50, 50});
        EXPECT_EQ(log, c.expected);
    }
}

TEST(Stage, HandlersMayRemoveTheirOwnNodeAndOthers) {
    Stage s;
    std::string log;
    auto a = box(s, 50, 50), b = box(s, 50, 50), c = box(s, 50, 50);  // c on top
    // A weak pointer lets the handler reach its own node without keeping it alive, so the expiry
    // check below can succeed.
    std::weak_ptr<Node> wc = c;
    c->onTap = [&](const TapEvent&) {
        log += "c";
        wc.lock()->removeSelf();  // its own node, held only by the stage
        b->removeSelf();          // and one the dispatch has yet to visit
        return false;
    };
    b->onTap = [&](const TapEvent&) { return log += "b", false; };
    a->onTap = [&](const TapEvent&) {
        log += "a";
        // The callable being run must outlive this assignment. Afterwards the box has no handler,
        // so the second tap adds nothing to the log.
        a->onTap = nullptr;  // replacing the running handler
        return true;
    };
    // Leaves the stage as sole owner, so removal inside the handler would destroy the node in
    // mid-call unless the dispatch held on to it.
    c.reset();
    s.dispatchTap({50, 50});
    // b was removed before its turn, so it is skipped although it lay under the tap when the
    // dispatch began.
    EXPECT_EQ(log, "ca");
    EXPECT_TRUE(wc.expired());
    s.dispatchTap({50, 50});
    EXPECT_EQ(log, "ca");
}

TEST(Stage, ListenersChangedDuringDispatchApplyAfterIt) {
    Stage s;
    std::string log;
    ListenerHandle second;
    s.addTapListener([&](const TapEvent&) {
        log += "1";
        // The handle is captured by reference because it is assigned only after this listener is
        // added. On the second tap its listener is already gone, and removing it again must do
        // nothing.
        s.removeListener(second);
        s.addTapListener([&](const TapEvent&) { return log += "N", false; });
        return false;
    });
    second = s.addTapListener([&](const TapEvent&) { return log += "2", false; });
    s.dispatchTap({0, 0});
    EXPECT_EQ(log, "1");  // the removed one is not called, the added one not yet
    s.dispatchTap({0, 0});
    EXPECT_EQ(log, "11N");  // one listener added by each dispatch so far

    // A frame listener that removes itself, and a stale handle removed again.
    int frames = 0;
    ListenerHandle f;
    f = s.addFrameListener([&](double) {
        ++frames;
        s.removeListener(f);
    });
    // Taken while the listener is still registered, so it remains a handle to it after the
    // listener has removed itself.
    ListenerHandle copy = f;
    s.frame(0);
    s.frame(33);
    s.removeListener(copy);
    EXPECT_EQ(frames, 1);
}

TEST(Stage, TouchFocusTakesEveryTouchUntilCleared) {
    Stage s;
    std::string log;
    auto under = box(s, 50, 50);
    auto dragged = box(s, 300, 300);
    under->onTouch = [&](const TouchEvent&) { return log += "u", true; };
    dragged->onTouch = [&](const TouchEvent& e) {
        log += "d";
        // Taking focus on the first touch is what keeps a drag going once the finger leaves the
        // box.
        if (e.phase == Phase::Began) s.setFocus(dragged);
        if (e.phase == Phase::Ended) s.setFocus(nullptr);
        return true;
    };
    s.addTouchListener([&](const TouchEvent&) { return log += "L", false; });
    s.dispatchTouch({300, 300, 300, 300, Phase::Began});
    s.dispatchTouch({50, 50, 300, 300, Phase::Moved});  // over another object: still the dragged one
    s.dispatchTouch({50, 50, 300, 300, Phase::Ended});
    // The Ended touch still went to the dragged box, which then gave up focus, so this one is
    // dispatched by position again. The box under it takes it, and the listener is not called.
    s.dispatchTouch({50, 50, 50, 50, Phase::Began});
    // No box lies here, so the touch reaches the listener and adds the L.
    s.dispatchTouch({900, 900, 900, 900, Phase::Began});
    EXPECT_EQ(log,
              "dddu"
              "L");

    // Focus on an object that is then removed falls back to the usual dispatch.
    s.setFocus(dragged);
    // The test still holds a pointer, so the box is off the stage but not destroyed; being off the
    // stage is enough to lose focus.
    dragged->removeSelf();
    s.dispatchTouch({50, 50, 50, 50, Phase::Began});
    EXPECT_EQ(log, "ddduLu");
    EXPECT_EQ(s.focus(), nullptr);
}

TEST(Stage, KeysSystemAndAccelerometerReachTheirListeners) {
    Stage s;
    int keys = 0, exits = 0;
    float gy = 0;
    // Both keys are counted, but only Back is claimed, and dispatchKey passes that answer back to
    // its caller.
    s.addKeyListener([&](const KeyEvent& e) { return ++keys, e.key == Key::Back; });
    s.addSystemListener([&](const SystemEvent& e) { exits += e.type == SystemEventType::Exit; });
    s.addAccelListener([&](const AccelEvent& e) { gy = e.yGravity; });
    EXPECT_TRUE(s.dispatchKey({Key::Back, KeyPhase::Down}));
    EXPECT_FALSE(s.dispatchKey({Key::Other, KeyPhase::Down}));
    s.dispatchSystem({SystemEventType::Exit});
    s.dispatchAccel({0, 0.5f, 0});
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(exits, 1);
    EXPECT_FLOAT_EQ(gy, 0.5f);
}

TEST(Stage, TickRunsTimersTweensSpritesThenFrameListeners) {
    Platform p;
    std::string log;
    auto sprite =
        std::make_shared<Sprite>(SpriteSheet{"s.png", 1, 1, 2},
                                 std::vector<SpriteSequence>{{.count = 1, .time = 10, .loopCount = 1}}, 1, 1);
    p.stage.root().insert(sprite);
    auto n = newRect(1, 1);
    p.stage.root().insert(n);
    // The timer, the tween and the sprite are all due at 10, so the log shows the order within one
    // tick and not a difference in times.
    p.timers.after(10, [&] { log += "timer "; });
    p.tweens.to(n, {.x = 1}, {.time = 10, .onComplete = [&] { log += "tween "; }});
    sprite->onEnd = [&](Sprite&) { log += "sprite "; };
    sprite->play();
    p.stage.addFrameListener([&](double now) {
        if (now >= 10) log += "frame";
    });
    // Gives the sprite its starting time; without it the tick at 10 would be its first advance and
    // its one frame could not yet have ended.
    tick(p, 0);
    tick(p, 10);
    EXPECT_EQ(log, "timer tween sprite frame");
    EXPECT_EQ(p.clock.now(), 10);
}

TEST(Widgets, ScrollViewFollowsDragsWithinItsContent) {
    Stage s;
    auto view = newScrollView(s, 200, 100);
    view->x = 10, view->y = 20;
    s.root().insert(view);
    auto tall = newRect(200, 400);
    tall->anchor = Anchor::TopLeft;
    view->content().insert(tall);
    // The content is 400 high and the view 100, leaving 300 to scroll.
    EXPECT_FLOAT_EQ(view->maxScroll(), 300);

    s.dispatchTouch({100, 100, 100, 100, Phase::Began});
    // Moving the finger up by 60 scrolls down by 60, measured from where the touch began.
    s.dispatchTouch({100, 40, 100, 100, Phase::Moved});
    EXPECT_FLOAT_EQ(view->scrollY(), 60);
    float sx, sy;
    tall->screenPosition(sx, sy);
    EXPECT_FLOAT_EQ(sy, 20 - 60);
    s.dispatchTouch({100, -1000, 100, 100, Phase::Moved});  // dragged far outside: held at the end
    // The drag asks for 1100, which is cut to the limit of 300.
    EXPECT_FLOAT_EQ(view->scrollY(), 300);
    s.dispatchTouch({100, -1000, 100, 100, Phase::Ended});
    // The drag had taken the stage's focus and must release it at the end, or later touches would
    // all go to the view.
    EXPECT_EQ(s.focus(), nullptr);

    // Content outside the view's box is neither drawn nor hit.
    tall->onTap = [](const TapEvent&) { return true; };
    EXPECT_TRUE(s.hitsAt(100, 150).empty());
    EXPECT_FALSE(s.hitsAt(100, 50).empty());

    view->cleanup();
    s.dispatchTouch({100, 100, 100, 100, Phase::Began});
    s.dispatchTouch({100, 200, 100, 100, Phase::Moved});
    // After cleanup() the view no longer follows touches. Otherwise dragging down by 100 would
    // have brought the scroll back to 200.
    EXPECT_FLOAT_EQ(view->scrollY(), 300);
}

TEST(Widgets, SliderReportsWholeValuesAlongItsTrack) {
    Stage s;
    // The track is centred on x = 300 and runs from 200 to 400, so each whole value is 2 pixels
    // wide. The starting value of 70 differs from the first touch, which makes that touch a change
    // to report.
    auto slider = newSlider(s, {.width = 200, .height = 10, .handleSize = 20}, 70);
    slider->x = 300, slider->y = 100;
    s.root().insert(slider);
    std::vector<int> seen;
    slider->onChange = [&](int v) { seen.push_back(v); };
    s.dispatchTouch({200, 100, 200, 100, Phase::Began});     // left end of the track
    s.dispatchTouch({250, 160, 200, 100, Phase::Moved});     // off the track vertically: still dragging
    s.dispatchTouch({250.4f, 160, 200, 100, Phase::Moved});  // same whole value: no report
    s.dispatchTouch({900, 100, 200, 100, Phase::Ended});
    // 250 gives 50 / 200 = 25 in a hundred, and 250.4 gives 25.2, still 25. The last touch at 900
    // is held to 100, which shows that the Ended phase also sets the value.
    EXPECT_EQ(seen, (std::vector<int>{0, 25, 100}));
    EXPECT_EQ(slider->value(), 100);
    slider->setValue(40);
    // Setting the value from code does not call onChange, so a handler may do so without calling
    // itself again.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(slider->value(), 40);
}
