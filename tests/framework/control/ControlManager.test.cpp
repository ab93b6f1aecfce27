/*
 * Checks how ControlManager decides which input is in use and which glyph map goes with it. Input
 * arrives as taps, key events and virtual gamepad presses through a TestHost, or as direct onUse
 * calls. The outcome is read back from static members, from a listener that counts map switches
 * and from the features of a TestController. Because the managers keep static state, the tests
 * that register controllers call init on their own stage first.
 */
#include "framework/control/ControlManager.hpp"

#include "framework/control/GameInputControlManager.hpp"
#include "framework/control/KeyboardControlManager.hpp"
#include "framework/control/MouseControlManager.hpp"
#include "platform/host/System.hpp"
#include "support/TestController.hpp"
#include "support/TestHost.hpp"
#include "support/VirtualGamepad.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using Gamepads = GameInputControlManager;
using Keyboard = KeyboardControlManager;
using Map = ControlDisplayMap;
using test::TestController;
using test::VirtualGamepad;

TEST(MouseControlManager, TheCursorFollowsTheInputInUse) {
    test::TestHost host;
    ControlManager::init(host.stage(), true, true, false);
    System::hideCursor();
    const auto isActiveAndShown = [] {
        return std::pair(MouseControlManager::mouseActive(), System::isCursorVisible());
    };

    host.tap({1, 1});
    EXPECT_EQ(isActiveAndShown(), std::pair(false, false));
    MouseControlManager::mouseEnabled = true;
    host.tap({1, 1});
    EXPECT_EQ(isActiveAndShown(), std::pair(true, true));

    // The cursor outlasts the mouse by one call: the first onUseKeyboard ends mouseActive, the
    // second hides the cursor. For a gamepad one call is enough to end both, as checked below.
    ControlManager::onUseKeyboard();
    EXPECT_EQ(isActiveAndShown(), std::pair(false, true));
    ControlManager::onUseKeyboard();
    EXPECT_EQ(isActiveAndShown(), std::pair(false, false));

    host.tap({1, 1});
    ControlManager::onUseGameInput();
    EXPECT_EQ(isActiveAndShown(), std::pair(false, false));

    host.tap({1, 1});
    MouseControlManager::mouseEnabled = false;
    ControlManager::update();
    EXPECT_EQ(isActiveAndShown(), std::pair(false, false));
}

// Only update is given expectations. To gmock a call to one of the other methods is merely
// uninteresting: it prints a warning and does not fail the test.
struct MockControlDisplay : IControlDisplay {
    MOCK_METHOD(void, update, (bool), (override));
    MOCK_METHOD(void, add, (const std::any&, std::string_view, ControllerFeature&), (override));
    MOCK_METHOD(void, change, (const std::any&, std::string_view, ControllerFeature&), (override));
    MOCK_METHOD(void, remove, (const std::any&, std::string_view, ControllerFeature&), (override));
    MOCK_METHOD(void, clear, (), (override));
};

TEST(ControlManager, AnUpdateRefreshesTheGlyphDisplaysThatAreSetTheAnimatedOneFirst) {
    const auto animated = std::make_shared<MockControlDisplay>();
    const auto plain = std::make_shared<MockControlDisplay>();
    // While this object lives, expectations must be met in the order they are written, even across
    // two mocks. Without it a plain display updated first would pass as well.
    const testing::InSequence inOrder;
    EXPECT_CALL(*animated, update(true));
    EXPECT_CALL(*plain, update(true));
    EXPECT_CALL(*plain, update(false));

    ControlManager::flAnControlDisplay = animated;
    ControlManager::cpuControlDisplay = plain;
    ControlManager::update(true);
    // From here the animated mock must stay untouched: an update(false) on it would match none of
    // its expectations and fail the test.
    ControlManager::flAnControlDisplay.reset();
    ControlManager::update();
    // The slot is static and outlasts the test, so it is emptied to keep later updates away from
    // this mock.
    ControlManager::cpuControlDisplay.reset();
}

TEST(ControlManager, GamepadSupportStaysOffUnlessAskedFor) {
    test::TestHost host;
    ControlManager::init(host.stage(), true, true, false);
    const auto pad = std::make_shared<TestController>();
    Gamepads::registerController(pad);
    Gamepads::addControl(pad->jump, "action_down");

    EXPECT_FALSE(Gamepads::areDevicesFound());
    EXPECT_EQ(Gamepads::getControl(pad->jump), std::nullopt);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0U);
}

TEST(ControlManager, WithoutMapsNoInputIsDroppedAndEachIsOnlyTimed) {
    test::TestHost host;
    ControlManager::init(host.stage(), true, true, false);
    MouseControlManager::mouseEnabled = true;
    int switches = 0;
    const Connection listener = ControlManager::onSwitchControlDisplayMap.add([&] { ++switches; });

    host.advance(250);
    host.tap({1, 1});
    EXPECT_EQ(ControlManager::timeSinceLastInput(), 0);
    host.advance(100);
    // All three calls run, because || goes on after a false result. The time would read 100
    // afterwards if none of them had counted as input.
    EXPECT_FALSE(ControlManager::onUseMouse() || ControlManager::onUseKeyboard() || ControlManager::onUseGameInput());
    EXPECT_EQ(ControlManager::timeSinceLastInput(), 0);
    EXPECT_EQ(ControlManager::controlDisplayMap, nullptr);
    EXPECT_EQ(switches, 0);
}

