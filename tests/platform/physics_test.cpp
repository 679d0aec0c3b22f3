// The physics world: a chain of bodies pinned together falls under gravity and stays joined;
// forces push bodies; stopping the world forgets it.
#include "platform/physics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/platform.h"

using namespace plat;

TEST(Physics, PendulumChainFallsAndStaysJoined) {
    auto world = newPhysics();
    world->start();
    constexpr float kSpacing = 35;
    const int bar = world->addBody({.type = BodyType::Static, .x = 100, .y = 50, .width = 200, .height = 1});
    // Segments laid out sideways, each pinned at its own centre to the one before, so that the
    // distance between neighbouring centres is fixed by the joints alone.
    std::vector<int> chain;
    int above = bar;
    for (int i = 0; i < 8; ++i) {
        const float x = 100 + kSpacing * static_cast<float>(i);
        const int seg = world->addBody({.x = x, .y = 50, .width = 40, .height = 12, .density = 1.5f});
        world->addPivotJoint(above, seg, x, 50);
        chain.push_back(seg);
        above = seg;
    }
    const float endX = 100 + kSpacing * 8;
    const int weight = world->addBody({.x = endX, .y = 50, .radius = 20, .density = 0.5f, .friction = 0});
    world->addPivotJoint(chain.back(), weight, endX, 50);
    chain.push_back(weight);

    for (int frame = 0; frame < 90; ++frame) world->step(kFrameMs);

    EXPECT_GT(world->state(weight).y, 150);  // it swung down
    const BodyState first = world->state(chain.front());
    EXPECT_NEAR(first.x, 100, 1);  // pinned to the bar
    EXPECT_NEAR(first.y, 50, 1);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const BodyState a = world->state(chain[i - 1]), b = world->state(chain[i]);
        EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), kSpacing, 1.5) << "link " << i;
    }

    // Removing a body takes its joints with it; the rest keep working.
    world->removeBody(chain[3]);
    world->step(kFrameMs);
    EXPECT_EQ(world->state(chain[3]).x, 0);
    world->stop();
    EXPECT_FALSE(world->running());
    EXPECT_EQ(world->addBody({.x = 1, .y = 1, .width = 1, .height = 1}), 0);
}

TEST(Physics, ForcesPushAndTheTickStepsTheWorld) {
    Platform p;
    p.physics = newPhysics();
    p.physics->start();
    p.physics->setGravity(0, 0);
    const int still = p.physics->addBody({.x = 100, .y = 100, .radius = 10});
    const int pushed = p.physics->addBody({.x = 300, .y = 100, .radius = 10});
    p.stage.addFrameListener([&](double) { p.physics->applyForce(pushed, 5, 0, 300, 100); });
    for (int frame = 0; frame <= 30; ++frame) tick(p, frame * kFrameMs);
    EXPECT_FLOAT_EQ(p.physics->state(still).x, 100);
    EXPECT_GT(p.physics->state(pushed).x, 310);
    EXPECT_NEAR(p.physics->state(pushed).y, 100, 0.01);
}
