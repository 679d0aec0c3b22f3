#include "platform/sdl/renderer_sdl.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/device.h"

namespace plat {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr int kArcSegments = 8;  // per rounded corner
constexpr std::size_t kTextCacheMax = 400;
constexpr long kTextKeepFrames = 120;  // a text unused this long may be dropped
// Pictures held beyond this many bytes are let go, those drawn longest ago first, so that a walk
// through every scene keeps the last scene or two rather than all of them.
constexpr std::size_t kImageBudgetBytes = 48u << 20;
// A picture drawn or measured this recently is kept whatever the budget: a sprite sheet that is
// looked at but hidden, or a layer that comes and goes, is not read again and again.
constexpr long kImageKeepFrames = 60;
// A picture drawn larger than this many screens is scaled as it is drawn, not made ready first.
constexpr long kPreparedMaxPixels = 4L * 1920 * 1080;
// A picture made ready at a size is kept while drawn at it at least this often (in frames): edges
// snapped to whole pixels make a picture that scrolls a pixel wider on some frames than on others.
constexpr long kPreparedKeepFrames = 4;

bool everyPixelOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

// Turns an ARGB surface around in place, left for right and/or top for bottom.
void mirror(SDL_Surface* s, bool horizontal, bool vertical) {
    auto row = [s](int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    };
    if (horizontal) {
        for (int y = 0; y < s->h; ++y) std::reverse(row(y), row(y) + s->w);
    }
    if (vertical) {
        for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(row(y), row(y) + s->w, row(s->h - 1 - y));
    }
}

SDL_Color withAlpha(Color c, float alpha) {
    const float a = std::clamp(static_cast<float>(c.a) * alpha, 0.0f, 255.0f);
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(a))};
}

Color modulate(Color a, Color b) {
    return {static_cast<std::uint8_t>(a.r * b.r / 255), static_cast<std::uint8_t>(a.g * b.g / 255),
            static_cast<std::uint8_t>(a.b * b.b / 255), static_cast<std::uint8_t>(a.a * b.a / 255)};
}

SDL_Vertex vertex(const Transform& t, float x, float y, SDL_Color c, float u = 0, float v = 0) {
    SDL_Vertex out;
    t.apply(x, y, out.position.x, out.position.y);
    out.color = c;
    out.tex_coord = {u, v};
    return out;
}

// The outline of a (rounded) box, clockwise from the top-left corner's arc, with the same
// number of points whatever the radius, so that two outlines can be stitched into a ring.
std::vector<SDL_FPoint> outline(float x0, float y0, float w, float h, float r) {
    r = std::clamp(r, 0.0f, std::min(w, h) / 2);
    std::vector<SDL_FPoint> pts;
    const struct {
        float cx, cy, start;
    } corners[] = {{x0 + r, y0 + r, 180},
                   {x0 + w - r, y0 + r, 270},
                   {x0 + w - r, y0 + h - r, 0},
                   {x0 + r, y0 + h - r, 90}};
    for (const auto& c : corners) {
        for (int i = 0; i <= kArcSegments; ++i) {
            const float a = (c.start + 90.0f * static_cast<float>(i) / kArcSegments) * kPi / 180.0f;
            pts.push_back({c.cx + r * std::cos(a), c.cy + r * std::sin(a)});
        }
    }
    return pts;
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, FontLibrary& fonts, std::string resourceFolder)
    : r_(r), fonts_(fonts), resourceFolder_(std::move(resourceFolder)) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, t] : prepared_) SDL_DestroyTexture(t.tex);
    for (auto* cache : {&images_, &texts_}) {
        for (auto& [key, t] : *cache) {
            if (t.tex) SDL_DestroyTexture(t.tex);
        }
    }
}

void SdlRenderer::drawFrame(const Node& root, Color bg) {
    ++frame_;
    clips_.clear();
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(r_);
    root.draw(*this, Transform{}, 1);
    evictPrepared();
    evictText();
    evictImages();
}

