/*
 * Answers the game's questions about the desktop it runs on. The constructor settles the language,
 * folders and random seed once, taking the system's values where a setting is empty or 0, and
 * later calls work from what it stored.
 */
#include "platform/sdl/device_sdl.h"

#include <SDL.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace plat {

namespace {

// An empty string stays empty instead of turning into "/", the root folder.
std::string withSlash(std::string s) {
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}

std::string defaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/aventura";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/aventura";
}

}  // namespace

std::string systemLanguage() {
    std::string lang;
    // SDL lists the locales in order of preference, in one block that a single SDL_free releases.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) lang = locales[0].language;
        SDL_free(locales);
    }
    for (auto& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The "C" and "POSIX" locales name no language, so they fall back to English.
    if (lang.size() < 2 || !std::isalpha(static_cast<unsigned char>(lang[0])) || lang == "c" ||
        lang == "posix") {
        return "en";
    }
    return lang.substr(0, 2);
}

std::string executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc link the current folder stands in.
    if (ec) return "./";
    return withSlash(exe.parent_path().string());
}

DesktopDevice::DesktopDevice(const DeviceSettings& s)
    : width_(s.width),
      height_(s.height),
      language_(s.language.empty() ? systemLanguage() : s.language),
      documents_(withSlash(s.dataFolder.empty() ? defaultDataFolder() : s.dataFolder)),
      resources_(withSlash(s.resourceFolder.empty() ? executableFolder() + "assets" : s.resourceFolder)),
      date_(s.date),
      openLinks_(s.openLinks),
      rng_(s.seed != 0 ? s.seed
                       : static_cast<std::uint32_t>(
                             std::chrono::high_resolution_clock::now().time_since_epoch().count())) {
    // Failure only warns, so the game still starts, and documentsFolder() still answers this path.
    std::error_code ec;
    std::filesystem::create_directories(documents_, ec);
    if (ec)
        std::cerr << "WARNING: cannot create the save folder " << documents_ << ": " << ec.message() << "\n";
}

void DesktopDevice::keepScreenAwake(bool on) {
    // Before video is up the request is dropped, not remembered.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool DesktopDevice::openURL(const std::string& url) {
    // Only web addresses: nothing a link could name opens a local file or program.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
    for (unsigned char c : url) {
        if (c <= ' ' || c == 0x7F) return false;  // no spaces or control characters in an address
    }
    // Noted before the attempt, so the list also holds addresses that no browser managed to open.
    opened_.push_back(url);
    if (!openLinks_) return true;
    return SDL_OpenURL(url.c_str()) == 0;
}

std::time_t DesktopDevice::now() const {
    return date_ != 0 ? date_ : std::time(nullptr);
}

}  // namespace plat
