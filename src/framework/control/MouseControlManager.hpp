#pragma once

#include "platform/core/Connection.hpp"

#include <array>

namespace pm {

class Stage;

/// Notes whether the pointer is the input in use, and shows or hides the system's cursor to match.
class MouseControlManager {
public:
    /// The pointer is followed only while this is set.
    static inline bool mouseEnabled = false;

    static void init(Stage& stage);

    [[nodiscard]] static bool mouseActive() { return _mouseActive; }

    /// Each answers whether the pointer was in use until now. A gamepad hides the cursor at once, keys only at their
    /// second use.
    static bool onUseKeyboard();
    static bool onUseGameInput();

    static void update();

private:
    static void onPointer();

    static inline bool _mouseActive = false;
    static inline std::array<Connection, 3> _listeners;
};

} // namespace pm
