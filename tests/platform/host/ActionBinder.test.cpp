/*
 * Drives ActionBinder with virtual gamepads and checks which changes of action it reports. Buttons
 * and axes are set on a gamepad, a frame of the host passes, and the fixture's listener writes
 * what the binder announces into a log that the tests compare. Bindings are made before the
 * controls they concern are moved.
 */
#include "platform/host/ActionBinder.hpp"

#include "platform/core/NumberText.hpp"
#include "support/TestHost.hpp"
#include "support/VirtualGamepad.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using test::VirtualGamepad;
using testing::ElementsAre;

// Members are destroyed from the last to the first, so the listener goes before the log it writes
// to, and the binder before the input it refers to.
class ActionBinderTest : public testing::Test {
protected:
    /// What the next frame reports.
    std::vector<std::string> changes() {
        host.runFrames();
        // Taking the log also empties it, so the next call reports nothing twice.
        return std::exchange(log, {});
    }

    test::TestHost host;
    std::unique_ptr<GameInput> input = GameInput::start(host.stage());
    ActionBinder binder{*input};
    std::vector<std::string> log;
    Connection listener = binder.actionValueChanged.add([this](const std::string& action, double value, int index) {
        // An entry is the action, the index and the value: "jump0=1" is action "jump" at index 0
        // with value 1.
        log.push_back(action + std::to_string(index) + "=" + numberText(value));
    });
};

TEST_F(ActionBinderTest, ControlsHaveTheirNamesAndRanges) {
    VirtualGamepad gamepad;
    for (const char* name :
         {"action_down", "action_right", "action_left", "action_up", "dpad_right", "stick_left_y", "rt"}) {
        binder.addGamepadActionBinding(name, name, 0);
    }
    EXPECT_THAT(changes(), ElementsAre());

    const std::pair<SDL_GameControllerButton, const char*> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, "action_down0=1"},         {SDL_CONTROLLER_BUTTON_B, "action_right0=1"},
        {SDL_CONTROLLER_BUTTON_X, "action_left0=1"},         {SDL_CONTROLLER_BUTTON_Y, "action_up0=1"},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "dpad_right0=1"},
    };
    for (const auto& [button, change] : buttons) {
        // The buttons stay down through the loop, so a single entry per frame also shows that a
        // held button is not reported again.
        gamepad.setButton(button, true);
        EXPECT_THAT(changes(), ElementsAre(change));
    }
    // The paddle has no binding here and adds no entry. The two axes go to their ends, which read
    // as -1 for the stick and 1 for the trigger.
    gamepad.setButton(SDL_CONTROLLER_BUTTON_PADDLE1, true);
    gamepad.setAxis(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    gamepad.setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_THAT(changes(), ElementsAre("stick_left_y0=-1", "rt0=1"));
}

TEST_F(ActionBinderTest, AnActionLastsUntilItsLastControlIsLetGo) {
    VirtualGamepad gamepad;
    binder.addGamepadActionBinding("jump", "action_down", 0);
    binder.addGamepadActionBinding("jump", "lb", 0);
    host.runFrames();

    gamepad.setButton(SDL_CONTROLLER_BUTTON_A, true);
    gamepad.setButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    // Two controls pressed in the same frame make one report, and letting go of the first makes
    // none while the other is held.
    EXPECT_THAT(changes(), ElementsAre("jump0=1"));
    gamepad.setButton(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_THAT(changes(), ElementsAre());
    gamepad.setButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
    EXPECT_THAT(changes(), ElementsAre("jump0=0"));
}

TEST_F(ActionBinderTest, AnUnpluggedGamepadLetsGoAndLeavesItsIndexToTheNext) {
    // Held in an optional so that the gamepad can be destroyed, and so unplugged, in the middle of
    // the test.
    std::optional<VirtualGamepad> first(VirtualGamepad::PS3);
    VirtualGamepad second(VirtualGamepad::XBOX360);
    binder.addGamepadActionBinding("jump", "action_down", 0);
    binder.addGamepadActionBinding("jump", "action_down", 1);
    host.runFrames();
    first->setButton(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_THAT(changes(), ElementsAre("jump0=1"));
    EXPECT_EQ(binder.deviceType(0), "Linux/ps3");

    first.reset();
    second.setButton(SDL_CONTROLLER_BUTTON_A, true);
    // The index in a report and the one given to deviceType differ here: the second gamepad still
    // reports as 1, while deviceType(0) already names it. The release of the held "jump" comes
    // without any button being let go.
    EXPECT_THAT(changes(), ElementsAre("jump0=0", "jump1=1"));
    EXPECT_EQ(binder.deviceType(0), "Linux/xbox360");
    EXPECT_EQ(binder.deviceType(1), "");

    VirtualGamepad third;
    host.runFrames();
    third.setButton(SDL_CONTROLLER_BUTTON_A, true);
    // The third gamepad takes over report index 0 from the first, yet comes second for deviceType,
    // after the one that stayed.
    EXPECT_THAT(changes(), ElementsAre("jump0=1"));
    EXPECT_EQ(binder.deviceType(1), "Linux/genericGamepad");
}

} // namespace
} // namespace pm
