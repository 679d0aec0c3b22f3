// The display list: a tree of groups, images, shapes, texts and sprites drawn back to front,
// with anchors, content bounds and hit testing. Pure C++; a Renderer backend draws it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"

namespace plat {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Which point of an object its (x, y) places: its centre unless told otherwise.
enum class Anchor { Center, TopLeft, TopRight, BottomLeft, TopCenter, BottomCenter };

// An axis-aligned box in screen pixels.
struct Bounds {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    bool contains(float x, float y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
};

// A 2D affine transform (a c e / b d f).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Transform then(const Transform& parent) const;  // this applied first, then parent
    void apply(float x, float y, float& ox, float& oy) const;
    Transform inverse() const;
};

class Group;
class Node;
using NodePtr = std::shared_ptr<Node>;
class Renderer;

// Handlers return true when they consume the event.
using TapHandler = std::function<bool(const TapEvent&)>;
using TouchHandler = std::function<bool(const TouchEvent&)>;

// Base of everything on the display list. Nodes are owned by their parent group through
// shared pointers; game code keeps shared or weak pointers. A removed node stays valid as
// an object (callbacks may still hold it) but is off the list and never drawn or hit again.
// Removing a group removes everything in it. Dispatches keep the nodes they are visiting
// alive, so a handler may remove the node it runs on.
class Node : public std::enable_shared_from_this<Node> {
  public:
    virtual ~Node() = default;

    float x = 0, y = 0;
    float xScale = 1, yScale = 1;
    float rotation = 0;  // degrees, clockwise
    float alpha = 1;
    bool visible = true;
    // Invisible (alpha 0 or visible false) objects are hit only when this is set.
    bool hitTestInvisible = false;
    Anchor anchor = Anchor::Center;
    std::string name;  // for logs and tests

    TapHandler onTap;
    TouchHandler onTouch;

    Group* parent() const { return parent_; }
    bool removed() const { return removed_; }
    // Takes the node off the list. Safe inside any handler, including its own.
    void removeSelf();
    // Raises the node to the top of its parent group.
    void toFront();
    void toBack();

    // Local size before scaling (the drawn size of an image or rect, the laid-out size of text).
    virtual float localWidth() const { return 0; }
    virtual float localHeight() const { return 0; }

    // Transform from this node's local space (origin at the anchor point) to the screen.
    Transform worldTransform() const;
    // Screen-space bounds of the node and its children.
    virtual Bounds contentBounds() const;
    // On-screen size: local size times the scales of the node and all its parents.
    float contentWidth() const;
    float contentHeight() const;
    // Screen position of the node's anchor point.
    void screenPosition(float& sx, float& sy) const;

    // Whether a screen point lies inside this node (children are not considered).
    virtual bool hitTest(float sx, float sy) const;
    // Whether this node and every group above it are visible with a non-zero alpha.
    bool effectivelyVisible() const;

    virtual void draw(Renderer& r, const Transform& parentTransform, float parentAlpha) const;

    // Offset of the local box's top-left corner from the anchor point.
    void anchorOffset(float& ox, float& oy) const;

  protected:
    friend class Group;
    Group* parent_ = nullptr;
    bool removed_ = false;
    Transform localTransform() const;
    virtual void drawSelf(Renderer&, const Transform&, float) const {}
    // Marks this node and everything in it as removed (or brought back).
    void markRemovedTree(bool removed);
};

class Group : public Node {
  public:
    void insert(const NodePtr& child);  // on top
    void insertAt(std::size_t index, const NodePtr& child);
    void remove(Node* child);
    const std::vector<NodePtr>& children() const { return children_; }
    std::size_t numChildren() const { return children_.size(); }
    Bounds contentBounds() const override;
    bool hitTest(float, float) const override { return false; }
    void draw(Renderer& r, const Transform& parentTransform, float parentAlpha) const override;
    // Clips drawing and hits of children to this screen box when set (scroll views).
    std::optional<Bounds> clip;
    // The screen box that children are clipped to; a group that moves may compute it.
    virtual std::optional<Bounds> clipBounds() const { return clip; }
    ~Group() override;

