// The headless host draws the display list into a PNG: shapes, images, sprites, text and the
// box that stands in for a missing picture. Each test decodes the file and reads its pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/sdl/fonts.h"
#include "platform/sdl/host.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

// Scenes are built as nodes under the root of a headless 320 by 180 host, saved as a PNG and read
// back through Picture, so a check covers drawing, saving and decoding together. The fixture gives
// each test its own temporary folder, and pictures a test needs must be written to its resource
// folder before the shot is taken. Expected colours are compared with a small tolerance, while
// text is judged by counting bright pixels in a box. The last tests need no scene: they ask about
// font coverage, window fitting arithmetic and the refusal of a window directly.
struct Rgb {
    int r, g, b;
};

// Owns the decoded surface and frees it in the destructor. shot() returns it as a temporary built
// in place, so two Pictures never hold the same pointer there; keep to that pattern rather than
// copying one.
class Picture {
  public:
    explicit Picture(const std::string& path) : s_(IMG_Load(path.c_str())) {
        if (s_) {
            // The decoder chooses a pixel format to suit the file. Converting to 32-bit ARGB gives
            // at() one layout to read, and a failed conversion leaves a null pointer that ok()
            // reports just like a failed load.
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s_, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s_);
            s_ = c;
        }
    }
    ~Picture() {
        if (s_) SDL_FreeSurface(s_);
    }
    // Check this before w(), h() or at(), since they follow the surface pointer without testing
    // it.
    bool ok() const { return s_ != nullptr; }
    int w() const { return s_->w; }
    int h() const { return s_->h; }
    Rgb at(int x, int y) const {
        // The pitch is the length of a row in bytes and may include padding, so dividing by 4
        // gives the step between rows in 32-bit pixels. There is no range check: x and y must lie
        // inside the picture.
        const Uint32 p = static_cast<const Uint32*>(s_->pixels)[y * (s_->pitch / 4) + x];
        return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                static_cast<int>(p & 255)};
    }
    // Pixels in a box brighter than a threshold on every channel.
    int bright(int x0, int y0, int x1, int y1, int threshold = 128) const {
        int n = 0;
        // The box is cut to the picture, so callers may pass coordinates beyond its edges. x1 and
        // y1 are themselves excluded, and a box wholly outside counts 0.
        for (int y = std::max(y0, 0); y < std::min(y1, h()); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, w()); ++x) {
                const Rgb c = at(x, y);
                // The comparison adds 1 or 0. All three channels must exceed the threshold, so a
                // pure red pixel does not count, and neither does a grey of exactly 128 at the
                // default.
                n += c.r > threshold && c.g > threshold && c.b > threshold;
            }
        }
        return n;
    }

  private:
    SDL_Surface* s_;
};

void expectColor(const Picture& p, int x, int y, Rgb want) {
    const Rgb c = p.at(x, y);
    // A margin of 8 per channel absorbs rounding in blending: half of 255 may come out as 127 or
    // 128.
    EXPECT_NEAR(c.r, want.r, 8) << "at " << x << "," << y;
    EXPECT_NEAR(c.g, want.g, 8) << "at " << x << "," << y;
    EXPECT_NEAR(c.b, want.b, 8) << "at " << x << "," << y;
}

// Writes a PNG of vertical stripes, one colour each, `stripe` pixels wide.
void writeStripes(const fs::path& file, const std::vector<Rgb>& colours, int stripe, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, stripe * static_cast<int>(colours.size()), height, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Stripe i starts at i * stripe, so with a width of 10 the third colour fills columns 20
        // to 29.
        SDL_Rect r{static_cast<int>(i) * stripe, 0, stripe, height};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, colours[i].r, colours[i].g, colours[i].b, 255));
    }
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

class Render : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep runs at the same time, and tests within one run,
        // out of each other's files.
        dir_ = fs::temp_directory_path() / ("aventura_render_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "res");
        host_ = newHost({.width = 320,
                         .height = 180,
                         .headless = true,
                         .dataFolder = (dir_ / "save").string(),
                         .resourceFolder = (dir_ / "res").string()});
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use host_
        // without checking it.
        ASSERT_NE(host_, nullptr);
    }
    void TearDown() override {
        // The host goes before its folders do, so they exist for as long as it lives.
        host_.reset();
        fs::remove_all(dir_);
    }
    Group& root() { return host_->platform().stage.root(); }
    // A failed save is recorded without stopping here, because a function returning a value cannot
    // use ASSERT. Tests therefore assert ok() before they read pixels.
    Picture shot() {
        const std::string file = (dir_ / "shot.png").string();
        EXPECT_TRUE(host_->savePNG(file));
        return Picture(file);
    }

    fs::path dir_;
    std::unique_ptr<Host> host_;
};

}  // namespace

