// Transforms, anchors, bounds and hit testing of the display list.
#include <gtest/gtest.h>

#include "platform/stage.h"

using namespace plat;

namespace {

void expectBounds(const Bounds& b, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(b.xMin, x0, 1e-3);
    EXPECT_NEAR(b.yMin, y0, 1e-3);
    EXPECT_NEAR(b.xMax, x1, 1e-3);
    EXPECT_NEAR(b.yMax, y1, 1e-3);
}

}  // namespace

TEST(Display, AnchorsPlaceTheBoxAroundThePoint) {
    struct Case {
        Anchor anchor;
        float x0, y0;  // expected top-left of a 40 x 20 box placed at (100, 50)
    } cases[] = {
        {Anchor::Center, 80, 40},      {Anchor::TopLeft, 100, 50},  {Anchor::TopRight, 60, 50},
        {Anchor::BottomLeft, 100, 30}, {Anchor::TopCenter, 80, 50}, {Anchor::BottomCenter, 80, 30},
    };
    for (const Case& c : cases) {
        auto r = newRect(40, 20);
        // The anchor names the point of the box that lies on x, y, and y grows downwards: with
        // BottomLeft the box, 20 high, has its top at 50 - 20 = 30.
        r->anchor = c.anchor;
        r->x = 100, r->y = 50;
        expectBounds(r->contentBounds(), c.x0, c.y0, c.x0 + 40, c.y0 + 20);
    }
}

TEST(Display, ParentsScaleMoveAndRotateTheirChildren) {
    Stage stage;
    auto g = newGroup();
    g->x = 200, g->y = 100;
    g->xScale = 2, g->yScale = 3;
    stage.root().insert(g);
    auto img = newImage("a.png", 10, 10);
    // The child's offset is scaled with its group: 200 + 5 * 2 = 210 on screen. The box around
    // that point is 10 * 2 wide and 10 * 3 high, hence 200 to 220 and 85 to 115.
    img->x = 5;
    img->xScale = -1;  // mirrored: same size on screen
    g->insert(img);

    EXPECT_FLOAT_EQ(img->contentWidth(), 20);
    EXPECT_FLOAT_EQ(img->contentHeight(), 30);
    float sx, sy;
    img->screenPosition(sx, sy);
    EXPECT_FLOAT_EQ(sx, 210);
    EXPECT_FLOAT_EQ(sy, 100);
    expectBounds(img->contentBounds(), 200, 85, 220, 115);
    expectBounds(g->contentBounds(), 200, 85, 220, 115);

    // A quarter turn swaps the box's extent on screen.
    auto bar = newRect(40, 10);
    bar->x = 50, bar->y = 50;
    // In degrees, about the bar's centre: 40 by 10 becomes 10 by 40, from 45 to 55 across and 30
    // to 70 down.
    bar->rotation = 90;
    stage.root().insert(bar);
    expectBounds(bar->contentBounds(), 45, 30, 55, 70);
    // Both points lie 18 from the centre, and only the one along the turned bar hits, so hitTest
    // has to take the rotation into account.
    EXPECT_TRUE(bar->hitTest(50, 68));
    EXPECT_FALSE(bar->hitTest(68, 50));

    // The inverse undoes the transform.
    const Transform t = img->worldTransform();
    float px, py, bx, by;
    t.apply(3, 4, px, py);
    t.inverse().apply(px, py, bx, by);
    EXPECT_NEAR(bx, 3, 1e-4);
    EXPECT_NEAR(by, 4, 1e-4);
}

TEST(Display, HitsAreTopmostFirstAndRespectVisibilityAndClips) {
    Stage stage;
    auto handler = [](const TapEvent&) { return true; };
    auto bottom = newRect(100, 100);
    auto top = newRect(100, 100);
    auto hidden = newRect(100, 100);
    auto hiddenButTestable = newRect(100, 100);
    auto noHandler = newRect(100, 100);
    for (auto& n : {bottom, top, hidden, hiddenButTestable, noHandler}) {
        // All five share one spot and are inserted back to front, so noHandler lies on top; it is
        // missing from the hits because it has no tap handler.
        n->x = 50, n->y = 50;
        stage.root().insert(n);
    }
    bottom->onTap = top->onTap = hidden->onTap = hiddenButTestable->onTap = handler;
    hidden->alpha = 0;
    hiddenButTestable->visible = false;
    hiddenButTestable->hitTestInvisible = true;

    // hidden drops out for its zero alpha. hiddenButTestable is not visible either, but
    // hitTestInvisible keeps it in, and as the later insert it comes before top.
    EXPECT_EQ(stage.hitsAt(50, 50), (std::vector<Node*>{hiddenButTestable.get(), top.get(), bottom.get()}));
    bottom->toFront();
    EXPECT_EQ(stage.hitsAt(50, 50).front(), bottom.get());
    bottom->toBack();
    EXPECT_EQ(stage.hitsAt(50, 50).back(), bottom.get());
    EXPECT_TRUE(stage.hitsAt(150, 50).empty());

    // A hidden group hides its children from taps too.
    auto g = newGroup();
    auto child = newRect(10, 10);
    child->onTap = handler;
    g->insert(child);
    g->x = 300, g->y = 300;
    stage.root().insert(g);
    EXPECT_EQ(stage.hitsAt(300, 300).size(), 1u);
    g->alpha = 0;
    EXPECT_TRUE(stage.hitsAt(300, 300).empty());

    // A clipping group cuts its children's hits at its box.
    auto clipped = newGroup();
    // The group stays at the origin, so the clip reads as stage coordinates: wide covers x 400 to
    // 500, beyond a clip that ends at 20 and inside one that ends at 1000.
    clipped->clip = Bounds{0, 0, 20, 20};
    auto wide = newRect(100, 10);
    wide->anchor = Anchor::TopLeft;
    wide->x = 400;
    wide->onTap = handler;
    clipped->insert(wide);
    stage.root().insert(clipped);
    EXPECT_TRUE(stage.hitsAt(450, 5).empty());
    clipped->clip = Bounds{0, 0, 1000, 20};
    EXPECT_EQ(stage.hitsAt(450, 5).size(), 1u);
}

TEST(Display, RemovingAGroupRemovesWhatItHolds) {
    Stage stage;
    auto g = newGroup();
    auto child = newRect(10, 10);
    g->insert(child);
    stage.root().insert(g);
    // Only the group is removed, yet the child must report it too. The test's own pointers keep
    // both nodes alive to be asked afterwards.
    g->removeSelf();
    EXPECT_TRUE(g->removed());
    EXPECT_TRUE(child->removed());
    EXPECT_FALSE(stage.contains(child.get()));

    // Moving a node between groups is not a removal.
    auto a = newGroup(), b = newGroup();
    stage.root().insert(a);
    stage.root().insert(b);
    auto n = newRect(1, 1);
    a->insert(n);
    // insert takes the node out of its old group by itself, so a node has one parent at a time and
    // a move needs no removeSelf, which would mark it as removed.
    b->insert(n);
    EXPECT_FALSE(n->removed());
    EXPECT_EQ(n->parent(), b.get());
    EXPECT_EQ(a->numChildren(), 0u);
}
