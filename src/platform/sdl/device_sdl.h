// Device services of a desktop: the screen the game was given, the language, the save and
// resource folders, links, the date and the dice.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/device.h"

namespace plat {

struct DeviceSettings {
    int width = 1280, height = 720;
    std::string language;        // empty: the system's preferred language
    std::string dataFolder;      // empty: $XDG_DATA_HOME/aventura or ~/.local/share/aventura
    std::string resourceFolder;  // empty: the "assets" folder beside the executable
    std::uint32_t seed = 0;      // 0: from the clock
    std::time_t date = 0;        // 0: the real date
    bool openLinks = true;       // false: links are accepted and noted but no browser opens
};

class DesktopDevice : public Device {
  public:
    explicit DesktopDevice(const DeviceSettings& s);
    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    std::string language() const override { return language_; }
    std::string documentsFolder() const override { return documents_; }
    std::string resourceFolder() const override { return resources_; }
    void keepScreenAwake(bool on) override;
    void hideStatusBar() override {}  // a desktop window has none
    bool openURL(const std::string& url) override;
    std::time_t now() const override;
    std::uint32_t random() override { return rng_(); }
    void requestExit() override { exit_ = true; }
    bool exitRequested() const override { return exit_; }
    // Every address accepted so far, in order.
    const std::vector<std::string>& openedURLs() const { return opened_; }

  private:
    int width_, height_;
    std::string language_, documents_, resources_;
    std::time_t date_;
    bool openLinks_;
    std::mt19937 rng_;
    bool exit_ = false;
    std::vector<std::string> opened_;
};

// The system's preferred language as a two-letter code, or "en" when it gives none.
std::string systemLanguage();
// The folder holding the running executable, ending in '/'.
std::string executableFolder();

}  // namespace plat
