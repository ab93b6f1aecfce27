#include "platform/host/sdl/SdlWindow.hpp"

#include "platform/host/System.hpp"

#include <stdexcept>
#include <string_view>

namespace pm {
namespace {

constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 180;
constexpr double USUAL_DPI = 96;
constexpr int BITS_PER_PIXEL = 32;

/// The video drivers that show something. Left to itself, SDL would settle for one that does not.
std::string visibleDrivers() {
    std::string names;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string name = SDL_GetVideoDriver(index);
        const bool isInvisible = name == "offscreen" || name == "dummy" || name == "evdev";

        // Wayland's library prints a complaint of its own when it has nowhere to look for a compositor.
        const bool isHopeless = name == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY");
        if (!isInvisible && !isHopeless) {
            names += names.empty() ? name : "," + name;
        }
    }
    return names;
}

void startVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const std::string reason = SDL_GetError();
        throw std::runtime_error(
            "No display could be opened: the game needs a desktop session or DISPLAY (SDL: " + reason + ")");
    }
}

/// Whether the renderer that SDL_RENDER_DRIVER asks for, if any, draws with OpenGL or OpenGL ES.
bool mayDrawWithOpenGl() {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return !asked || !*asked || SDL_strncasecmp(asked, "opengl", std::string_view("opengl").size()) == 0;
}

/// On an X server without GLX, as on many a remote desktop, virtual machine or container, SDL can make no window for
/// OpenGL, and its renderer falls back to software, which draws on one thread: too slow for large windows. The
/// system's OpenGL may still be there through EGL, which SDL takes on X11 only when asked before its video starts.
/// So there the video starts again asking for EGL, and if SDL can make no window for OpenGL through EGL either, it
/// starts once more as it was. Wherever SDL can make a window for OpenGL, nothing changes; nor where a renderer that
/// does not draw with OpenGL is asked for, where the user has chosen between EGL and GLX, or on other video drivers.
template <typename Open>
SDL_Window* openThroughEglWithoutGlx(const Open& open) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool isX11 = driver && std::string_view(driver) == "x11";
    if (!isX11 || SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL) || !mayDrawWithOpenGl()) {
        return nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    startVideo();
    if (SDL_Window* window = open(SDL_WINDOW_OPENGL)) {
        return window;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
    startVideo();
    return nullptr;
}

SDL_Window* openWindow(const char* title, int width, int height) {
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
    };
    // The renderer would close a window that is not made for OpenGL, and open another.
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    if (!window) {
        window = openThroughEglWithoutGlx(open);
    }
    return window ? window : open(0);
}

} // namespace

SdlWindow::Video::Video() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

    // SDL's software renderer draws into the window's own buffer. Left to itself, SDL would also copy every frame of
    // it into a texture of an OpenGL renderer of its own and draw that: two more buffers the size of the window, and
    // a copy and a draw of the whole window every frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool isChosen = asked && *asked;
    if (!isChosen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, visibleDrivers().c_str(), SDL_HINT_OVERRIDE);
    }
    startVideo();
}

SdlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::SdlWindow(const char* title, int width, int height) : _window(openWindow(title, width, height)) {
    if (!_window) {
        throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(_window.get(), MIN_WIDTH, MIN_HEIGHT);
    _cursors[std::string(System::CURSOR_BUTTON)].reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));

    // Nothing is typed here: text input would only raise a phone's keyboard and let an input method take keys.
    SDL_StopTextInput();
}

Point SdlWindow::toPixels(Point position) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    const PixelSize pixels = size();
    return {position.x * pixels.width / width, position.y * pixels.height / height};
}

PixelSize SdlWindow::size() const {
    PixelSize size;
    SDL_GetWindowSizeInPixels(_window.get(), &size.width, &size.height);
    return size;
}

void SdlWindow::setFullScreen(bool isFullScreen) {
    SDL_SetWindowFullscreen(_window.get(), isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::setCursorVisible(bool isVisible) {
    SDL_ShowCursor(isVisible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlWindow::setCursor(std::string_view name) {
    const auto cursor = _cursors.find(name);
    SDL_SetCursor(cursor != _cursors.end() ? cursor->second.get() : SDL_GetDefaultCursor());
}

void SdlWindow::registerCursor(std::string name, const Bitmap& picture, Point hotspot) {
    Bitmap copy = picture;
    const Handle<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(copy.pixels().data(), copy.width(), copy.height(), BITS_PER_PIXEL,
                                           static_cast<int>(copy.row(0).size_bytes()), SDL_PIXELFORMAT_ARGB8888));
    _cursors[std::move(name)].reset(
        SDL_CreateColorCursor(surface.get(), static_cast<int>(hotspot.x), static_cast<int>(hotspot.y)));
}

void SdlWindow::setKeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

double SdlWindow::screenDpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), nullptr, &dpi, nullptr);
    return dpi > 0 ? dpi : USUAL_DPI;
}

std::vector<std::string> SdlWindow::preferredLanguages() const {
    std::vector<std::string> tags;
    const Handle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        const std::string language = locale->language;
        tags.push_back(locale->country ? language + "-" + locale->country : language);
    }
    return tags;
}

std::string SdlWindow::platformName() const {
    return SDL_GetPlatform();
}

void SdlWindow::openURL(const std::string& url, const std::function<void()>& onFailure) {
    _links.open(url, onFailure);
}

} // namespace pm
