/*
 * Holds, for each kind of input, a table from control names to frames of one glyph animation,
 * which is built at program start and read through `frameOf`.
 */
#include "framework/control/display/ControlDisplayMap.hpp"

#include "platform/core/Lookup.hpp"

#include <utility>

namespace pm {
namespace {

/// The frames of the glyph animation. The letters lie between `KEY_A` and `KEY_Z` in alphabetical order.
enum Glyph : int {
    KEY_A = 1,
    KEY_Z = 26,
    // Counting goes on from `KEY_Z`, so this is 27 and `BUTTON_PLAIN_A` is 31. An entry put in
    // between moves every later frame, so the order must match the animation.
    KEY_UP,
    KEY_DOWN,
    KEY_LEFT,
    KEY_RIGHT,
    BUTTON_PLAIN_A,
    BUTTON_PLAIN_B,
    BUTTON_PLAIN_X,
    BUTTON_PLAIN_Y,
    BUTTON_XBOX_A,
    BUTTON_XBOX_B,
    BUTTON_XBOX_X,
    BUTTON_XBOX_Y,
    BUTTON_PS_CROSS,
    BUTTON_PS_CIRCLE,
    BUTTON_PS_SQUARE,
    BUTTON_PS_TRIANGLE,
    BUTTON_TOUCH,
    BUTTON_REWIND,
    BUTTON_PLAY_PAUSE,
    BUTTON_FAST_FORWARD,
    BUTTON_REMOTE_BACK,
    BUTTON_REMOTE_OK
};

StringMap<int> keyFrames() {
    StringMap<int> frames{{"up", KEY_UP}, {"down", KEY_DOWN}, {"left", KEY_LEFT}, {"right", KEY_RIGHT}};
    for (int frame = KEY_A; frame <= KEY_Z; ++frame) {
        // Frame 3 gives 'a' + 3 - 1, which is 'c'.
        frames[std::string(1, static_cast<char>('a' + frame - KEY_A))] = frame;
    }
    return frames;
}

// The parameters go down, right, left, up. All have the same type, so the compiler does not notice
// when two are swapped.
StringMap<int> actionFrames(Glyph down, Glyph right, Glyph left, Glyph up) {
    return {{"action_down", down}, {"action_right", right}, {"action_left", left}, {"action_up", up}};
}

} // namespace

const ControlDisplayMap ControlDisplayMap::MAP_KEYBOARD(keyFrames());
const ControlDisplayMap ControlDisplayMap::MAP_TOUCH(StringMap<int>{{"mouse", BUTTON_TOUCH}});
const ControlDisplayMap ControlDisplayMap::MAP_GAMEPAD(actionFrames(BUTTON_PLAIN_A, BUTTON_PLAIN_B, BUTTON_PLAIN_X,
                                                                    BUTTON_PLAIN_Y));
const ControlDisplayMap ControlDisplayMap::MAP_XBOX(actionFrames(BUTTON_XBOX_A, BUTTON_XBOX_B, BUTTON_XBOX_X,
                                                                 BUTTON_XBOX_Y));
const ControlDisplayMap ControlDisplayMap::MAP_PLAYSTATION(actionFrames(BUTTON_PS_CROSS, BUTTON_PS_CIRCLE,
                                                                        BUTTON_PS_SQUARE, BUTTON_PS_TRIANGLE));
const ControlDisplayMap ControlDisplayMap::MAP_TV_REMOTE(StringMap<int>{{"next", BUTTON_REMOTE_OK},
                                                                        {"back", BUTTON_REMOTE_BACK}});

ControlDisplayMap::ControlDisplayMap(StringMap<int> frames) : _frames(std::move(frames)) {}

int ControlDisplayMap::frameOf(std::string_view controlName) const {
    // An unknown name gives 0, which cannot be mistaken for a glyph, as the frames start at 1.
    return valueOr(_frames, controlName, 0);
}

} // namespace pm