TEST_F(Render, ShapesClipsAndAlpha) {
    auto red = newRect(50, 30);
    // With this anchor x and y name the corner, so the shape covers columns 10 to 59. The sample
    // at 30 falls inside it and the one at 65 just past it.
    red->anchor = Anchor::TopLeft;
    red->x = 10, red->y = 10;
    red->fill = {255, 0, 0, 255};
    root().insert(red);

    auto framed = newRect(80, 60, 12);
    // No anchor is set, so the position is the centre: the left edge is at 150 - 40 = 110 and the
    // top at 90 - 30 = 60.
    framed->x = 150, framed->y = 90;
    framed->fill = {0, 0, 255, 255};
    framed->stroke = Color{255, 255, 255, 255};
    framed->strokeWidth = 4;
    root().insert(framed);

    auto half = newRect(20, 20);
    half->anchor = Anchor::TopLeft;
    half->x = 10, half->y = 100;
    half->fill = {0, 255, 0, 255};
    // Over the black background, half of 255 green gives the 128 expected at (20, 110).
    half->alpha = 0.5f;
    root().insert(half);

    auto clipped = newGroup();
    // The rectangle inside spans 240 to 300, but only 250 to 270 may show. The samples at 245 and
    // 285 lie within the rectangle and outside the clip, so they tell clipping from a wrong
    // position.
    clipped->clip = Bounds{250, 0, 270, 180};
    auto wide = newRect(60, 20);
    wide->anchor = Anchor::TopLeft;
    wide->x = 240, wide->y = 150;
    clipped->insert(wide);
    root().insert(clipped);

    Picture p = shot();
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p.w(), 320);
    expectColor(p, 5, 5, {0, 0, 0});
    expectColor(p, 30, 25, {255, 0, 0});
    expectColor(p, 65, 25, {0, 0, 0});
    expectColor(p, 150, 90, {0, 0, 255});
    expectColor(p, 110, 90, {255, 255, 255});  // left edge of the stroke
    expectColor(p, 109, 59, {0, 0, 0});        // the rounded corner leaves its tip out
    expectColor(p, 20, 110, {0, 128, 0});
    expectColor(p, 245, 160, {0, 0, 0});  // cut by the clip
    expectColor(p, 260, 160, {255, 255, 255});
    expectColor(p, 285, 160, {0, 0, 0});
}

