/*
 * Builds, measures, hit-tests and draws the display tree. Drawing runs down from the root, each
 * group folding its transform and alpha into what it hands its children, while position and hit
 * queries climb the parent_ links from the node upwards. Both shift by the anchor offset before
 * anything else, so a node is hit where it is drawn. Text sizes come from the measurer installed
 * last or, with none installed, from a rough estimate. Sprites hold no clock: play() only asks for
 * a start, and the next advance() ties it to the time it is given.
 */
#include "platform/display.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/renderer.h"

namespace plat {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Text is measured roughly when no font backend is installed (pure tests): half an em per
// letter and a line of 1.2 em.
constexpr float kFallbackAdvance = 0.55f;
constexpr float kFallbackLine = 1.2f;

// Counts code points by skipping continuation bytes (10xxxxxx): "é" is the two bytes C3 A9 and
// counts as 1.
int utf8Length(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

class FallbackMeasurer : public TextMeasurer {
  public:
    // At size 20 a letter is 11 wide, so "hello" measures 55 by 24. Wrapped at 30 it takes ceil(55
    // / 30) = 2 lines and measures 30 by 48: with a wrap width, that width is reported however
    // short the text is.
    TextSize measure(const std::string&, float size, const std::string& text, float wrapWidth) override {
        const float advance = kFallbackAdvance * size;
        float widest = 0;
        int lines = 0;
        std::size_t start = 0;
        // The <= lets empty text count as one line and a trailing newline add an empty one; after
        // the last piece start is size + 1, which ends the loop.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const float w = advance * static_cast<float>(utf8Length(text.substr(start, end - start)));
            if (wrapWidth > 0 && w > wrapWidth) {
                lines += static_cast<int>(std::ceil(w / wrapWidth));
            } else {
                ++lines;
                widest = std::max(widest, w);
            }
            start = end + 1;
        }
        return {wrapWidth > 0 ? wrapWidth : widest, kFallbackLine * size * static_cast<float>(lines)};
    }
    bool hasGlyphs(const std::string&, const std::string&) override { return false; }
};

// The installed font services, latest last. They hold no game state (only faces), so two
// games in one process can share them.
std::vector<TextMeasurer*>& measurers() {
    // Built on first use, so installing works even during static initialisation. The pointers are
    // not owned: a measurer must be released before it is destroyed.
    static std::vector<TextMeasurer*> installed;
    return installed;
}

// All four corners are needed because rotation can make any of them the extreme one: a 10 by 10
// box turned 45 degrees about its corner spans x from -7.07 to 7.07 and y from 0 to 14.14.
Bounds boxBounds(const Transform& t, float w, float h) {
    float xs[4], ys[4];
    t.apply(0, 0, xs[0], ys[0]);
    t.apply(w, 0, xs[1], ys[1]);
    t.apply(0, h, xs[2], ys[2]);
    t.apply(w, h, xs[3], ys[3]);
    return {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
            *std::max_element(ys, ys + 4)};
}

Transform translation(float x, float y) {
    return {1, 0, 0, 1, x, y};
}

}  // namespace

void setTextMeasurer(TextMeasurer* m) {
    if (!m) {
        // Null drops the whole stack, not just the latest entry.
        measurers().clear();
        return;
    }
    // Taking out an earlier entry first keeps each measurer in the list once, so a single release
    // is enough to forget it.
    releaseTextMeasurer(m);
    measurers().push_back(m);
}

TextMeasurer* textMeasurer() {
    return measurers().empty() ? nullptr : measurers().back();
}

void releaseTextMeasurer(TextMeasurer* m) {
    // If this was the latest, the one installed before it takes over again; an unknown pointer
    // changes nothing.
    std::erase(measurers(), m);
}

// --- Transform ---------------------------------------------------------------------------

Transform Transform::then(const Transform& p) const {
    // The order matters: a shift by 5 then a scale by 2 gives e = 2 * 5 = 10, while the scale
    // followed by the shift gives e = 5.
    return {p.a * a + p.c * b, p.b * a + p.d * b,       p.a * c + p.c * d,
            p.b * c + p.d * d, p.a * e + p.c * f + p.e, p.b * e + p.d * f + p.f};
}

void Transform::apply(float x, float y, float& ox, float& oy) const {
    ox = a * x + c * y + e;
    oy = b * x + d * y + f;
}

Transform Transform::inverse() const {
    const float det = a * d - b * c;
    // A node squashed flat (xScale 0, say) has no inverse; the zero matrix avoids the division and
    // sends every point to (0, 0).
    if (std::fabs(det) < std::numeric_limits<float>::min()) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The shift is undone through the inverted matrix: with scale 2 and e = 10, ia is 0.5 and the
    // new e is -5, so 10 maps back to 0.
    return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
}

