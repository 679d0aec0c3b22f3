/*
 * Turns a font name and size into an opened SDL_ttf face and breaks text into lines with it.
 * layout asks face, which asks facePath, which may search the system for a file; both lookups
 * remember their answers, failures included, so the slow search runs once for a name. Where no
 * face is found, layout estimates the widths instead, so text still takes up room.
 */
#include "platform/sdl/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "platform/device.h"

namespace plat {

namespace {

// The faces standing in for the game's fonts: chosen for a comic's lettering, each covering
// the accented letters of the five languages.
struct FaceChoice {
    const char* name;
    const char* pattern;  // fontconfig pattern
    const char* file;     // the file, should fontconfig not be there
};
// facePath takes the entry at index 2 for unknown names, so the system face must keep that place.
constexpr FaceChoice kFaces[] = {
    {"Bangers", "Yanone Kaffeesatz:style=Bold", "YanoneKaffeesatz-Bold.otf"},
    {"Minya Nouvelle", "Comic Neue:style=Bold", "ComicNeue-Bold.otf"},
    {kSystemFont, "League Spartan:style=Regular", "LeagueSpartan-Regular.otf"},
};

// A line longer than the buffer arrives in pieces, which are joined until the newline turns up.
// The pipe is closed on every way out.
std::string firstLine(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe.get())) {
        out += buf;
        const auto nl = out.find('\n');
        if (nl != std::string::npos) return out.substr(0, nl);
    }
    return out;
}

std::string findFace(const FaceChoice& c) {
    namespace fs = std::filesystem;
    // fc-list answers only faces that match, unlike fc-match, which always offers something.
    std::string listed = firstLine(std::string("fc-list -f '%{file}\\n' '") + c.pattern + "' 2>/dev/null");
    std::error_code ec;
    if (!listed.empty() && fs::exists(listed, ec)) return listed;
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        if (!fs::exists(root, ec)) continue;
        // The error code keeps an unreadable folder from throwing; it ends the search of that root
        // only.
        for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (ec) break;
            if (it->path().filename() == c.file) return it->path().string();
        }
    }
    return {};
}

bool endsWith(const std::string& s, const char* suffix) {
    const std::string x(suffix);
    return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

// Byte length of the UTF-8 character starting at s[i].
std::size_t charLength(const std::string& s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // Cut to what is left, so a character broken off at the end of the string is not read past it.
    return std::min(n, s.size() - i);
}

// The lead byte gives its low bits and the following bytes six apiece: C3 A9 becomes 3 x 64 + 41 =
// 233, which is é.
std::vector<Uint32> codepoints(const std::string& s) {
    std::vector<Uint32> out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = charLength(s, i);
        const auto c0 = static_cast<unsigned char>(s[i]);
        Uint32 cp = n == 1 ? c0 : n == 2 ? c0 & 0x1F : n == 3 ? c0 & 0x0F : c0 & 0x07;
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

}  // namespace

FontLibrary::FontLibrary(std::string resourceFolder) : resourceFolder_(std::move(resourceFolder)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) std::cerr << "WARNING: no text: " << TTF_GetError() << "\n";
}

FontLibrary::~FontLibrary() {
    // Withdrawn first, so that Text nodes do not measure with a library that is being taken down.
    // The faces then close before TTF_Quit, which ends the library they need.
    releaseTextMeasurer(this);
    for (auto& [key, f] : open_) {
        if (f) TTF_CloseFont(f);
    }
    if (ttfReady_) TTF_Quit();
}

std::string FontLibrary::facePath(const std::string& font) {
    auto it = paths_.find(font);
    if (it != paths_.end()) return it->second;
    std::string path;
    if (endsWith(font, ".ttf") || endsWith(font, ".otf")) {
        path = font.front() == '/' ? font : resourceFolder_ + font;
        // A named file that is absent gives an empty path; no other face takes its place.
        if (!std::filesystem::exists(path)) path.clear();
    } else {
        const FaceChoice* choice = &kFaces[2];  // an unknown name gets the system face
        for (const auto& c : kFaces) {
            if (font == c.name) choice = &c;
        }
        // An unknown name goes through the system font's own lookup, which is remembered under
        // that name as well. The recursion is one level deep, since the system font's name matches
        // its entry.
        if (choice->name != font) path = facePath(kSystemFont);
        if (path.empty()) path = findFace(*choice);
    }
    if (path.empty() && !warnedNoFace_) {
        warnedNoFace_ = true;
        std::cerr << "WARNING: no installed face for the font " << font << "\n";
    }
    paths_[font] = path;
    return path;
}

