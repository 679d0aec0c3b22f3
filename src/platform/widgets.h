// Two controls the menus need: a vertically scrolling, clipped view driven by drags, and a
// horizontal slider over 0 to 100 with a change listener. Both take their drags through the
// stage's touch focus.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/stage.h"

namespace plat {

// A window onto content taller than itself. Its (x, y) is its top-left corner; what goes in
// content() scrolls, clipped to the view's box, when the view is dragged up or down.
class ScrollView : public Group {
  public:
    ScrollView(Stage& stage, float width, float height);
    Group& content() { return *content_; }
    const std::shared_ptr<Group>& contentPtr() const { return content_; }
    float width() const { return width_; }
    float height() const { return height_; }

    // How far the content is scrolled up, 0 at the top, in view pixels.
    float scrollY() const { return scrollY_; }
    void scrollTo(float y);  // held within the content's height
    float maxScroll() const;
    // Stops taking drags and lets go of the touch focus; the view stays on screen.
    void cleanup();

    bool hitTest(float sx, float sy) const override;
    Bounds contentBounds() const override;
    std::optional<Bounds> clipBounds() const override;

  private:
    bool onDrag(const TouchEvent& e);
    void updateBar();
    float toLocalScale() const;

    static constexpr float kBarWidth = 6;
    Stage& stage_;
    float width_, height_;
    float scrollY_ = 0;
    float dragStartScroll_ = 0;
    std::shared_ptr<Group> content_;
    std::shared_ptr<Rect> bar_;
};

// A horizontal slider. Its (x, y) is the centre of the track; dragging or tapping along the
// track moves the handle and tells the listener each new whole value.
struct SliderStyle {
    float width = 200, height = 10;
    float handleSize = 30;
    // Images for the track, its filled part and the handle; an empty path draws a plain shape.
    std::string trackImage, fillImage, handleImage;
    Color trackColor{200, 200, 200, 255}, fillColor{90, 140, 220, 255}, handleColor{255, 255, 255, 255};
};

class Slider : public Group {
  public:
    Slider(Stage& stage, SliderStyle style, int value);
    int value() const { return value_; }
    void setValue(int v);  // moves the handle without calling the listener
    std::function<void(int value)> onChange;

    bool hitTest(float sx, float sy) const override;
    Bounds contentBounds() const override;

  private:
    bool onDrag(const TouchEvent& e);
    void layout();

    Stage& stage_;
    SliderStyle style_;
    int value_;
    NodePtr track_, fill_, handle_;
};

std::shared_ptr<ScrollView> newScrollView(Stage& stage, float width, float height);
std::shared_ptr<Slider> newSlider(Stage& stage, SliderStyle style, int value);

}  // namespace plat
