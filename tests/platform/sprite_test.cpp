// Sprite sequences: loop modes, timing by the clock, end events and fractional frames.
#include <gtest/gtest.h>

#include "platform/display.h"

using namespace plat;

namespace {

// Frames shown at each 100 ms of a 4-frame sequence lasting 400 ms (100 ms a frame).
std::vector<int> framesOver(int loopCount, int steps, int* ends) {
    Sprite s({"s.png", 10, 10, 8},
             {{.name = "a", .start = 1, .count = 4, .time = 400, .loopCount = loopCount}}, 10, 10);
    *ends = 0;
    s.onEnd = [ends](Sprite&) { ++*ends; };
    s.play();
    std::vector<int> out;
    for (int i = 0; i < steps; ++i) {
        // Starting at 1000 rather than 0 shows that time counts from the first advance after
        // play(). That call shows frame 1, and the one 400 ms later is where an endless loop
        // wraps.
        s.advance(1000 + 100.0 * i);
        out.push_back(s.frame());
    }
    return out;
}

}  // namespace

TEST(Sprite, LoopModes) {
    struct Case {
        int loopCount;
        // Going back does not repeat the turning frames: after 4 comes 3, and after 1 comes 2. One
        // trip there and back thus shows seven frames before it stops on 1.
        std::vector<int> frames;
        int ends;
    } cases[] = {
        {0, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2}, 0},   // endless
        {1, {1, 2, 3, 4, 4, 4, 4, 4, 4, 4}, 1},   // once, stops on the last frame
        {2, {1, 2, 3, 4, 1, 2, 3, 4, 4, 4}, 1},   // twice
        {-1, {1, 2, 3, 4, 3, 2, 1, 2, 3, 4}, 0},  // forward and back for ever
        {-2, {1, 2, 3, 4, 3, 2, 1, 1, 1, 1}, 1},  // forward and back once
    };
    for (const Case& c : cases) {
        int ends = 0;
        EXPECT_EQ(framesOver(c.loopCount, 10, &ends), c.frames) << "loop " << c.loopCount;
        // Advancing goes on after a finite sequence stops, so a count of 1 also shows that the end
        // is not reported again.
        EXPECT_EQ(ends, c.ends) << "loop " << c.loopCount;
    }
}

TEST(Sprite, FramesFollowTheClockNotTheFrameCount) {
    Sprite s({"s.png", 10, 10, 8}, {{.name = "walk", .start = 3, .count = 4, .time = 400}}, 10, 10);
    s.play();
    s.advance(0);
    s.advance(250);  // one late frame skips ahead
    EXPECT_EQ(s.frame(), 3);
    // 250 ms at 100 ms a frame is the third frame, and with the sequence starting at 3 that is
    // sheet frame 3 + 3 - 1 = 5.
    EXPECT_EQ(s.sheetFrame(), 5);

    s.pause();
    s.advance(5000);
    EXPECT_EQ(s.frame(), 3);
    EXPECT_FALSE(s.isPlaying());
    s.play();  // resumes where it stopped
    // The first advance after resuming only sets the new time base, so the pause is not counted.
    // The 250 ms already played is kept, and 50 more reach 300, the start of frame 4.
    s.advance(5000);
    s.advance(5050);
    EXPECT_EQ(s.frame(), 4);

    s.setFrame(2);
    // Choosing a frame also restarts its time: this call sets the base, and the next frame is due
    // a full 100 ms later.
    s.advance(6000);
    EXPECT_EQ(s.frame(), 2);
    s.advance(6100);
    EXPECT_EQ(s.frame(), 3);

    s.prepare();
    EXPECT_EQ(s.frame(), 1);
    EXPECT_FALSE(s.isPlaying());
}

TEST(Sprite, OneFrameSequenceEndsAfterOneFrameTimeAndReplays) {
    Sprite s({"s.png", 128, 256, 1}, {{.name = "stand", .start = 1, .count = 1, .time = 125, .loopCount = 1}},
             10, 10);
    int ends = 0;
    s.onEnd = [&](Sprite&) { ++ends; };
    s.play();
    s.advance(0);
    s.advance(100);
    EXPECT_EQ(ends, 0);
    // The single frame must last its whole 125 ms before the end is reported, which is why 100 was
    // too soon.
    s.advance(125);
    s.advance(500);
    EXPECT_EQ(ends, 1);
    // Rewinds the finished sequence so that play() starts it afresh. The new run is timed from 600
    // and ends at 725.
    s.prepare();
    s.play();
    s.advance(600);
    s.advance(725);
    EXPECT_EQ(ends, 2);
}

TEST(Sprite, NamedSequencesAndEndHandlerThatSwitchesSequence) {
    Sprite s({"s.png", 10, 10, 8},
             {{.name = "once", .start = 1, .count = 2, .time = 200, .loopCount = 1},
              {.name = "loop", .start = 5, .count = 2, .time = 200}},
             10, 10);
    EXPECT_FALSE(s.setSequence("nope"));
    ASSERT_TRUE(s.setSequence("once"));
    // Runs from inside advance(), so the sprite must allow its sequence to be replaced while it is
    // reporting the end of the old one.
    s.onEnd = [](Sprite& sp) {
        sp.setSequence("loop");
        sp.play();
    };
    s.play();
    s.advance(0);
    s.advance(200);
    EXPECT_EQ(s.sequence(), "loop");
    s.advance(400);
    EXPECT_EQ(s.sheetFrame(), 5);
    s.advance(500);
    EXPECT_EQ(s.sheetFrame(), 6);
}

TEST(Sprite, FractionalFrameWidthsStartAtTheFloor) {
    // Seven frames of 1000 / 7 pixels in one row, then a second row.
    SpriteSheet sheet{"s.png", 1000.0f / 7, 100, 14};
    // Each frame runs from the floor of its start to the floor of the next, so widths vary but
    // leave no gaps. Frame 1 starts at 142.86, cut to 142, and frame 2 at 285.71, cut to 285,
    // giving a width of 143.
    struct Case {
        int index, x, y, w;
    } cases[] = {{0, 0, 0, 142}, {1, 142, 0, 143}, {2, 285, 0, 143}, {6, 857, 0, 143}, {7, 0, 100, 142}};
    for (const Case& c : cases) {
        // The index counts from 0 here, unlike a sequence's start. A sheet 1000 wide holds seven
        // frames in a row, so index 7 opens the second row at (0, 100).
        const PixelRect r = sheet.frameRect(c.index, 1000);
        EXPECT_EQ(r.x, c.x) << c.index;
        EXPECT_EQ(r.y, c.y) << c.index;
        EXPECT_EQ(r.w, c.w) << c.index;
        EXPECT_EQ(r.h, 100) << c.index;
    }
}
