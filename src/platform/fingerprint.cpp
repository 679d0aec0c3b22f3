/*
 * Hashes a display tree by letting it draw itself into a Renderer that mixes the calls into h_ and
 * paints nothing. of() resets h_, mixes the background and runs root.draw(), which calls back into
 * the draw and clip methods in drawing order, so the same shapes stacked differently give a
 * different number.
 */
#include "platform/fingerprint.h"

namespace plat {

namespace {
// FNV-1a, 64 bits: quick, and a chance collision between two consecutive frames is negligible.
constexpr std::uint64_t kOffset = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;
// Each record opens with its tag, so different kinds of call with similar arguments stay apart.
enum : std::uint32_t { kImage = 1, kRegion, kRect, kText, kPush, kPop, kStroke };
}  // namespace

void FrameFingerprint::mix(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    // Works on raw bytes, so 0.0 and -0.0 hash differently; the product wraps at 64 bits.
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * kPrime;
}

void FrameFingerprint::mix(const std::string& s) {
    // The length goes first, or "ab" then "c" would hash like "a" then "bc".
    mix(static_cast<std::uint32_t>(s.size()));
    mix(s.data(), s.size());
}

void FrameFingerprint::mix(const Transform& t) {
    for (float v : {t.a, t.b, t.c, t.d, t.e, t.f}) mix(v);
}

std::uint64_t FrameFingerprint::of(const Node& root, Color background) {
    h_ = kOffset;
    mix(background);
    root.draw(*this, Transform{}, 1);
    return h_;
}

void FrameFingerprint::drawImage(const std::string& path, const Transform& t, float w, float h, float alpha,
                                 Color tint) {
    mix(kImage);
    mix(path);
    mix(t);
    for (float v : {w, h, alpha}) mix(v);
    mix(tint);
}

void FrameFingerprint::drawImageRegion(const std::string& path, float sx, float sy, float sw, float sh,
                                       const Transform& t, float w, float h, float alpha, Color tint) {
    mix(kRegion);
    mix(path);
    for (float v : {sx, sy, sw, sh, w, h, alpha}) mix(v);
    mix(t);
    mix(tint);
}

void FrameFingerprint::drawRect(const Transform& t, float w, float h, float radius, Color fill,
                                const Color* stroke, float strokeWidth, float alpha) {
    mix(kRect);
    mix(t);
    for (float v : {w, h, radius, alpha}) mix(v);
    mix(fill);
    // Without a stroke its width has no effect and is left out.
    if (stroke) {
        mix(kStroke);
        mix(*stroke);
        mix(strokeWidth);
    }
}

void FrameFingerprint::drawText(const Text& text, const Transform& t, float alpha) {
    mix(kText);
    mix(text.text());
    mix(text.font);
    for (float v : {text.size, text.wrapWidth, alpha}) mix(v);
    mix(static_cast<std::uint32_t>(text.align));
    mix(text.color);
    mix(t);
}

void FrameFingerprint::pushClip(const Bounds& b) {
    mix(kPush);
    for (float v : {b.xMin, b.yMin, b.xMax, b.yMax}) mix(v);
}

void FrameFingerprint::popClip() {
    // Tells a draw inside the clip from the same draw after it.
    mix(kPop);
}

}  // namespace plat
