// Device services: screen size, language, documents folder, fonts, links, the date, dice
// and the request to exit.
#pragma once

#include <cstdint>
#include <ctime>
#include <random>
#include <string>

namespace plat {

class Device {
  public:
    virtual ~Device() = default;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual std::string language() const = 0;         // two-letter code, lower case
    virtual std::string documentsFolder() const = 0;  // created if missing, ending in '/'
    virtual std::string resourceFolder() const = 0;   // the built assets, ending in '/'
    virtual void keepScreenAwake(bool on) = 0;
    virtual void hideStatusBar() = 0;
    // Opens http and https addresses in the browser; anything else is refused (false).
    virtual bool openURL(const std::string& url) = 0;
    virtual std::time_t now() const = 0;
    virtual std::uint32_t random() = 0;
    virtual void requestExit() = 0;
    virtual bool exitRequested() const = 0;
};

// The system font's name, mapped by the renderer to an installed face.
inline constexpr const char* kSystemFont = "system";

}  // namespace plat