TEST_F(Render, ImagesTintMirrorAndSpriteFrames) {
    writeStripes(dir_ / "res" / "rgb.png", {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, 10, 10);
    writeStripes(dir_ / "res" / "white.png", {{255, 255, 255}}, 8, 8);

    auto plain = newImage("rgb.png", 60, 20);  // stretched: 20 pixels a stripe
    plain->anchor = Anchor::TopLeft;
    plain->x = 0, plain->y = 0;
    auto mirrored = newImage("rgb.png", 60, 20);
    // Centred here, the picture covers 0 to 60 across, and flipping about the centre keeps it in
    // that same box. Only the order of the stripes changes.
    mirrored->x = 30, mirrored->y = 40;
    mirrored->xScale = -1;
    auto tinted = newImage("white.png", 20, 20);
    tinted->x = 100, tinted->y = 10;
    // On a white picture the result is the tint itself, which makes the expected colour exact.
    tinted->tint = {255, 128, 0, 255};
    // Frames 10 pixels wide line up with the stripes, so each frame is one plain colour, drawn
    // here at twice its size.
    auto sprite = std::make_shared<Sprite>(
        SpriteSheet{"rgb.png", 10, 10, 3},
        std::vector<SpriteSequence>{{.name = "all", .start = 1, .count = 3}}, 20, 20);
    sprite->x = 150, sprite->y = 10;
    // Picks the green frame without playing, so no clock is needed.
    sprite->setFrame(2);
    // The pointers have different types, and a braced list in a range loop needs a single one,
    // hence the conversions to NodePtr.
    for (NodePtr n : {NodePtr(plain), NodePtr(mirrored), NodePtr(tinted), NodePtr(sprite)}) root().insert(n);

    Picture p = shot();
    ASSERT_TRUE(p.ok());
    expectColor(p, 10, 10, {255, 0, 0});
    expectColor(p, 50, 10, {0, 0, 255});
    expectColor(p, 10, 40, {0, 0, 255});  // mirrored: blue on the left
    expectColor(p, 50, 40, {255, 0, 0});
    expectColor(p, 100, 10, {255, 128, 0});
    expectColor(p, 150, 10, {0, 255, 0});  // the second frame of the sheet
}

TEST_F(Render, TextAndTheBoxOfAMissingPicture) {
    auto title = newText("Hola, ¿qué tal?", "Bangers", 28);
    title->x = 100, title->y = 30;
    root().insert(title);
    auto wrapped = newText("una frase que no cabe en una sola línea", "Minya Nouvelle", 16, 120);
    // Centring happens inside the wrap width of 120, so the lines stay between 190 and 310, the
    // box searched below.
    wrapped->align = TextAlign::Center;
    wrapped->anchor = Anchor::TopLeft;
    wrapped->x = 190, wrapped->y = 5;
    root().insert(wrapped);
    auto missing = newImage("Escenarios/no_esta.png", 140, 70);
    missing->x = 90, missing->y = 130;
    root().insert(missing);

    // The title's height scaled from size 28 to 16 estimates one line, so passing means more than
    // about two lines. The product is evaluated from the left in floating point, so 16 / 28 is
    // never an integer division giving 0.
    EXPECT_GT(wrapped->localHeight(), 2 * title->localHeight() * 16 / 28);  // it broke into lines
    // The width reported is the wrap width asked for, not that of the longest line.
    EXPECT_FLOAT_EQ(wrapped->localWidth(), 120);

    ::testing::internal::CaptureStderr();
    Picture p = shot();
    // Draws the same missing picture again, so a warning given on each draw would show up twice in
    // the captured text.
    shot();
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(p.ok());

    const Bounds tb = title->contentBounds();
    EXPECT_GT(p.bright(static_cast<int>(tb.xMin), static_cast<int>(tb.yMin), static_cast<int>(tb.xMax),
                       static_cast<int>(tb.yMax)),
              40);
    // A strip just right of the title must stay dark, which shows that the reported bounds are not
    // narrower than the drawn text. The gap of 2 pixels leaves room for soft edges.
    EXPECT_EQ(p.bright(static_cast<int>(tb.xMax) + 2, static_cast<int>(tb.yMin),
                       static_cast<int>(tb.xMax) + 30, static_cast<int>(tb.yMax)),
              0);
    EXPECT_GT(p.bright(190, 5, 310, 5 + static_cast<int>(wrapped->localHeight())), 40);

    // The stand-in box: an outline and the file name inside it, logged once.
    EXPECT_GT(p.bright(19, 128, 22, 132, 180), 6);
    // Well inside the box, whose left edge is at 90 - 70 = 20, so the outline cannot supply these
    // pixels. The lower threshold also admits dimmer ones.
    EXPECT_GT(p.bright(40, 110, 140, 150, 100), 20);
    // An exact match, so other output on the error stream during the shots fails the test too.
    EXPECT_EQ(err, "WARNING: missing image Escenarios/no_esta.png\n");
}

TEST(Fonts, FacesCoverTheFiveLanguages) {
    // The folder does not exist, so the faces have to be found without it.
    FontLibrary fonts("/nonexistent/");
    const std::string letters =
        "ABCxyz0123456789.,;:!?'\"-()áéíóúüñÁÉÍÓÚÜÑ¿¡àâæçèéêëîïôœùûÿÀÂÆÇÈÊËÎÏÔŒÙÛŸìòÌÒäöüßÄÖÜ";
    for (const char* font : {"Bangers", "Minya Nouvelle", kSystemFont}) {
        EXPECT_FALSE(fonts.facePath(font).empty()) << font;
        EXPECT_TRUE(fonts.hasGlyphs(font, letters)) << font;
    }
    // Shows that hasGlyphs can say no; without this the loop above would also pass if it accepted
    // everything.
    EXPECT_FALSE(fonts.hasGlyphs("Bangers", "\xe2\x98\x83"));  // a snowman is nobody's letter
    // Two names must lead to two files, not to one shared fallback.
    EXPECT_NE(fonts.facePath("Bangers"), fonts.facePath("Minya Nouvelle"));
}

TEST(Host, ScreenFitsTheWindowBetweenBars) {
    struct Case {
        int ww, wh, gw, gh;
        ViewRect want;
    } cases[] = {
        {1280, 720, 1280, 720, {0, 0, 1280, 720}},
        {1920, 720, 1280, 720, {320, 0, 1280, 720}},  // wide window: bars left and right
        {640, 720, 1280, 720, {0, 180, 640, 360}},    // tall window: bars above and below
        {800, 480, 1280, 720, {0, 15, 800, 450}},
    };
    for (const Case& c : cases) {
        // The game keeps its proportions at the largest size that fits, and the spare space is
        // halved. For 800 by 480 the scale is 800 / 1280 = 0.625, the height 720 * 0.625 = 450,
        // and each bar (480 - 450) / 2 = 15.
        const ViewRect v = letterbox(c.ww, c.wh, c.gw, c.gh);
        EXPECT_EQ(v.x, c.want.x);
        EXPECT_EQ(v.y, c.want.y);
        EXPECT_EQ(v.w, c.want.w);
        EXPECT_EQ(v.h, c.want.h);
    }
    int w, h;
    // The results come back through w and h. A very wide window is held to 1280, while 800 by 480
    // keeps its full width.
    gameScreenSize(2000, 720, w, h);
    EXPECT_EQ(w, 1280);
    gameScreenSize(800, 480, w, h);
    EXPECT_EQ(w, 800);
}

// Unsetting variables lasts for the whole process, so tests that run later have no display either;
// the Render fixture is unaffected because it asks for a headless host. SDL_VIDEODRIVER goes too,
// since it could name a driver that needs no display.
TEST(Host, WithoutADisplayAWindowIsRefusedPlainly) {
    // Whatever display this process could reach is hidden from it.
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) ::unsetenv(var);
    ::testing::internal::CaptureStderr();
    auto host = newHost({.headless = false, .silent = true});
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Refusal is a null result with the reason on the error stream, so callers must test the
    // pointer.
    EXPECT_EQ(host, nullptr);
    EXPECT_NE(err.find("no display: "), std::string::npos) << err;
}
