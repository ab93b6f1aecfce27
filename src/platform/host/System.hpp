#pragma once

#include "platform/bitmap/Bitmap.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace pm {

enum class IdleMode { NORMAL, KEEP_AWAKE };

/// With `NONE` only the first finger is reported; with `TOUCH_POINT` every finger is, and none as a gesture.
enum class MultitouchMode { NONE, TOUCH_POINT };

/// What the operating system offers beside the stage. It needs a living `Host`.
class System {
public:
    static constexpr std::string_view CURSOR_AUTO = "auto";
    static constexpr std::string_view CURSOR_BUTTON = "button";

    static void showCursor();
    static void hideCursor();
    [[nodiscard]] static bool isCursorVisible();

    /// One of the two names above, or a registered one.
    [[nodiscard]] static std::string_view cursor();
    static void setCursor(std::string_view name);
    static void registerCursor(std::string name, const Bitmap& picture, Point hotspot);

    static void setIdleMode(IdleMode mode);

    [[nodiscard]] static MultitouchMode multitouchMode();
    static void setMultitouchMode(MultitouchMode mode);

    [[nodiscard]] static double screenDpi();

    /// Tags such as "pt-BR", most preferred first.
    [[nodiscard]] static std::vector<std::string> preferredLanguages();

    [[nodiscard]] static std::string applicationVersion();

    /// The operating system's name, such as "Linux".
    [[nodiscard]] static std::string platformName();

    /// Hands a link to the system. One that cannot be opened prints a diagnostic line.
    static void openURL(const std::string& url);

    /// Ends the frame loop as soon as the current event has been handled.
    static void exit();
};

} // namespace pm