const SdlRenderer::Texture* SdlRenderer::image(const std::string& path) {
    auto it = images_.find(path);
    if (it == images_.end()) {
        Texture t;
        const std::string file = !path.empty() && path.front() == '/' ? path : resourceFolder_ + path;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        // In the screen's own pixel format, an opaque picture is copied rather than blended, and
        // a translucent one takes the fast blending path.
        SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        if (s) {
            // The software renderer's pictures can be read back, to be made ready at other sizes.
            t.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888,
                                      software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                      s->w, s->h);
            if (t.tex && SDL_UpdateTexture(t.tex, nullptr, s->pixels, s->pitch) != 0) {
                SDL_DestroyTexture(t.tex);
                t.tex = nullptr;
            }
            t.w = s->w;
            t.h = s->h;
            t.opaque = everyPixelOpaque(s);
            SDL_FreeSurface(s);
            if (t.tex) {
                SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
            }
        }
        if (!t.tex) std::cerr << "WARNING: missing image " << path << "\n";
        imageBytes_ += t.tex ? static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4 : 0;
        it = images_.emplace(path, t).first;
    }
    it->second.lastUsed = frame_;
    return it->second.tex ? &it->second : nullptr;
}

bool SdlRenderer::imageSize(const std::string& path, int& w, int& h) {
    const Texture* t = image(path);
    if (!t) return false;
    w = t->w;
    h = t->h;
    return true;
}

