/*
 * Checks how queued mouse, finger, key and focus input is spread over frames and turned into stage
 * events. The fixture listens to the stage and writes what arrives as words into one log; a test
 * queues its input first and then calls frame() for one frame's events at a time.
 */
#include "platform/host/InputRouter.hpp"

#include "platform/host/Keys.hpp"
#include "platform/host/System.hpp"
#include "support/TestHost.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

class InputRouterTest : public testing::Test {
protected:
    InputRouterTest() {
        Stage& stage = host.stage();
        const auto pointer = [this](const char* name) {
            return [this, name](const PointerEvent& event) { note(name + at(event.position)); };
        };
        connections.push_back(stage.pointerDown.add(pointer("down")));
        connections.push_back(stage.pointerMove.add(pointer("move")));
        connections.push_back(stage.pointerUp.add(pointer("up")));
        connections.push_back(stage.touch.add([this](const TouchEvent& event) {
            // The phase picks the letter by its number, so this relies on beginning, moving and
            // ending being numbered 0, 1 and 2.
            note("BME"[static_cast<int>(event.phase)] + std::to_string(event.id) + at(event.position));
        }));
        connections.push_back(stage.keyDown.add([this](const KeyEvent&) { note("keyDown"); }));
        connections.push_back(stage.keyUp.add([this](const KeyEvent&) { note("keyUp"); }));
        connections.push_back(stage.deactivated.add([this] { note("away"); }));
        connections.push_back(stage.activated.add([this] { note("back"); }));
    }

    // Cuts x down to a whole number and leaves out y, which the tests keep at 0.
    static std::string at(Point position) { return "@" + std::to_string(static_cast<int>(position.x)); }
    void note(const std::string& event) { log += log.empty() ? event : " " + event; }

    /// The events of the next frame. Touches are B, M or E with their id; what follows "@" is an x.
    std::string frame() {
        host.runFrames();
        return std::exchange(log, {});
    }

    test::TestHost host;
    std::vector<Connection> connections;
    std::string log;
};

TEST_F(InputRouterTest, EveryPressAndReleaseLastsAFrameAndTheOrderIsKept) {
    host.move({1, 0});
    host.press({2, 0});
    host.move({3, 0});
    host.release({4, 0});
    host.move({5, 0});
    host.keyDown(Keys::P);
    host.keyDown(Keys::P);
    host.keyUp(Keys::P);

    // The release at 4 waits for the next frame because the press came in this one, and all input
    // behind it waits too. Moves are touches as well while the button is down, so 1 and 5 have
    // none.
    EXPECT_EQ(frame(), "move@1 down@2 B0@2 move@3 M0@3");
    EXPECT_EQ(frame(), "up@4 E0@4");
    // The move to 5 is still waiting, so the pointer must not be there yet.
    EXPECT_EQ(host.stage().pointerPosition().x, 4);
    EXPECT_EQ(frame(), "move@5 keyDown keyDown");
    EXPECT_EQ(frame(), "keyUp");
}

TEST_F(InputRouterTest, LosingTheFocusEndsADragOnce) {
    host.press({1, 0});
    host.move({2, 0});
    host.setFocus(false);
    host.setFocus(false);
    host.release({3, 0});
    host.setFocus(true);

    EXPECT_EQ(frame(), "down@1 B0@1 move@2 M0@2");
    // Losing the focus lets go at the last known place, 2. The second loss and the real release at
    // 3 add nothing.
    EXPECT_EQ(frame(), "up@2 E0@2 away back");
}

TEST_F(InputRouterTest, FurtherFingersAreTouchesOnlyInTouchPointModeAndNeverThePointer) {
    const auto pinch = [this] {
        // Finger 7 is down first and acts as the pointer. Its release falls into the second frame,
        // which is why two frames are joined.
        host.press({1, 0}, 7);
        host.press({2, 0}, 8);
        host.move({3, 0}, 8);
        host.release({4, 0}, 7);
        host.release({5, 0}, 8);
        const std::string first = frame();
        return first + " | " + frame();
    };
    EXPECT_EQ(pinch(), "down@1 B7@1 | up@4 E7@4");
    System::setMultitouchMode(MultitouchMode::TOUCH_POINT);
    // Finger 8 now has touches of its own, but still no "down", "move" or "up".
    EXPECT_EQ(pinch(), "down@1 B7@1 B8@2 M8@3 | up@4 E7@4 E8@5");
}

TEST_F(InputRouterTest, AListenerOfHigherPriorityCanKeepAnEventFromTheOthers) {
    // Added after the fixture's listener, it runs first thanks to its priority of 1. It stops the
    // touch, while the pointer event of the same press still arrives.
    const Connection stopper = host.stage().touch.add([](TouchEvent& event) { event.stop(); }, 1);
    host.press({1, 0});
    EXPECT_EQ(frame(), "down@1");
}

} // namespace
} // namespace pm
