#pragma once

#include "platform/bitmap/Bitmap.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pm {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const PixelSize&, const PixelSize&) = default;
};

/// The seam to the window and to the operating system around it. `Stage` and `System` describe the operations.
class Window {
public:
    virtual ~Window() = default;

    [[nodiscard]] virtual PixelSize size() const = 0;
    virtual void setFullScreen(bool isFullScreen) = 0;

    virtual void setCursorVisible(bool isVisible) = 0;
    virtual void setCursor(std::string_view name) = 0;
    virtual void registerCursor(std::string name, const Bitmap& picture, Point hotspot) = 0;
    virtual void setKeepAwake(bool keepAwake) = 0;

    [[nodiscard]] virtual double screenDpi() const = 0;
    [[nodiscard]] virtual std::vector<std::string> preferredLanguages() const = 0;
    [[nodiscard]] virtual std::string platformName() const = 0;

    /// A failure may come to light only on a later event.
    virtual void openURL(const std::string& url, const std::function<void()>& onFailure) = 0;
};

} // namespace pm
