#pragma once

#include "platform/core/StringMap.hpp"

#include <string_view>

namespace pm {

/// A table from the name of a key, button or control to the frame of its glyph in a glyph animation, counted from 1.
/// Two maps are the same only when they are the same object.
class ControlDisplayMap {
public:
    static const ControlDisplayMap MAP_KEYBOARD; ///< By key name.
    static const ControlDisplayMap MAP_TOUCH;    ///< Has only "mouse".
    static const ControlDisplayMap MAP_GAMEPAD;  ///< By gamepad control name, as are the next two.
    static const ControlDisplayMap MAP_XBOX;
    static const ControlDisplayMap MAP_PLAYSTATION;
    static const ControlDisplayMap MAP_TV_REMOTE; ///< By a feature's simple type.

    explicit ControlDisplayMap(StringMap<int> frames);
    ControlDisplayMap(const ControlDisplayMap&) = delete;
    ControlDisplayMap& operator=(const ControlDisplayMap&) = delete;

    /// 0 for a name that is not in the table.
    [[nodiscard]] int frameOf(std::string_view controlName) const;

private:
    StringMap<int> _frames;
};

} // namespace pm