// --- Node --------------------------------------------------------------------------------

void Node::markRemovedTree(bool removed) {
    removed_ = removed;
    if (auto* g = dynamic_cast<Group*>(this)) {
        // Only the flags change below the top node. The parent links inside the subtree stay, so a
        // removed group can be inserted again as a whole.
        for (const auto& c : g->children_) c->markRemovedTree(removed);
    }
}

void Node::removeSelf() {
    if (parent_) {
        // If the group held the last reference, the node is gone when this returns, so no member
        // may be touched after it.
        parent_->remove(this);
    } else {
        markRemovedTree(true);
    }
}

void Node::toFront() {
    if (!parent_) return;
    auto& v = parent_->children_;
    auto it = std::find_if(v.begin(), v.end(), [this](const NodePtr& p) { return p.get() == this; });
    if (it == v.end()) return;
    // Children are drawn in list order, so the last is on top. Rotating keeps the order of the
    // others: raising B in A B C D gives A C D B.
    std::rotate(it, it + 1, v.end());
}

void Node::toBack() {
    if (!parent_) return;
    auto& v = parent_->children_;
    auto it = std::find_if(v.begin(), v.end(), [this](const NodePtr& p) { return p.get() == this; });
    if (it == v.end()) return;
    // The mirror case: lowering C in A B C D gives C A B D.
    std::rotate(v.begin(), it, it + 1);
}

// Works in unscaled local units with y growing downwards: a 100 by 40 box gives (-50, -20) for
// Center and (-50, -40) for BottomCenter. Callers pass uninitialised floats, so a new Anchor value
// needs its own case here.
void Node::anchorOffset(float& ox, float& oy) const {
    const float w = localWidth(), h = localHeight();
    switch (anchor) {
        case Anchor::Center:
            ox = -w / 2, oy = -h / 2;
            break;
        case Anchor::TopLeft:
            ox = 0, oy = 0;
            break;
        case Anchor::TopRight:
            ox = -w, oy = 0;
            break;
        case Anchor::BottomLeft:
            ox = 0, oy = -h;
            break;
        case Anchor::TopCenter:
            ox = -w / 2, oy = 0;
            break;
        case Anchor::BottomCenter:
            ox = -w / 2, oy = -h;
            break;
    }
}

Transform Node::localTransform() const {
    const float rad = rotation * kPi / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // Scales, then rotates, then moves. With xScale 2, rotation 90 and (x, y) = (100, 50), the
    // local point (10, 0) lands on (100, 70).
    return {cs * xScale, sn * xScale, -sn * yScale, cs * yScale, x, y};
}

Transform Node::worldTransform() const {
    Transform t = localTransform();
    // Goes from the innermost group outwards and caches nothing, so moving a group shows in its
    // descendants at once.
    for (const Group* g = parent_; g; g = g->parent_) t = t.then(g->localTransform());
    return t;
}

Bounds Node::contentBounds() const {
    float ox, oy;
    anchorOffset(ox, oy);
    return boxBounds(translation(ox, oy).then(worldTransform()), localWidth(), localHeight());
}

// Multiplies scales and ignores rotation, so for a turned node it differs from
// contentBounds().width(). A width of 100 at xScale 0.5 in a group at -2 gives 100; the sign of a
// mirrored scale is dropped.
float Node::contentWidth() const {
    float s = std::fabs(xScale);
    for (const Group* g = parent_; g; g = g->parent_) s *= std::fabs(g->xScale);
    return localWidth() * s;
}

float Node::contentHeight() const {
    float s = std::fabs(yScale);
    for (const Group* g = parent_; g; g = g->parent_) s *= std::fabs(g->yScale);
    return localHeight() * s;
}

void Node::screenPosition(float& sx, float& sy) const {
    worldTransform().apply(0, 0, sx, sy);
}

// Carries the screen point back into the unrotated local box, so a turned node is hit in its real
// shape and not in its wider screen bounds. Edges count as inside. Visibility, removal and clips
// are not looked at here.
bool Node::hitTest(float sx, float sy) const {
    float ox, oy;
    anchorOffset(ox, oy);
    const Transform inv = translation(ox, oy).then(worldTransform()).inverse();
    float lx, ly;
    inv.apply(sx, sy, lx, ly);
    return lx >= 0 && ly >= 0 && lx <= localWidth() && ly <= localHeight();
}

bool Node::effectivelyVisible() const {
    if (!visible || alpha <= 0) return false;
    for (const Group* g = parent_; g; g = g->parent_) {
        if (!g->visible || g->alpha <= 0) return false;
    }
    return true;
}

