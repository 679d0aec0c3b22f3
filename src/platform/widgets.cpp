/*
 * Turns screen touches into scroll offsets and slider values. Each control routes onTouch to its
 * onDrag(), which holds the stage's focus for the length of the drag and uses the node's world
 * transform to get from screen to local units. The results go through scrollTo() or layout(),
 * which keep the value in range and reposition the child nodes to match. Hit tests work in local
 * units too, while bounds are reported on screen.
 */
#include "platform/widgets.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// All four corners are transformed because under rotation any of them can become the extreme one;
// two opposite corners would give too small a box.
Bounds localBoxOnScreen(const Node& n, float x0, float y0, float x1, float y1) {
    const Transform t = n.worldTransform();
    float xs[4], ys[4];
    t.apply(x0, y0, xs[0], ys[0]);
    t.apply(x1, y0, xs[1], ys[1]);
    t.apply(x0, y1, xs[2], ys[2]);
    t.apply(x1, y1, xs[3], ys[3]);
    return {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
            *std::max_element(ys, ys + 4)};
}

void toLocal(const Node& n, float sx, float sy, float& lx, float& ly) {
    n.worldTransform().inverse().apply(sx, sy, lx, ly);
}

NodePtr shape(const std::string& image, float w, float h, Color color, float radius) {
    if (!image.empty()) return newImage(image, w, h);
    auto r = newRect(w, h, radius);
    r->fill = color;
    return r;
}

}  // namespace

// --- ScrollView --------------------------------------------------------------------------

ScrollView::ScrollView(Stage& stage, float width, float height)
    : stage_(stage),
      width_(width),
      height_(height),
      content_(newGroup()),
      bar_(newRect(kBarWidth, height, 3)) {
    insert(content_);
    bar_->anchor = Anchor::TopRight;
    bar_->x = width_ - 2;
    bar_->fill = {0, 0, 0, 110};
    insert(bar_);
    onTouch = [this](const TouchEvent& e) { return onDrag(e); };
    updateBar();
}

// The vector (c, d) is where one local unit downwards lands on screen, so its length is the
// vertical scale. With c = 0 and d = 2 the result is 0.5. A view scaled to nothing gets 1 instead
// of a division by zero.
float ScrollView::toLocalScale() const {
    const Transform t = worldTransform();
    const float s = std::sqrt(t.c * t.c + t.d * t.d);  // screen pixels per view pixel, vertically
    return s > 0 ? 1 / s : 1;
}

// Measuring from the content's own screen origin cancels the current scroll, so the answer is the
// same wherever the view stands. Content reaching 900 view pixels down in a view 480 high gives
// 420; shorter content gives 0.
float ScrollView::maxScroll() const {
    if (content_->numChildren() == 0) return 0;
    const Bounds b = content_->contentBounds();
    float ox, oy;
    content_->screenPosition(ox, oy);
    const float extent = (b.yMax - oy) * toLocalScale();
    return std::max(0.0f, extent - height_);
}

void ScrollView::scrollTo(float y) {
    scrollY_ = std::clamp(y, 0.0f, maxScroll());
    content_->y = -scrollY_;
    updateBar();
}

// The bar takes the share of the height that is visible. With height 480 and range 420 it is 480 *
// 480 / 900 = 256 high, and at scroll 210 it sits at 224 * 0.5 = 112. It is refreshed by the
// constructor and scrollTo(), so call scrollTo() after filling the content.
void ScrollView::updateBar() {
    const float range = maxScroll();
    bar_->visible = range > 0;
    if (range <= 0) return;
    const float total = range + height_;
    bar_->height = std::max(height_ * height_ / total, 2 * kBarWidth);
    bar_->y = (height_ - bar_->height) * (scrollY_ / range);
}

bool ScrollView::onDrag(const TouchEvent& e) {
    switch (e.phase) {
        case Phase::Began:
            dragStartScroll_ = scrollY_;
            stage_.setFocus(shared_from_this());
            break;
        case Phase::Moved:
            // Working from the scroll at the start of the drag, not from the last move, keeps
            // clamping at an end from shifting the content relative to the finger.
            scrollTo(dragStartScroll_ - (e.y - e.yStart) * toLocalScale());
            break;
        case Phase::Ended:
        case Phase::Cancelled:
            // Focus is released only if this view still holds it, so another node's focus is left
            // alone.
            if (stage_.focus().get() == this) stage_.setFocus(nullptr);
            break;
    }
    return true;
}