TTF_Font* FontLibrary::face(const std::string& font, float size) {
    if (!ttfReady_) return nullptr;
    // Faces open at whole sizes of at least 1, so 15.6 and 16.2 share the one at 16.
    const int pt = std::max(1, static_cast<int>(std::lround(size)));
    const auto key = std::make_pair(font, pt);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = nullptr;
    const std::string path = facePath(font);
    if (!path.empty()) f = TTF_OpenFont(path.c_str(), pt);
    // A null face is stored too, which spares another attempt and is why the destructor tests for
    // it.
    open_[key] = f;
    return f;
}

FontLibrary::Layout FontLibrary::layout(const std::string& font, float size, const std::string& text,
                                        float wrapWidth) {
    Layout out;
    TTF_Font* f = face(font, size);
    auto widthOf = [&](const std::string& s) {
        if (s.empty()) return 0;
        int w = 0, h = 0;
        if (!f) return static_cast<int>(std::lround(0.55f * size * static_cast<float>(codepoints(s).size())));
        TTF_SizeUTF8(f, s.c_str(), &w, &h);
        return w;
    };
    out.lineSkip = f ? TTF_FontLineSkip(f) : static_cast<int>(std::lround(1.2f * size));
    const float wrap = wrapWidth > 0 ? wrapWidth : 0;

    auto push = [&](std::string line) {
        out.widths.push_back(widthOf(line));
        out.lines.push_back(std::move(line));
    };
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        const std::string para =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Empty text still passes through here once, giving one empty line and the height of one
        // line.
        if (wrap <= 0 || widthOf(para) <= wrap) {
            push(para);
        } else {
            // Greedy: as many words as fit; a word wider than the line is cut between letters.
            std::string line;
            std::size_t i = 0;
            // Running up to and including the length lets a trailing space yield a last empty
            // word, which keeps that space in the line.
            while (i <= para.size()) {
                std::size_t sp = para.find(' ', i);
                if (sp == std::string::npos) sp = para.size();
                std::string word = para.substr(i, sp - i);
                std::string candidate = line;
                if (!candidate.empty()) candidate += ' ';
                candidate += word;
                if (widthOf(candidate) <= wrap) {
                    line = std::move(candidate);
                } else {
                    if (!line.empty()) push(std::move(line));
                    // A moved-from string has no promised content, so it is emptied before reuse.
                    line.clear();
                    while (widthOf(word) > wrap) {
                        std::size_t cut = 0, k = 0;
                        while (k < word.size()) {
                            const std::size_t n = charLength(word, k);
                            // The test on cut lets at least one letter through even when it is
                            // wider than the line; otherwise the word would never get shorter and
                            // the loop would not end.
                            if (cut > 0 && widthOf(word.substr(0, k + n)) > wrap) break;
                            k += n;
                            cut = k;
                        }
                        push(word.substr(0, cut));
                        word = word.substr(cut);
                    }
                    // What remains of a cut word opens the next line, and later words may join it.
                    line = std::move(word);
                }
                i = sp + 1;
            }
            push(std::move(line));
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    int widest = 0;
    for (int w : out.widths) widest = std::max(widest, w);
    out.width = wrap > 0 ? wrap : static_cast<float>(widest);
    out.height = static_cast<float>(out.lineSkip) * static_cast<float>(out.lines.size());
    return out;
}

TextSize FontLibrary::measure(const std::string& font, float size, const std::string& text, float wrapWidth) {
    const Layout l = layout(font, size, text, wrapWidth);
    return {l.width, l.height};
}

bool FontLibrary::hasGlyphs(const std::string& font, const std::string& text) {
    // Which characters a face covers does not depend on its size, so any size would do.
    TTF_Font* f = face(font, 16);
    if (!f) return false;
    for (Uint32 cp : codepoints(text)) {
        // Newlines are taken out by layout and spaces leave no mark, so neither needs a glyph.
        if (cp == '\n' || cp == ' ') continue;
        if (!TTF_GlyphIsProvided32(f, cp)) return false;
    }
    return true;
}

}  // namespace plat