void Node::draw(Renderer& r, const Transform& parentTransform, float parentAlpha) const {
    if (removed_ || !visible) return;
    const float a = parentAlpha * alpha;
    if (a <= 0) return;
    float ox, oy;
    anchorOffset(ox, oy);
    // The anchor shift is innermost, so drawSelf() gets a transform whose origin is the box's
    // top-left corner.
    drawSelf(r, translation(ox, oy).then(localTransform().then(parentTransform)), a);
}

// --- Group -------------------------------------------------------------------------------

Group::~Group() {
    // Children held elsewhere outlive the group, and their upward walks would otherwise follow a
    // dangling pointer.
    for (const auto& c : children_) c->parent_ = nullptr;
}

void Group::insert(const NodePtr& child) {
    insertAt(children_.size(), child);
}

// Moves the child out of any group it is in. It takes over this group's removed flag, so a child
// put into a removed group counts as removed too.
void Group::insertAt(std::size_t index, const NodePtr& child) {
    if (!child || child.get() == this) return;
    for (const Group* g = this; g; g = g->parent_) {
        if (g == child.get()) return;  // a group cannot hold its own ancestor
    }
    NodePtr keep = child;  // NOLINT(performance-unnecessary-copy-initialization): holds it while it moves
    if (child->parent_) {
        auto& v = child->parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), child), v.end());
    }
    child->parent_ = this;
    // Inserting brings a removed node back, as a new object would be.
    child->markRemovedTree(removed_);
    // Clamped after the erase, because a child already in this group has just shortened the list:
    // insertAt(3, A) on A B C leaves B C, so 3 becomes 2 and the result is B C A. insert() relies
    // on this as well.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
}

void Group::remove(Node* child) {
    // Compares addresses without following the pointer; anything that is not a direct child is
    // ignored.
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const NodePtr& p) { return p.get() == child; });
    if (it == children_.end()) return;
    NodePtr keep = *it;  // alive until the bookkeeping is done, even if nobody else holds it
    children_.erase(it);
    keep->parent_ = nullptr;
    keep->markRemovedTree(true);
}

Bounds Group::contentBounds() const {
    bool any = false;
    Bounds b;
    for (const auto& c : children_) {
        const Bounds cb = c->contentBounds();
        // The first child replaces the default box. Merging with its zeros would stretch the
        // bounds to the screen origin.
        if (!any) {
            b = cb;
            any = true;
        } else {
            b.xMin = std::min(b.xMin, cb.xMin);
            b.yMin = std::min(b.yMin, cb.yMin);
            b.xMax = std::max(b.xMax, cb.xMax);
            b.yMax = std::max(b.yMax, cb.yMax);
        }
    }
    if (!any) {
        // An empty group shrinks to a point at its own position.
        float sx, sy;
        screenPosition(sx, sy);
        b = {sx, sy, sx, sy};
    }
    return b;
}

void Group::draw(Renderer& r, const Transform& parentTransform, float parentAlpha) const {
    if (removed_ || !visible) return;
    const float a = parentAlpha * alpha;
    if (a <= 0) return;
    const Transform t = localTransform().then(parentTransform);
    // Asked once and kept, so that push and pop always pair up. The box is in screen pixels and t
    // is not applied to it.
    const auto box = clipBounds();
    if (box) r.pushClip(*box);
    for (const auto& c : children_) c->draw(r, t, a);
    if (box) r.popClip();
}

// --- Image, Rect, Text -------------------------------------------------------------------

Image::Image(std::string p, float w, float h) : path(std::move(p)), width(w), height(h) {}

void Image::drawSelf(Renderer& r, const Transform& t, float a) const {
    r.drawImage(path, t, width, height, a, tint);
}

Rect::Rect(float w, float h, float radius) : width(w), height(h), cornerRadius(radius) {}

void Rect::drawSelf(Renderer& r, const Transform& t, float a) const {
    // A null stroke means no outline; otherwise the pointer refers to this node's own member.
    r.drawRect(t, width, height, cornerRadius, fill, stroke ? &*stroke : nullptr, strokeWidth, a);
}

Text::Text(std::string t, std::string f, float s, float wrap)
    : font(std::move(f)), size(s), wrapWidth(wrap), text_(std::move(t)) {}

void Text::setText(std::string t) {
    // The cached size needs no reset, since the text is part of its key.
    text_ = std::move(t);
}

