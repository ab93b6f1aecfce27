#pragma once

#include "platform/core/Handle.hpp"
#include "platform/core/StringMap.hpp"
#include "platform/host/Window.hpp"
#include "platform/host/posix/LinkOpener.hpp"

#include <SDL.h>

namespace pm {

/// A resizable window with as many pixels as the display has for it.
class SdlWindow final : public Window {
public:
    /// The size is in the desktop's units. Throws `std::runtime_error` when there is no display.
    SdlWindow(const char* title, int width, int height);

    [[nodiscard]] SDL_Window& handle() const { return *_window; }

    /// From the desktop's units, in which the mouse is reported.
    [[nodiscard]] Point toPixels(Point position) const;

    [[nodiscard]] PixelSize size() const override;
    void setFullScreen(bool isFullScreen) override;
    void setCursorVisible(bool isVisible) override;
    void setCursor(std::string_view name) override;
    void registerCursor(std::string name, const Bitmap& picture, Point hotspot) override;
    void setKeepAwake(bool keepAwake) override;
    [[nodiscard]] double screenDpi() const override;
    [[nodiscard]] std::vector<std::string> preferredLanguages() const override;
    [[nodiscard]] std::string platformName() const override;
    void openURL(const std::string& url, const std::function<void()>& onFailure) override;

private:
    /// Keeps SDL's video subsystem running.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    StringMap<Handle<SDL_Cursor, SDL_FreeCursor>> _cursors;
    LinkOpener _links;
};

} // namespace pm
