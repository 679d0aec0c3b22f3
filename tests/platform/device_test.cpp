// Desktop device services: folders, language, links, the date and the dice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/sdl/device_sdl.h"
#include "platform/sdl/host.h"

using namespace plat;
namespace fs = std::filesystem;

TEST(Device, FoldersLanguageDateAndDice) {
    const fs::path tmp = fs::temp_directory_path() / ("aventura_device_" + std::to_string(::getpid()));
    ::setenv("XDG_DATA_HOME", (tmp / "xdg").c_str(), 1);
    // With no dataFolder given, the device makes its own aventura folder under XDG_DATA_HOME,
    // which is why the variable is set first.
    DesktopDevice d({.language = "fr", .seed = 7, .date = 1700000000, .openLinks = false});
    EXPECT_EQ(d.documentsFolder(), (tmp / "xdg" / "aventura").string() + "/");
    EXPECT_TRUE(fs::is_directory(d.documentsFolder()));
    // Found beside the executable, whatever the working directory.
    EXPECT_EQ(d.resourceFolder(), executableFolder() + "assets/");
    EXPECT_EQ(d.language(), "fr");
    EXPECT_EQ(d.now(), 1700000000);

    DesktopDevice same({.seed = 7, .openLinks = false});
    // Both devices start from seed 7 and neither has drawn yet; a draw from d before this loop
    // would put the two sequences out of step.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d.random(), same.random());
    const std::string lang = same.language();  // from the system, else English
    EXPECT_EQ(lang.size(), 2u);

    DesktopDevice given({.dataFolder = (tmp / "own").string(), .resourceFolder = "/r", .openLinks = false});
    // A given folder is used as it stands, without aventura added. Both folder getters end in a
    // slash, so file names can be appended directly.
    EXPECT_EQ(given.documentsFolder(), (tmp / "own").string() + "/");
    EXPECT_EQ(given.resourceFolder(), "/r/");
    EXPECT_FALSE(given.exitRequested());
    given.requestExit();
    EXPECT_TRUE(given.exitRequested());
    fs::remove_all(tmp);
}

TEST(Device, OnlyWebAddressesOpen) {
    // With openLinks off an accepted address is only recorded, so no browser starts and openedURLs
    // can be compared.
    DesktopDevice d({.dataFolder = fs::temp_directory_path().string(), .openLinks = false});
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/aventura", true},
        {"http://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"httpx://example.org", false},
        {"https://a.org/x y", false},
        {"", false},
    };
    // The scheme has to match as a whole, so httpx fails, and a space in the address is refused
    // too. Refused addresses leave no record.
    for (const Case& c : cases) EXPECT_EQ(d.openURL(c.url), c.opens) << c.url;
    EXPECT_EQ(d.openedURLs(),
              (std::vector<std::string>{"https://example.org/aventura", "http://example.org"}));
}

TEST(Device, HeadlessHostKeepsAVirtualClockInWholeFrames) {
    auto host = newHost({.width = 800,
                         .height = 480,
                         .headless = true,
                         .seed = 3,
                         .dataFolder = fs::temp_directory_path().string(),
                         .date = 86400});
    ASSERT_NE(host, nullptr);
    Platform& p = host->platform();
    EXPECT_EQ(p.device->screenWidth(), 800);
    EXPECT_EQ(p.device->now(), 86400);
    int frames = 0;
    p.stage.addFrameListener([&](double) { ++frames; });
    host->advance(50);  // one frame, and 16.7 ms kept
    EXPECT_EQ(frames, 1);
    EXPECT_DOUBLE_EQ(p.clock.now(), kFrameMs);
    host->advance(50);
    // The 16.7 ms kept and 50 more make 66.7, two further frames of 33.3. The next 1000 ms add 30,
    // so no remainder is lost between calls.
    EXPECT_EQ(frames, 3);
    EXPECT_DOUBLE_EQ(p.clock.now(), 3 * kFrameMs);
    host->advance(1000);
    EXPECT_EQ(frames, 33);

    std::vector<SystemEventType> seen;
    p.stage.addSystemListener([&](const SystemEvent& e) { seen.push_back(e.type); });
    // The timer runs on the virtual clock, which run() itself moves on; without this request run()
    // would not return.
    p.timers.after(100, [&] { p.device->requestExit(); });
    EXPECT_EQ(host->run(), 0);  // a headless run goes on until the game asks to exit
    EXPECT_EQ(seen, std::vector<SystemEventType>{SystemEventType::Exit});
}