namespace {
std::pair<float, float> measureText(const std::string& font, float size, const std::string& text, float wrap,
                                    std::optional<std::pair<float, float>>& cache, std::string& cacheKey) {
    TextMeasurer* m = textMeasurer();
    FallbackMeasurer fallback;
    if (!m) m = &fallback;
    // The key must name everything the size depends on, including which measurer is installed. The
    // separators keep fields apart: font "F1" at size 2 and font "F" at size 12 would otherwise
    // both start "F12.000000".
    std::string key = font;
    key += '\x1f';
    key += std::to_string(size);
    key += '\x1f';
    key += std::to_string(wrap);
    key += '\x1f';
    key += std::to_string(reinterpret_cast<std::uintptr_t>(textMeasurer()));
    key += '\x1f';
    key += text;
    // Width and height share this cache, so asking for both measures once.
    if (!cache || cacheKey != key) {
        const TextSize ts = m->measure(font, size, text, wrap);
        cache = std::make_pair(ts.width, ts.height);
        cacheKey = std::move(key);
    }
    return *cache;
}
}  // namespace

float Text::localWidth() const {
    return measureText(font, size, text_, wrapWidth, measured_, measuredFor_).first;
}

float Text::localHeight() const {
    return measureText(font, size, text_, wrapWidth, measured_, measuredFor_).second;
}

void Text::drawSelf(Renderer& r, const Transform& t, float a) const {
    r.drawText(*this, t, a);
}

// --- Sprites -----------------------------------------------------------------------------

PixelRect SpriteSheet::frameRect(int index, int imageWidth) const {
    if (frameWidth <= 0 || frameHeight <= 0) return {};
    // A small tolerance so that a sheet of exactly n fractional frames counts n columns.
    int columns = static_cast<int>(std::floor(static_cast<double>(imageWidth) / frameWidth + 1e-3));
    // An image narrower than one frame still has one column, which keeps the division below valid.
    columns = std::max(columns, 1);
    const int col = index % columns, row = index / columns;
    const int x0 = static_cast<int>(std::floor(col * static_cast<double>(frameWidth)));
    // The right edge is the next column's left edge, so fractional frames leave no gap or overlap.
    // At frame width 33.5 in a 134 pixel image there are 4 columns; index 5 is column 1 of row 1,
    // from x 33 to 67, 34 wide, while column 0 is 33 wide.
    const int x1 = static_cast<int>(std::floor((col + 1) * static_cast<double>(frameWidth)));
    const int y0 = static_cast<int>(std::floor(row * static_cast<double>(frameHeight)));
    const int y1 = static_cast<int>(std::floor((row + 1) * static_cast<double>(frameHeight)));
    return {x0, y0, x1 - x0, y1 - y0};
}

Sprite::Sprite(SpriteSheet s, std::vector<SpriteSequence> seqs, float w, float h)
    : sheet(std::move(s)), sequences(std::move(seqs)), width(w), height(h) {
    // The other methods index sequences[seq_] unchecked, so the list must never be empty.
    if (sequences.empty())
        sequences.push_back({.name = "", .start = 1, .count = std::max(sheet.numFrames, 1)});
}

// The first match wins among equal names. An unknown name leaves the current playback as it was.
bool Sprite::setSequence(const std::string& n) {
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        if (sequences[i].name == n) {
            seq_ = i;
            prepare();
            return true;
        }
    }
    return false;
}

const std::string& Sprite::sequence() const {
    return sequences[seq_].name;
}

void Sprite::prepare() {
    playing_ = false;
    startPending_ = false;
    startedAt_ = -1;
    pausedElapsed_ = 0;
    ended_ = false;
    frameInSeq_ = 1;
}

void Sprite::play() {
    if (playing_) return;
    if (ended_) {
        // A finished sequence starts over, as a fresh play of it would.
        pausedElapsed_ = 0;
        frameInSeq_ = 1;
        ended_ = false;
    }
    playing_ = true;
    // No time is known here, so the clock starts at the next advance().
    startPending_ = true;
}

void Sprite::pause() {
    if (!playing_) return;
    // While a start is still pending, startedAt_ is out of date and pausedElapsed_ already holds
    // the position.
    if (!startPending_) pausedElapsed_ = lastNow_ - startedAt_;
    playing_ = false;
    startPending_ = false;
}

double Sprite::frameMs() const {
    const SpriteSequence& s = sequences[seq_];
    const int n = std::max(s.count, 1);
    // A time of 400 ms over 8 frames gives 50 ms each; without a time, frames run at 30 per
    // second.
    return s.time > 0 ? static_cast<double>(s.time) / n : 1000.0 / 30.0;
}