/// Every input is on, and "jump" is bound to the key W and to the lowest button of the first gamepad.
class ControlManagerTest : public testing::Test {
protected:
    ControlManagerTest() {
        // The members declared below are already built when this body runs. The third flag must be
        // true, since addControl keeps no binding while gamepad support is off.
        ControlManager::init(host.stage(), true, true, true);
        ControlManager::controlDisplayMapMouse = &Map::MAP_TOUCH;
        ControlManager::controlDisplayMapKeyboard = &Map::MAP_KEYBOARD;
        ControlManager::controlDisplayMapGameInput = &Map::MAP_GAMEPAD;
        Keyboard::registerController(pad);
        Keyboard::addKey(pad->jump, "w");
        Gamepads::registerController(pad);
        Gamepads::addControl(pad->jump, "action_down");
    }

    /// Lets go first, if need be.
    void press(VirtualGamepad& gamepad) {
        // Each state gets its own frames, so a button still held from an earlier press is seen to
        // go up before it goes down again. It stays down on return, which lets a test read the
        // feature afterwards.
        for (const bool isDown : {false, true}) {
            gamepad.setButton(SDL_CONTROLLER_BUTTON_A, isDown);
            host.runFrames();
        }
    }

    [[nodiscard]] int jumpFrame() const { return ControlManager::getFeatureFrame(pad->jump); }

    test::TestHost host;
    std::shared_ptr<TestController> pad = std::make_shared<TestController>();
    int switches = 0;
    // Declared after the counter it increments, so it is destroyed before it.
    Connection listener = ControlManager::onSwitchControlDisplayMap.add([this] { ++switches; });
};

TEST_F(ControlManagerTest, AKeyAndAGamepadEachSwitchTheMapAndThenDriveTheFeature) {
    VirtualGamepad gamepad(VirtualGamepad::PS4);
    EXPECT_EQ(jumpFrame(), 0);

    host.keyDown('W');
    host.runFrames();
    EXPECT_EQ(jumpFrame(), 23);
    EXPECT_FALSE(pad->jump.on());
    // The first key down was spent on switching the map. This one finds the keyboard map already
    // current and therefore reaches the feature.
    host.keyDown('W');
    host.runFrames();
    EXPECT_TRUE(pad->jump.on());
    // The key has to go up here, or the jump it turned on would spoil the check that the gamepad's
    // first press is swallowed too.
    host.keyUp('W');

    press(gamepad);
    EXPECT_EQ(jumpFrame(), 39);
    EXPECT_FALSE(pad->jump.on());
    press(gamepad);
    EXPECT_TRUE(pad->jump.on());
    EXPECT_EQ(switches, 2);
}

TEST_F(ControlManagerTest, TheGamepadsModelChoosesItsGlyphs) {
    // With this off, the press that switches the map also drives the feature, so one press per
    // model is enough.
    ControlManager::eatControlSwitch = false;
    const std::pair<test::UsbID, int> models[] = {{VirtualGamepad::XBOX360, 35}, {VirtualGamepad::PS3, 39}, {{}, 31}};
    for (const auto& [model, frame] : models) {
        VirtualGamepad gamepad(model);
        press(gamepad);
        EXPECT_EQ(jumpFrame(), frame);
        EXPECT_TRUE(pad->jump.on()) << frame;
    }
}

TEST_F(ControlManagerTest, EachMapHasItsOwnNameForAFeature) {
    Keyboard::addKey(pad->fire, "5");
    Keyboard::addKey(pad->steer, "right");
    Gamepads::addControl(pad->steer, "action_up");
    pad->steer.simpleType = "next";
    // Holds a glyph for "w", the key of jump, and still yields 0 for it: a matching entry does not
    // help when the map is not one the manager knows.
    const Map foreign(StringMap<int>{{"w", 7}, {"mouse", 7}});

    const std::pair<const Map*, std::array<int, 3>> cases[] = {
        {&Map::MAP_KEYBOARD, {23, 0, 30}},
        {&Map::MAP_TOUCH, {43, 43, 43}},
        {&Map::MAP_GAMEPAD, {31, 0, 34}},
        {&Map::MAP_XBOX, {35, 0, 38}},
        {&Map::MAP_PLAYSTATION, {39, 0, 42}},
        {&Map::MAP_TV_REMOTE, {0, 0, 48}},
        {&foreign, {0, 0, 0}},
    };
    for (const auto& [map, frames] : cases) {
        // Passing a map makes it current whatever input it belongs to, so one call serves all the
        // cases. The frames are those of jump, fire and steer; fire has no gamepad control and
        // therefore gives 0 on the gamepad maps.
        ControlManager::onUseGameInput(map);
        EXPECT_EQ((std::array{jumpFrame(), ControlManager::getFeatureFrame(pad->fire),
                              ControlManager::getFeatureFrame(pad->steer)}),
                  frames);
    }
}

