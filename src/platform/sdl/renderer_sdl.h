// Draws the display list with an SDL renderer: images from the resource folder (a missing one
// as a labelled box), rounded rectangles with strokes, text, and clipping.
#pragma once

#include <compare>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/renderer.h"
#include "platform/sdl/fonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

class SdlRenderer : public Renderer {
  public:
    SdlRenderer(SDL_Renderer* r, FontLibrary& fonts, std::string resourceFolder);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws a whole tree onto the current target over a background colour.
    void drawFrame(const Node& root, Color background);

    void drawImage(const std::string& path, const Transform& t, float w, float h, float alpha,
                   Color tint) override;
    void drawImageRegion(const std::string& path, float sx, float sy, float sw, float sh, const Transform& t,
                         float w, float h, float alpha, Color tint) override;
    void drawRect(const Transform& t, float w, float h, float radius, Color fill, const Color* stroke,
                  float strokeWidth, float alpha) override;
    void drawText(const Text& text, const Transform& t, float alpha) override;
    void pushClip(const Bounds& screenBox) override;
    void popClip() override;
    bool imageSize(const std::string& path, int& w, int& h) override;

    TextSize measure(const std::string& font, float size, const std::string& text, float wrapWidth) override {
        return fonts_.measure(font, size, text, wrapWidth);
    }
    bool hasGlyphs(const std::string& font, const std::string& text) override {
        return fonts_.hasGlyphs(font, text);
    }

  private:
    struct Texture {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        long lastUsed = 0;
        bool opaque = false;  // every pixel fully covers what lies under it
    };
    // A part of a picture made ready at the size (and mirroring) it is drawn at.
    struct PreparedKey {
        const SDL_Texture* source;
        int x, y, w, h, drawnW, drawnH, flip;
        auto operator<=>(const PreparedKey&) const = default;
    };
    const Texture* image(const std::string& path);
    const Texture* textTexture(const std::string& font, float size, float wrap, TextAlign align,
                               const std::string& text);
    void quad(const Texture& tex, float u0, float v0, float u1, float v1, const Transform& t, float w,
              float h, Color c);
    const Texture* prepared(const Texture& source, const PreparedKey& key);
    void drawMissing(const std::string& path, const Transform& t, float w, float h, float alpha);
    void evictText();
    void evictImages();
    void evictPrepared();

    SDL_Renderer* r_;
    FontLibrary& fonts_;
    std::string resourceFolder_;
    std::map<std::string, Texture> images_;  // a null texture marks a file that could not be read
    std::map<std::string, Texture> texts_;
    std::map<PreparedKey, Texture> prepared_;
    std::vector<Bounds> clips_;
    std::size_t imageBytes_ = 0;  // pixels of the pictures held
    long frame_ = 0;
    bool software_ = false;  // drawn by the processor, which scales and mirrors slowly
};

}  // namespace plat
