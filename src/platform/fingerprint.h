// What a frame would show, boiled down to one number: the display list is "drawn" into a hash
// of every draw call and its arguments, so two frames with the same number put the same pixels
// on the screen. The host uses it to leave a still screen alone instead of drawing it again.
#pragma once

#include <cstdint>
#include <string>

#include "platform/renderer.h"

namespace plat {

class FrameFingerprint : public Renderer {
  public:
    // Image sizes and text measures come from the real backend, so that sprites pick the same
    // frames and texts the same layouts as they will when drawn.
    explicit FrameFingerprint(Renderer& backend) : backend_(backend) {}

    // The fingerprint of a whole tree drawn over a background colour.
    std::uint64_t of(const Node& root, Color background);

    void drawImage(const std::string& path, const Transform& t, float w, float h, float alpha,
                   Color tint) override;
    void drawImageRegion(const std::string& path, float sx, float sy, float sw, float sh, const Transform& t,
                         float w, float h, float alpha, Color tint) override;
    void drawRect(const Transform& t, float w, float h, float radius, Color fill, const Color* stroke,
                  float strokeWidth, float alpha) override;
    void drawText(const Text& text, const Transform& t, float alpha) override;
    void pushClip(const Bounds& screenBox) override;
    void popClip() override;
    bool imageSize(const std::string& path, int& w, int& h) override {
        return backend_.imageSize(path, w, h);
    }
    TextSize measure(const std::string& font, float size, const std::string& text, float wrapWidth) override {
        return backend_.measure(font, size, text, wrapWidth);
    }
    bool hasGlyphs(const std::string& font, const std::string& text) override {
        return backend_.hasGlyphs(font, text);
    }

  private:
    void mix(const void* data, std::size_t n);
    void mix(std::uint32_t tag) { mix(&tag, sizeof tag); }
    void mix(float v) { mix(&v, sizeof v); }
    void mix(const std::string& s);
    void mix(Color c) { mix(&c, sizeof c); }
    void mix(const Transform& t);

    Renderer& backend_;
    std::uint64_t h_ = 0;
};

}  // namespace plat