TEST_F(ControlManagerTest, AForcedMapWinsAndABannedOneNeverBecomesCurrent) {
    ControlManager::controlDisplayMapForced = &Map::MAP_TV_REMOTE;
    ControlManager::isKeyboardSimpleControls = true;
    EXPECT_TRUE(ControlManager::onUseMouse());
    // The result tells whether the map changed. The forced map is already current after the mouse
    // call, so the keyboard call returns false.
    EXPECT_FALSE(ControlManager::onUseKeyboard());
    EXPECT_EQ(ControlManager::controlDisplayMap, &Map::MAP_TV_REMOTE);
    EXPECT_TRUE(ControlManager::isSimpleControls);

    // The forced map is still set but now banned, and the ban outranks it: the gamepad gets its
    // own map. The mouse's map is banned too, so its call leaves that one in place.
    ControlManager::controlDisplayMapsBanned = {&Map::MAP_TV_REMOTE, &Map::MAP_TOUCH};
    EXPECT_TRUE(ControlManager::onUseGameInput());
    EXPECT_FALSE(ControlManager::onUseMouse());
    EXPECT_EQ(ControlManager::controlDisplayMap, &Map::MAP_GAMEPAD);
    EXPECT_FALSE(ControlManager::isSimpleControls);
}

TEST_F(ControlManagerTest, TheLockHoldsOnlyWhileAGamepadIsConnected) {
    ControlManager::lockToGamePad = true;
    EXPECT_TRUE(ControlManager::onUseMouse());

    VirtualGamepad gamepad;
    host.advance(100);
    EXPECT_FALSE(ControlManager::onUseKeyboard() || ControlManager::onUseMouse());
    // Refused input does not restart the clock, so the 100 ms since the mouse call above are still
    // counted.
    EXPECT_EQ(ControlManager::timeSinceLastInput(), 100);
    EXPECT_TRUE(ControlManager::onUseGameInput());
    EXPECT_EQ(ControlManager::timeSinceLastInput(), 0);
}

TEST_F(ControlManagerTest, RefusedAndUnboundValuesChangeNothing) {
    VirtualGamepad gamepad;
    // Returning false refuses a value. Only "jump" in slot 0 fails both halves of the condition;
    // "jump" in slot 1 would pass.
    Gamepads::sanityCheck = [](const std::string& action, double, int slot) { return action != "jump" || slot != 0; };
    press(gamepad);

    Gamepads::sanityCheck = nullptr;
    // Registering the controller again drops its bindings, so the next press finds nothing to
    // drive, and does not switch the map either.
    Gamepads::registerController(pad);
    press(gamepad);
    Gamepads::clearControllers();
    press(gamepad);

    EXPECT_EQ(switches, 0);
    EXPECT_FALSE(pad->jump.on());
}

TEST_F(ControlManagerTest, SlotsClaimGamepadsAsTheyComeAndGo) {
    const auto claimOf = [](const auto& controller) {
        return Gamepads::getDevice(*controller).value_or(GameInputDevice{-1, 0, {}}).id;
    };
    const auto other = std::make_shared<TestController>();
    Gamepads::registerController(other, 2);
    // Kept in an optional so that the gamepad can be disconnected halfway through the test.
    std::optional<VirtualGamepad> first(std::in_place);
    const VirtualGamepad second;
    host.runFrames();
    EXPECT_EQ(claimOf(pad), first->id());
    EXPECT_EQ(claimOf(other), second.id());

    first.reset();
    host.runFrames();
    // The remaining gamepad is not handed over, because the controller in slot 2 still claims it.
    EXPECT_EQ(claimOf(pad), -1);

    const auto successor = std::make_shared<TestController>();
    Gamepads::registerController(successor, 2);
    // No frame has run since the registration: a controller that takes over a slot gets that
    // slot's gamepad at once.
    EXPECT_EQ(claimOf(successor), second.id());
    Gamepads::unregisterController(*successor);
    Gamepads::registerController(pad);
    EXPECT_EQ(claimOf(pad), second.id());
}

TEST_F(ControlManagerTest, AnUnregisteredControllerStillGetsItsSlotsValues) {
    ControlManager::eatControlSwitch = false;
    VirtualGamepad gamepad;
    // Ends the lookup of the feature's control but not the slot's hold on the feature, so a press
    // still sets its value.
    Gamepads::unregisterController(*pad);
    press(gamepad);

    EXPECT_TRUE(pad->jump.on());
    EXPECT_EQ(Gamepads::getControl(pad->jump), std::nullopt);
}

} // namespace
} // namespace pm