void ScrollView::cleanup() {
    onTouch = nullptr;
    if (stage_.focus().get() == this) stage_.setFocus(nullptr);
}

bool ScrollView::hitTest(float sx, float sy) const {
    float lx, ly;
    toLocal(*this, sx, sy, lx, ly);
    return lx >= 0 && ly >= 0 && lx <= width_ && ly <= height_;
}

Bounds ScrollView::contentBounds() const {
    return localBoxOnScreen(*this, 0, 0, width_, height_);
}
std::optional<Bounds> ScrollView::clipBounds() const {
    return contentBounds();
}

// --- Slider ------------------------------------------------------------------------------

Slider::Slider(Stage& stage, SliderStyle style, int value)
    : stage_(stage), style_(std::move(style)), value_(std::clamp(value, 0, 100)) {
    track_ = shape(style_.trackImage, style_.width, style_.height, style_.trackColor, style_.height / 2);
    fill_ = shape(style_.fillImage, style_.width, style_.height, style_.fillColor, style_.height / 2);
    // Anchored at its left edge, the fill grows rightwards when layout() changes its width.
    fill_->anchor = Anchor::TopLeft;
    handle_ = shape(style_.handleImage, style_.handleSize, style_.handleSize, style_.handleColor,
                    style_.handleSize / 2);
    insert(track_);
    insert(fill_);
    insert(handle_);
    onTouch = [this](const TouchEvent& e) { return onDrag(e); };
    layout();
}

// With width 200 and value 25 the fill is 50 wide and the handle sits at -100 + 50 = -50.
void Slider::layout() {
    const float k = static_cast<float>(value_) / 100.0f;
    const float fw = style_.width * k;
    fill_->x = -style_.width / 2;
    fill_->y = -style_.height / 2;
    if (auto img = std::dynamic_pointer_cast<Image>(fill_)) img->width = fw;
    if (auto r = std::dynamic_pointer_cast<Rect>(fill_)) r->width = fw;
    fill_->visible = fw > 0;
    handle_->x = -style_.width / 2 + fw;
}

void Slider::setValue(int v) {
    value_ = std::clamp(v, 0, 100);
    layout();
}

bool Slider::onDrag(const TouchEvent& e) {
    if (e.phase == Phase::Began) stage_.setFocus(shared_from_this());
    if (e.phase == Phase::Ended || e.phase == Phase::Cancelled) {
        if (stage_.focus().get() == this) stage_.setFocus(nullptr);
    }
    // A cancelled drag keeps the last value reached; the other phases fall through, so a plain tap
    // also sets the value.
    if (e.phase == Phase::Cancelled) return true;
    float lx, ly;
    toLocal(*this, e.x, e.y, lx, ly);
    // The track runs from -width / 2 to width / 2: at width 200, lx = 30 gives 130 / 200 * 100 =
    // 65. Positions beyond the ends clamp to 0 or 100.
    const int v =
        std::clamp(static_cast<int>(std::lround((lx + style_.width / 2) / style_.width * 100)), 0, 100);
    if (v != value_) {
        value_ = v;
        layout();
        if (onChange) {
            // Calling a copy lets the listener replace or clear onChange while it runs.
            auto fn = onChange;
            fn(v);
        }
    }
    return true;
}

bool Slider::hitTest(float sx, float sy) const {
    float lx, ly;
    toLocal(*this, sx, sy, lx, ly);
    // The handle's centre reaches both ends of the track, so half a handle is added on each side.
    // contentBounds() uses the same extents; change them together.
    const float halfH = std::max(style_.height, style_.handleSize) / 2;
    const float halfW = style_.width / 2 + style_.handleSize / 2;
    return std::fabs(lx) <= halfW && std::fabs(ly) <= halfH;
}

Bounds Slider::contentBounds() const {
    const float halfH = std::max(style_.height, style_.handleSize) / 2;
    const float halfW = style_.width / 2 + style_.handleSize / 2;
    return localBoxOnScreen(*this, -halfW, -halfH, halfW, halfH);
}

std::shared_ptr<ScrollView> newScrollView(Stage& stage, float width, float height) {
    return std::make_shared<ScrollView>(stage, width, height);
}
std::shared_ptr<Slider> newSlider(Stage& stage, SliderStyle style, int value) {
    return std::make_shared<Slider>(stage, std::move(style), value);
}

}  // namespace plat