void SdlRenderer::quad(const Texture& tex, float u0, float v0, float u1, float v1, const Transform& t,
                       float w, float h, Color c) {
    // An upright box, mirrored or not, is a plain copy: on the software renderer that is a
    // scaled blit, several times cheaper than the two triangles a turned box needs.
    if (t.b == 0 && t.c == 0 && t.a != 0 && t.d != 0) {
        const SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tex.w))),
                           static_cast<int>(std::lround(v0 * static_cast<float>(tex.h))),
                           static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tex.w))),
                           static_cast<int>(std::lround((v1 - v0) * static_cast<float>(tex.h)))};
        // Edges snap to whole pixels, each on its own, so that pictures laid edge to edge (the
        // three pieces of a question's box) meet without a seam whatever their fractions.
        const float x0 = t.e, x1 = t.a * w + t.e, y0 = t.f, y1 = t.d * h + t.f;
        const float izq = std::round(std::min(x0, x1)), der = std::round(std::max(x0, x1));
        const float arr = std::round(std::min(y0, y1)), aba = std::round(std::max(y0, y1));
        const SDL_FRect dst{izq, arr, der - izq, aba - arr};
        const int flip = (t.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.d < 0 ? SDL_FLIP_VERTICAL : 0);
        const SDL_BlendMode blend = tex.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (software_) {
            // The software renderer cuts the box to whole pixels; a picture drawn at another size
            // or mirrored is made ready once at that size and then copied straight, instead of
            // being scaled through scratch surfaces on every frame.
            const int dw = static_cast<int>(dst.w), dh = static_cast<int>(dst.h);
            if (dw <= 0 || dh <= 0) return;
            if ((dw != src.w || dh != src.h || flip != 0) &&
                static_cast<long>(dw) * dh <= kPreparedMaxPixels) {
                if (const Texture* ready =
                        prepared(tex, {tex.tex, src.x, src.y, src.w, src.h, dw, dh, flip})) {
                    const SDL_FRect at{dst.x, dst.y, static_cast<float>(dw), static_cast<float>(dh)};
                    SDL_SetTextureColorMod(ready->tex, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(ready->tex, c.a);
                    SDL_SetTextureBlendMode(ready->tex, blend);
                    SDL_RenderCopyF(r_, ready->tex, nullptr, &at);
                    return;
                }
            }
        }
        SDL_SetTextureColorMod(tex.tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex.tex, c.a);
        SDL_SetTextureBlendMode(tex.tex, blend);
        if (flip == 0) {
            SDL_RenderCopyF(r_, tex.tex, &src, &dst);
        } else {
            SDL_RenderCopyExF(r_, tex.tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    SDL_SetTextureColorMod(tex.tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex.tex, 255);
    SDL_SetTextureBlendMode(tex.tex, SDL_BLENDMODE_BLEND);
    const SDL_Color col{c.r, c.g, c.b, c.a};
    const SDL_Vertex v[4] = {vertex(t, 0, 0, col, u0, v0), vertex(t, w, 0, col, u1, v0),
                             vertex(t, w, h, col, u1, v1), vertex(t, 0, h, col, u0, v1)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, tex.tex, v, 4, idx, 6);
}

const SdlRenderer::Texture* SdlRenderer::prepared(const Texture& source, const PreparedKey& key) {
    auto it = prepared_.find(key);
    if (it != prepared_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    const SDL_Rect part{key.x, key.y, key.w, key.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (part.w <= 0 || part.h <= 0 || SDL_LockTexture(source.tex, &part, &pixels, &pitch) != 0)
        return nullptr;
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, part.w, part.h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, key.drawnW, key.drawnH, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = view && out;
    if (ok && (part.w != key.drawnW || part.h != key.drawnH)) {
        // The same smooth scaling the renderer gives a picture drawn at another size.
        ok = SDL_SoftStretchLinear(view, nullptr, out, nullptr) == 0;
    } else if (ok) {
        SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_NONE);
        ok = SDL_BlitSurface(view, nullptr, out, nullptr) == 0;
    }
    SDL_UnlockTexture(source.tex);
    if (view) SDL_FreeSurface(view);
    Texture t;
    if (ok) {
        mirror(out, (key.flip & SDL_FLIP_HORIZONTAL) != 0, (key.flip & SDL_FLIP_VERTICAL) != 0);
        t.tex = SDL_CreateTextureFromSurface(r_, out);
    }
    if (out) SDL_FreeSurface(out);
    if (!t.tex) return nullptr;
    t.w = key.drawnW;
    t.h = key.drawnH;
    t.opaque = source.opaque;
    t.lastUsed = frame_;
    return &prepared_.emplace(key, t).first->second;
}

void SdlRenderer::evictPrepared() {
    // Kept only while drawn at that size: a picture whose size keeps changing (a zoom, a walk in
    // depth) would otherwise pile up a copy for every size it passes through.
    for (auto it = prepared_.begin(); it != prepared_.end();) {
        if (frame_ - it->second.lastUsed > kPreparedKeepFrames) {
            SDL_DestroyTexture(it->second.tex);
            it = prepared_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::drawImage(const std::string& path, const Transform& t, float w, float h, float alpha,
                            Color tint) {
    const Texture* tex = image(path);
    if (!tex) {
        drawMissing(path, t, w, h, alpha);
        return;
    }
    const SDL_Color c = withAlpha(tint, alpha);
    quad(*tex, 0, 0, 1, 1, t, w, h, {c.r, c.g, c.b, c.a});
}

void SdlRenderer::drawImageRegion(const std::string& path, float sx, float sy, float sw, float sh,
                                  const Transform& t, float w, float h, float alpha, Color tint) {
    const Texture* tex = image(path);
    if (!tex) {
        drawMissing(path, t, w, h, alpha);
        return;
    }
    const SDL_Color c = withAlpha(tint, alpha);
    const float tw = static_cast<float>(tex->w), th = static_cast<float>(tex->h);
    quad(*tex, sx / tw, sy / th, (sx + sw) / tw, (sy + sh) / th, t, w, h, {c.r, c.g, c.b, c.a});
}

void SdlRenderer::drawRect(const Transform& t, float w, float h, float radius, Color fill,
                           const Color* stroke, float strokeWidth, float alpha) {
    if (fill.a > 0) {
        const SDL_Color c = withAlpha(fill, alpha);
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        if (radius <= 0 && t.b == 0 && t.c == 0) {
            // An upright box is a fill, far cheaper than two triangles on the software renderer.
            const float x0 = t.e, x1 = t.a * w + t.e, y0 = t.f, y1 = t.d * h + t.f;
            const SDL_FRect box{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
            SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(r_, &box);
        } else if (radius <= 0) {
            v = {vertex(t, 0, 0, c), vertex(t, w, 0, c), vertex(t, w, h, c), vertex(t, 0, h, c)};
            idx = {0, 1, 2, 0, 2, 3};
        } else {
            v.push_back(vertex(t, w / 2, h / 2, c));
            const auto pts = outline(0, 0, w, h, radius);
            for (const auto& p : pts) v.push_back(vertex(t, p.x, p.y, c));
            const int n = static_cast<int>(pts.size());
            for (int i = 0; i < n; ++i) idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % n});
        }
        if (!v.empty()) {
            SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                               static_cast<int>(idx.size()));
        }
    }
    if (stroke && strokeWidth > 0 && stroke->a > 0) {
        // A ring centred on the edge, as wide as the stroke.
        const float half = strokeWidth / 2;
        const auto outer =
            outline(-half, -half, w + strokeWidth, h + strokeWidth, radius > 0 ? radius + half : 0);
        const auto inner = outline(half, half, std::max(w - strokeWidth, 0.0f),
                                   std::max(h - strokeWidth, 0.0f), std::max(radius - half, 0.0f));
        const SDL_Color c = withAlpha(*stroke, alpha);
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        const int n = static_cast<int>(outer.size());
        for (int i = 0; i < n; ++i) {
            v.push_back(vertex(t, outer[i].x, outer[i].y, c));
            v.push_back(vertex(t, inner[i].x, inner[i].y, c));
        }
        for (int i = 0; i < n; ++i) {
            const int a = 2 * i, b = 2 * i + 1, a2 = 2 * ((i + 1) % n), b2 = 2 * ((i + 1) % n) + 1;
            idx.insert(idx.end(), {a, a2, b, b, a2, b2});
        }
        SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
    }
}

const SdlRenderer::Texture* SdlRenderer::textTexture(const std::string& font, float size, float wrap,
                                                     TextAlign align, const std::string& text) {
    std::string key = font + '\x1f' + std::to_string(size) + '\x1f' + std::to_string(wrap) + '\x1f' +
                      std::to_string(static_cast<int>(align)) + '\x1f' + text;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.tex ? &it->second : nullptr;
    }
    Texture out;
    out.lastUsed = frame_;
    TTF_Font* f = fonts_.face(font, size);
    const FontLibrary::Layout lay = fonts_.layout(font, size, text, wrap);
    const int bw = std::max(1, static_cast<int>(std::ceil(lay.width)));
    const int bh = std::max(1, static_cast<int>(std::ceil(lay.height)));
    if (f) {
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, bw, bh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (block) {
            SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
            for (std::size_t i = 0; i < lay.lines.size(); ++i) {
                if (lay.lines[i].empty()) continue;
                SDL_Surface* line =
                    TTF_RenderUTF8_Blended(f, lay.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
                if (!line) continue;
                const int lw = lay.widths[i];
                SDL_Rect dst{0, static_cast<int>(i) * lay.lineSkip, line->w, line->h};
                if (align == TextAlign::Center) dst.x = (bw - lw) / 2;
                if (align == TextAlign::Right) dst.x = bw - lw;
                SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(line, nullptr, block, &dst);
                SDL_FreeSurface(line);
            }
            out.tex = SDL_CreateTextureFromSurface(r_, block);
            out.w = bw;
            out.h = bh;
            SDL_FreeSurface(block);
            if (out.tex) {
                SDL_SetTextureBlendMode(out.tex, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(out.tex, SDL_ScaleModeLinear);
            }
        }
    }
    it = texts_.emplace(std::move(key), out).first;
    return it->second.tex ? &it->second : nullptr;
}

void SdlRenderer::evictText() {
    if (texts_.size() <= kTextCacheMax) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::evictImages() {
    if (imageBytes_ <= kImageBudgetBytes) return;
    // The picture drawn longest ago goes, one a frame, so that handing a whole scene's pictures
    // back to the system does not stall a single frame. A file that could not be read stays
    // marked, so that it is not looked for every frame.
    auto oldest = images_.end();
    for (auto it = images_.begin(); it != images_.end(); ++it) {
        if (it->second.tex && frame_ - it->second.lastUsed > kImageKeepFrames &&
            (oldest == images_.end() || it->second.lastUsed < oldest->second.lastUsed)) {
            oldest = it;
        }
    }
    if (oldest == images_.end()) return;
    imageBytes_ -=
        static_cast<std::size_t>(oldest->second.w) * static_cast<std::size_t>(oldest->second.h) * 4;
    std::erase_if(prepared_, [&](auto& p) {
        if (p.first.source != oldest->second.tex) return false;
        SDL_DestroyTexture(p.second.tex);
        return true;
    });
    SDL_DestroyTexture(oldest->second.tex);
    images_.erase(oldest);
#ifdef __GLIBC__
    // A picture's pixels freed inside the heap stay with the program until handed back.
    malloc_trim(0);
#endif
}

void SdlRenderer::drawText(const Text& text, const Transform& t, float alpha) {
    if (text.text().empty()) return;
    const Texture* tex = textTexture(text.font, text.size, text.wrapWidth, text.align, text.text());
    if (!tex) return;
    const SDL_Color c = withAlpha(text.color, alpha);
    // The texture is drawn at the node's own laid-out size, so bounds and pixels agree.
    quad(*tex, 0, 0, 1, 1, t, text.localWidth(), text.localHeight(), {c.r, c.g, c.b, c.a});
}

void SdlRenderer::drawMissing(const std::string& path, const Transform& t, float w, float h, float alpha) {
    // A scene without its pictures still reads: each shows as a box with its file name.
    const Color edge{235, 235, 235, 230};
    drawRect(t, w, h, 0, Color{40, 40, 48, 110}, &edge, 2, alpha);
    const float size = std::clamp(std::min(w, h) / 5, 10.0f, 24.0f);
    Text label(baseName(path), kSystemFont, size, std::max(w - 8, 1.0f));
    label.align = TextAlign::Center;
    label.color = modulate(edge, Color{255, 255, 255, 255});
    const float lh = label.localHeight();
    const Transform at = Transform{1, 0, 0, 1, (w - label.localWidth()) / 2, (h - lh) / 2}.then(t);
    drawText(label, at, alpha);
}

void SdlRenderer::pushClip(const Bounds& b) {
    Bounds box = b;
    if (!clips_.empty()) {
        const Bounds& o = clips_.back();
        box = {std::max(box.xMin, o.xMin), std::max(box.yMin, o.yMin), std::min(box.xMax, o.xMax),
               std::min(box.yMax, o.yMax)};
    }
    clips_.push_back(box);
    const int x0 = static_cast<int>(std::floor(box.xMin)), y0 = static_cast<int>(std::floor(box.yMin));
    SDL_Rect rect{x0, y0, std::max(0, static_cast<int>(std::ceil(box.xMax)) - x0),
                  std::max(0, static_cast<int>(std::ceil(box.yMax)) - y0)};
    if (rect.w == 0 || rect.h == 0) rect = {-10, -10, 1, 1};  // nothing shows, yet clipping stays on
    SDL_RenderSetClipRect(r_, &rect);
}

void SdlRenderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    if (clips_.empty()) {
        SDL_RenderSetClipRect(r_, nullptr);
        return;
    }
    const Bounds box = clips_.back();
    clips_.pop_back();
    pushClip(box);
}

}  // namespace plat