  private:
    friend class Node;
    std::vector<NodePtr> children_;
};

// An image file drawn at a given size. A missing file is drawn as a labelled box.
class Image : public Node {
  public:
    Image(std::string path, float width, float height);
    std::string path;
    float width, height;
    Color tint{255, 255, 255, 255};
    float localWidth() const override { return width; }
    float localHeight() const override { return height; }

  protected:
    void drawSelf(Renderer&, const Transform&, float) const override;
};

// A rectangle, optionally rounded, with fill and stroke.
class Rect : public Node {
  public:
    Rect(float width, float height, float cornerRadius = 0);
    float width, height, cornerRadius;
    Color fill{255, 255, 255, 255};
    std::optional<Color> stroke;
    float strokeWidth = 0;
    float localWidth() const override { return width; }
    float localHeight() const override { return height; }

  protected:
    void drawSelf(Renderer&, const Transform&, float) const override;
};

enum class TextAlign { Left, Center, Right };

// Text in a named font. With a wrap width it breaks into lines within it.
class Text : public Node {
  public:
    Text(std::string text, std::string font, float size, float wrapWidth = 0);
    void setText(std::string t);
    const std::string& text() const { return text_; }
    std::string font;
    float size;
    float wrapWidth;
    TextAlign align = TextAlign::Left;
    Color color{255, 255, 255, 255};
    float localWidth() const override;
    float localHeight() const override;

  protected:
    void drawSelf(Renderer&, const Transform&, float) const override;

  private:
    std::string text_;
    mutable std::optional<std::pair<float, float>> measured_;
    mutable std::string measuredFor_;
};

// Loop modes of a sprite sequence: 0 endless, n > 0 n times, -1 forward and back for ever,
// -2 forward and back once.
struct SpriteSequence {
    std::string name;
    int start = 1;  // first frame, from 1
    int count = 1;  // frames
    int time = 0;   // ms for the whole sequence (one pass); 0 = one frame per display frame
    int loopCount = 0;
};

// A box of pixels in an image file.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// A sheet of equal frames, laid out left to right and then in rows. Frame width may be
// fractional: frame i starts at floor(i * w).
struct SpriteSheet {
    std::string path;
    float frameWidth = 0, frameHeight = 0;
    int numFrames = 0;
    // Pixels of sheet frame `index` (from 0) in a file `imageWidth` pixels wide.
    PixelRect frameRect(int index, int imageWidth) const;
};

// An animated sprite cut from a sheet. Time comes from the platform clock through update().
class Sprite : public Node {
  public:
    Sprite(SpriteSheet sheet, std::vector<SpriteSequence> sequences, float width, float height);
    SpriteSheet sheet;
    std::vector<SpriteSequence> sequences;
    float width, height;
    Color tint{255, 255, 255, 255};

    // Chooses a sequence by name (back to its first frame, stopped).
    bool setSequence(const std::string& name);
    const std::string& sequence() const;
    void prepare();  // back to the current sequence's first frame, stopped
    void play();
    void pause();
    bool isPlaying() const { return playing_; }
    // Frame within the current sequence, from 1.
    int frame() const { return frameInSeq_; }
    void setFrame(int frameInSequence);
    // Sheet frame shown (from 1).
    int sheetFrame() const;
    // Called once when a finite sequence has played all its loops.
    std::function<void(Sprite&)> onEnd;

    float localWidth() const override { return width; }
    float localHeight() const override { return height; }

    // Advances the animation; the stage calls this each frame for every sprite on the list.
    void advance(double nowMs);

  protected:
    void drawSelf(Renderer&, const Transform&, float) const override;

  private:
    std::size_t seq_ = 0;
    int frameInSeq_ = 1;
    bool playing_ = false;
    double startedAt_ = -1;
    double pausedElapsed_ = 0;
    bool ended_ = false;
    bool startPending_ = false;
    double lastNow_ = 0;
    double frameMs() const;
    void showElapsed(double elapsed);
};

std::shared_ptr<Group> newGroup();
std::shared_ptr<Image> newImage(const std::string& path, float w, float h);
std::shared_ptr<Rect> newRect(float w, float h, float radius = 0);
std::shared_ptr<Text> newText(const std::string& text, const std::string& font, float size, float wrap = 0);

}  // namespace plat