void Sprite::setFrame(int f) {
    const int n = std::max(sequences[seq_].count, 1);
    frameInSeq_ = std::clamp(f, 1, n);
    ended_ = false;
    // Sets the time at which this frame begins: frame 4 at 50 ms per frame is 150 ms.
    pausedElapsed_ = (frameInSeq_ - 1) * frameMs();
    // Makes the next advance() rebase the start; otherwise the old timeline would win and the
    // frame would jump back.
    if (playing_) startPending_ = true;
}

int Sprite::sheetFrame() const {
    // Both numbers count from 1: start 5 and frame 3 give sheet frame 7.
    return sequences[seq_].start + frameInSeq_ - 1;
}

// Shows the frame for the time played so far; answers through ended_ whether a finite
// sequence has run out.
void Sprite::showElapsed(double elapsed) {
    const SpriteSequence& s = sequences[seq_];
    const int n = std::max(s.count, 1);
    // A hair of tolerance so that a frame due exactly at a tick is shown at that tick.
    const long step = static_cast<long>(std::floor(elapsed / frameMs() + 1e-9));
    // Four frames cycle in 6 steps, 1 2 3 4 3 2, with the end frames not doubled. A single frame
    // would give 0 and break the modulo, hence the 1.
    const long period = n > 1 ? 2L * n - 2 : 1;  // one forward-and-back cycle
    auto pingPong = [&](long k) {
        const long p = k % period;
        // With 4 frames, step 4 folds back to 6 - 4 = 2, the third frame.
        return static_cast<int>(p < n ? p : period - p);
    };
    if (s.loopCount == 0) {
        frameInSeq_ = static_cast<int>(step % n) + 1;
    } else if (s.loopCount > 0) {
        const long total = static_cast<long>(s.loopCount) * n;
        // Two loops of 4 frames end at step 8, so the last frame is held for its full time first.
        // A late tick past the end still lands on that frame.
        if (step >= total) {
            frameInSeq_ = n;
            ended_ = true;
        } else {
            frameInSeq_ = static_cast<int>(step % n) + 1;
        }
    } else if (s.loopCount == -1) {
        frameInSeq_ = pingPong(step) + 1;
    } else {
        // Taken for -2 and anything lower. Four frames give 7 steps, 1 2 3 4 3 2 1.
        const long total = n > 1 ? period + 1 : 1;  // forward, back, and the first frame again
        if (step >= total) {
            frameInSeq_ = 1;
            ended_ = true;
        } else {
            frameInSeq_ = pingPong(step) + 1;
        }
    }
}

void Sprite::advance(double nowMs) {
    lastNow_ = nowMs;
    if (!playing_) return;
    if (startPending_) {
        // Dates the start back by the time already played: resumed at 5000 after 120 ms, it
        // becomes 4880 and playback goes on from 120.
        startedAt_ = nowMs - pausedElapsed_;
        startPending_ = false;
    }
    showElapsed(nowMs - startedAt_);
    if (ended_) {
        // Settled before the handler runs, so a play() or setSequence() made inside it is not
        // overwritten. Nothing here touches the sprite after the handler returns.
        playing_ = false;
        pausedElapsed_ = nowMs - startedAt_;
        if (onEnd) {
            auto fn = onEnd;  // the handler may replace itself or remove the sprite
            fn(*this);
        }
    }
}

void Sprite::drawSelf(Renderer& r, const Transform& t, float a) const {
    int iw = 0, ih = 0;
    if (!r.imageSize(sheet.path, iw, ih)) {
        r.drawImage(sheet.path, t, width, height, a, tint);  // drawn as the missing-file box
        return;
    }
    // Sheet frames count from 1, frameRect() from 0. The file's real width is needed to know how
    // many columns it has.
    const PixelRect fr = sheet.frameRect(sheetFrame() - 1, iw);
    r.drawImageRegion(sheet.path, static_cast<float>(fr.x), static_cast<float>(fr.y),
                      static_cast<float>(fr.w), static_cast<float>(fr.h), t, width, height, a, tint);
}

// --- Factories ---------------------------------------------------------------------------

std::shared_ptr<Group> newGroup() {
    // Node derives from enable_shared_from_this, which needs a shared_ptr owner. A new node has no
    // parent until a group takes it through insert() or insertAt().
    return std::make_shared<Group>();
}
std::shared_ptr<Image> newImage(const std::string& path, float w, float h) {
    return std::make_shared<Image>(path, w, h);
}
std::shared_ptr<Rect> newRect(float w, float h, float radius) {
    return std::make_shared<Rect>(w, h, radius);
}
std::shared_ptr<Text> newText(const std::string& text, const std::string& font, float size, float wrap) {
    return std::make_shared<Text>(text, font, size, wrap);
}

}  // namespace plat
