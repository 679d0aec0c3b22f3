// Timers and tweens on the platform clock.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"

using namespace plat;

TEST(Timers, FireInDueOrderAndCancelSafely) {
    Clock clock;
    Timers timers(clock);
    std::string order;
    timers.after(50, [&] { order += "b"; });
    TimerHandle dropped = timers.after(20, [&] { order += "x"; });
    timers.after(10, [&] { order += "a"; });
    timers.after(50, [&] { order += "c"; });  // same due time: creation order
    TimerHandle fired = timers.after(5, [&] { order += "0"; });
    timers.cancel(dropped);
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(timers.pending(dropped));

    clock.set(100);
    timers.fireDue();
    EXPECT_EQ(order, "0abc");
    EXPECT_EQ(timers.size(), 0u);

    // A stale handle, and a copy of one whose timer fired, cancel nothing else.
    TimerHandle later = timers.after(10, [&] { order += "L"; });
    timers.cancel(fired);
    timers.cancel(dropped);
    EXPECT_TRUE(timers.pending(later));

    // A callback that cancels a later timer and arms a new one of no delay.
    TimerHandle victim;
    timers.after(1, [&] {
        order += "k";
        timers.cancel(victim);
        timers.after(0, [&] { order += "n"; });
    });
    victim = timers.after(2, [&] { order += "v"; });
    clock.set(200);
    timers.fireDue();
    EXPECT_EQ(order, "0abckL");  // the new timer waits for the next pass
    timers.fireDue();
    EXPECT_EQ(order, "0abckLn");
}

TEST(Tweens, EasingCurves) {
    struct Case {
        Easing e;
        double t, expected;
    } cases[] = {
        {Easing::Linear, 0.25, 0.25},  {Easing::OutExpo, 0.1, 0.5},         {Easing::OutExpo, 1, 1},
        {Easing::InOutExpo, 0.5, 0.5}, {Easing::InOutExpo, 0.25, 1.0 / 64}, {Easing::InOutExpo, 0, 0},
        {Easing::InOutExpo, 1, 1},     {Easing::InQuad, 0.5, 0.25},         {Easing::OutQuad, 0.5, 0.75},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ease(c.e, c.t), c.expected, 1e-9) << static_cast<int>(c.e) << " " << c.t;
}

TEST(Tweens, MoveOverTimeWithDelayAndCallBackOnce) {
    Platform p;
    auto n = newRect(10, 10);
    p.stage.root().insert(n);
    n->x = 100;
    int done = 0;
    p.tweens.to(n, {.x = 200, .alpha = 0}, {.time = 1000, .delay = 500, .onComplete = [&] { ++done; }});
    tick(p, 400);
    EXPECT_FLOAT_EQ(n->x, 100);
    n->x = 120;  // the tween starts from where the object is when its delay ends
    tick(p, 1000);
    EXPECT_FLOAT_EQ(n->x, 160);
    EXPECT_FLOAT_EQ(n->alpha, 0.5f);
    EXPECT_EQ(done, 0);
    tick(p, 1500);
    tick(p, 2000);
    EXPECT_FLOAT_EQ(n->x, 200);
    EXPECT_FLOAT_EQ(n->alpha, 0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(p.tweens.size(), 0u);
}

TEST(Tweens, DefaultDurationCancelAndRemovedObjects) {
    Platform p;
    auto a = newRect(1, 1), b = newRect(1, 1), c = newRect(1, 1);
    for (auto& n : {a, b, c}) p.stage.root().insert(n);
    int calls = 0;
    auto count = [&] { ++calls; };
    p.tweens.to(a, {.y = 100}, {.onComplete = count});  // no duration given: 500 ms
    TweenHandle hb = p.tweens.to(b, {.y = 100}, {.time = 1000, .onComplete = count});
    p.tweens.to(c, {.rotation = 90}, {.time = 1000, .onComplete = count});
    tick(p, 250);
    EXPECT_FLOAT_EQ(a->y, 50);
    p.tweens.cancel(hb);
    EXPECT_FALSE(p.tweens.running(hb));
    c->removeSelf();
    tick(p, 500);
    EXPECT_FLOAT_EQ(a->y, 100);
    EXPECT_FLOAT_EQ(b->y, 25);           // cancelled: stays where it was
    EXPECT_FLOAT_EQ(c->rotation, 22.5);  // removed: stopped where it was
    EXPECT_EQ(calls, 1);                 // only the tween that ran to its end called back

    // A destroyed object is no harm either, and cancelAll stops all of one object's tweens.
    {
        auto gone = newRect(1, 1);
        p.tweens.to(gone, {.x = 5}, {.time = 10, .onComplete = count});
    }
    auto d = newRect(1, 1);
    p.tweens.to(d, {.x = 5}, {.time = 10, .onComplete = count});
    p.tweens.to(d, {.y = 5}, {.time = 10, .onComplete = count});
    p.tweens.cancelAll(d.get());
    tick(p, 1000);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(d->x, 0);
}

TEST(Tweens, CompletionMayRemoveTheObjectAndStartAnotherTween) {
    Platform p;
    auto n = newRect(1, 1);
    p.stage.root().insert(n);
    std::weak_ptr<Node> weak = n;
    bool second = false;
    p.tweens.to(n, {.x = 10}, {.time = 100, .onComplete = [&] {
                                   auto self = weak.lock();
                                   self->removeSelf();
                                   p.tweens.to(self, {.x = 0},
                                               {.time = 10, .onComplete = [&] { second = true; }});
                               }});
    n.reset();  // the stage holds the only reference
    tick(p, 100);
    tick(p, 200);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(second);
}
