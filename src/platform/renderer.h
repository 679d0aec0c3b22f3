// What the display list needs of a drawing backend, and text measuring for layouts.
#pragma once

#include <string>

#include "platform/display.h"

namespace plat {

struct TextSize {
    float width = 0, height = 0;
};

// Measures laid-out text; the backend implements it with the same faces it draws.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual TextSize measure(const std::string& font, float size, const std::string& text,
                             float wrapWidth) = 0;
    // Whether the face that a font name maps to has a glyph for every character.
    virtual bool hasGlyphs(const std::string& font, const std::string& text) = 0;
};

// Each call draws a local box (0,0)-(w,h) mapped to the screen by t.
class Renderer : public TextMeasurer {
  public:
    virtual void drawImage(const std::string& path, const Transform& t, float w, float h, float alpha,
                           Color tint) = 0;
    // Part of an image: the source box in the file's pixels.
    virtual void drawImageRegion(const std::string& path, float sx, float sy, float sw, float sh,
                                 const Transform& t, float w, float h, float alpha, Color tint) = 0;
    virtual void drawRect(const Transform& t, float w, float h, float radius, Color fill, const Color* stroke,
                          float strokeWidth, float alpha) = 0;
    virtual void drawText(const Text& text, const Transform& t, float alpha) = 0;
    virtual void pushClip(const Bounds& screenBox) = 0;
    virtual void popClip() = 0;
    // Size of an image file in pixels; false when it cannot be loaded.
    virtual bool imageSize(const std::string& path, int& w, int& h) = 0;
};

// The measurer used by Text nodes; the backend installs one at start. Without one, text is
// measured roughly (half an em a letter). It holds faces, not game state, so games share it.
void setTextMeasurer(TextMeasurer* m);
TextMeasurer* textMeasurer();
// Withdraws a measurer that is going away; the one installed before it takes over again.
void releaseTextMeasurer(TextMeasurer* m);

}  // namespace plat
