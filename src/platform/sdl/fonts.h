// The game's fonts: maps the names the game asks for to installed faces, lays text out in
// lines and measures it, with the same faces the renderer draws.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/renderer.h"

typedef struct _TTF_Font TTF_Font;

namespace plat {

class FontLibrary : public TextMeasurer {
  public:
    // Files named by a font name ending in .ttf or .otf are looked for in the resource folder.
    explicit FontLibrary(std::string resourceFolder);
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    TextSize measure(const std::string& font, float size, const std::string& text, float wrapWidth) override;
    bool hasGlyphs(const std::string& font, const std::string& text) override;

    // Text broken into lines: within the wrap width when one is given, and at every newline.
    struct Layout {
        std::vector<std::string> lines;
        std::vector<int> widths;
        int lineSkip = 0;
        float width = 0, height = 0;  // the box: the wrap width when wrapping, else the widest line
    };
    Layout layout(const std::string& font, float size, const std::string& text, float wrapWidth);

    // The opened face for a name at a size, or nullptr when no face could be found.
    TTF_Font* face(const std::string& font, float size);
    // The file a font name maps to; empty when there is none.
    std::string facePath(const std::string& font);

  private:
    std::string resourceFolder_;
    std::map<std::string, std::string> paths_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
    bool ttfReady_ = false;
    bool warnedNoFace_ = false;
};

}  // namespace plat
