/*
 * Sends keys, pointers and touches to a host while views lie over its stage, and records both what
 * the game hears and what the views answer. Views given while one is open wait in line, and each
 * reports one choice: the index of a button, or none when it was dismissed. The tests centre on
 * the borders of a view's life, where a press may begin on one side and end on the other.
 */
#include "platform/extensions/views/Overlay.hpp"

#include "platform/host/Keys.hpp"
#include "platform/host/System.hpp"
#include "support/AllocationCounter.hpp"
#include "support/OpenView.hpp"

#include <gmock/gmock.h>

namespace pm::extensions {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point SOMEWHERE{30, 40};
constexpr Point ELSEWHERE{50, 600};

struct OverlayTest : testing::Test {
    OverlayTest() {
        // In this mode a tap reaches the game both as pointer and as touch events, so both ways
        // are watched.
        System::setMultitouchMode(MultitouchMode::TOUCH_POINT);
        Stage& stage = host.stage();
        listen(stage.pointerDown, "down");
        listen(stage.pointerMove, "move");
        listen(stage.pointerUp, "up");
        listen(stage.touch, "touch");
        listen(stage.keyDown, "key down");
        listen(stage.keyUp, "key up");
    }

    template <typename Event>
    void listen(EventSignal<Event>& signal, const char* name) {
        // The name is kept as a bare pointer, so it must outlive the connection, as the literals
        // passed here do.
        connections.push_back(signal.add([this, name](const Event&) { heardByGame.emplace_back(name); }));
    }

    void show(const std::string& title, bool hasButtons = false) {
        // The card is built on demand for the window's orientation, so all captures are copies
        // that outlive show().
        const auto view = [=](Orientation orientation) {
            Card card(title, 600, orientation == Orientation::LANDSCAPE ? 300 : 900);
            if (hasButtons) {
                card.addButton("Yes", {0, 0, 200, 80}, Card::Emphasis::MAIN);
                card.addButton("No", {300, 0, 200, 80}, Card::Emphasis::PLAIN);
            } else {
                // Without buttons a tap anywhere closes the card, and the choice is then empty.
                card.addCloseMark();
            }
            return card;
        };
        connections.push_back(overlay.show(view, [this](Overlay::Choice choice) { choices.push_back(choice); }));
    }

    test::TestHost host;
    Overlay overlay{host.host()};
    std::vector<std::string> heardByGame;
    std::vector<Overlay::Choice> choices;
    std::vector<Connection> connections;
};

TEST_F(OverlayTest, KeepsAllInputFromTheGameUntilTheClosingTapHasEnded) {
    show("First");
    host.type(Keys::P);
    host.move(SOMEWHERE);
    host.press(ELSEWHERE, 1);
    host.press(SOMEWHERE, 2);
    host.runFrames();
    EXPECT_THAT(choices, IsEmpty());

    // The second finger's tap may close the view while the first is still down. That finger's move
    // and release must stay hidden too, for the game never heard its press.
    host.release(SOMEWHERE, 2);
    host.move(SOMEWHERE, 1);
    host.release(SOMEWHERE, 1);
    host.runFrames(2);
    EXPECT_THAT(choices, ElementsAre(std::nullopt));
    EXPECT_THAT(host.stage().overlay().children(), IsEmpty());
    EXPECT_THAT(heardByGame, IsEmpty());
    // The moves were withheld as well, so the stage still has its initial pointer position.
    EXPECT_EQ(host.stage().pointerPosition(), Point{});

    host.tap(SOMEWHERE);
    EXPECT_THAT(heardByGame, ElementsAre("down", "touch", "up", "touch"));
}

TEST_F(OverlayTest, HeldKeyClosesOneViewAndNeverReachesTheGame) {
    host.stage().setDisplayState(DisplayState::FULL_SCREEN_INTERACTIVE);
    show("First");
    show("Second", /*hasButtons=*/true);
    for (const auto& [key, title] : {std::pair(Keys::ESCAPE, "First"), std::pair(Keys::BACK, "Second")}) {
        EXPECT_THAT(textsInView(host), Contains(title));
        host.keyDown(key);
        // A repeat of the held key, which must not go on to close the next view.
        host.keyDown(key);
        host.type(key);
    }
    EXPECT_THAT(choices, ElementsAre(std::nullopt, std::nullopt));
    EXPECT_THAT(heardByGame, IsEmpty());
    // Escape was used up by the view and must not end full screen as well.
    EXPECT_EQ(host.stage().displayState(), DisplayState::FULL_SCREEN_INTERACTIVE);

    host.type(Keys::BACK);
    EXPECT_THAT(heardByGame, ElementsAre("key down", "key up"));
}

TEST_F(OverlayTest, WhatWasDownBeforeIsReleasedToTheGameAndClosesNothing) {
    host.press(SOMEWHERE);
    host.keyDown(Keys::ESCAPE);
    host.runFrames();
    heardByGame.clear();

    show("First");
    host.move(ELSEWHERE);
    host.release(ELSEWHERE);
    host.type(Keys::ESCAPE);
    // The game heard these presses and would think them held for ever without the releases. The
    // move and the repeated key down are kept from it.
    EXPECT_THAT(heardByGame, ElementsAre("up", "touch", "key up"));
    EXPECT_THAT(choices, IsEmpty());
}

TEST_F(OverlayTest, FingerLostWithTheFocusIsNotHeldAgainstTheGame) {
    show("First");
    host.press(SOMEWHERE);
    // The finger's release never comes. If it still counted as down, the game would be denied the
    // tap that follows.
    host.setFocus(false);
    host.setFocus(true);
    host.type(Keys::ESCAPE);
    host.tap(SOMEWHERE);
    EXPECT_THAT(heardByGame, ElementsAre("down", "touch", "up", "touch"));
}

TEST_F(OverlayTest, ButtonIsChosenOnlyByAPressThatBeginsAndEndsOnIt) {
    show("Question", /*hasButtons=*/true);
    host.resize(400, 900);
    // A card with buttons is not closed by a tap beside them.
    host.tap(SOMEWHERE);
    host.press(placeInView(host, "Yes"));
    host.release(placeInView(host, "No"));
    host.runFrames(2);
    EXPECT_THAT(choices, IsEmpty());

    tapInView(host, "No");
    // Buttons are numbered in the order they were added, so No is 1.
    EXPECT_THAT(choices, ElementsAre(1));
}

TEST_F(OverlayTest, CoversEveryWindowAndKeepsTheCardInsideIt) {
    show("First");
    for (const PixelSize size : {PixelSize{1280, 720}, {360, 800}, {3000, 200}, {40, 30}, {1, 1}}) {
        host.resize(size.width, size.height);
        host.runFrames();
        // A card sticking out of the window would enlarge the overlay's bounds beyond the stage's
        // area.
        EXPECT_EQ(host.stage().overlay().bounds(), host.stage().area()) << size.width << " x " << size.height;
    }
}

TEST_F(OverlayTest, OpenViewCostsAFrameNoRedrawAndNoAllocation) {
    show("Question", /*hasButtons=*/true);
    host.runFrames();
    host.draw();
    const auto revision = host.stage().overlay().revision();
    // Moving the pointer over an open view must not cause a redraw either.
    host.move(SOMEWHERE);

    // Counting starts after one full frame and drawing, which may still allocate.
    const test::AllocationCounter allocations;
    host.runFrames(10);
    host.draw();
    EXPECT_EQ(allocations.count(), 0U);
    EXPECT_EQ(host.stage().overlay().revision(), revision);
}

} // namespace
} // namespace pm::extensions
