/*
 * Drives two buttons with simulated pointer events and reads back the frames they show, the
 * callbacks that ran and the selection ID under the pointer. An event goes to the host's stage;
 * the helpers then run the host's frames and update the click object, in that order, before they
 * look. A result such as "13" means a on frame 1 and b on frame 3. Unless a test chooses others, 1
 * is off, 2 is over and 3 is down.
 */
#include "framework/flan/control/FlAnClick.hpp"

#include "framework/control/MouseControlManager.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "support/AllocationCounter.hpp"
#include "support/ClipBuilder.hpp"
#include "support/TestHost.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

constexpr Point ON_A{50, 50};
constexpr Point ON_B{250, 50};
constexpr Point OUTSIDE{600, 600};

/// The buttons "a" and "b", squares of 100 at x = 0 and x = 200 with the selection IDs 1 and 2.
class FlAnClickTest : public testing::Test {
protected:
    FlAnClickTest() {
        MouseControlManager::mouseEnabled = true;
        MouseControlManager::init(host.stage());
        makeButtons();
    }

    void makeButtons() {
        test::ClipBuilder build;
        player = std::make_unique<FlAnPlayer>(build.clip({{build.flipBook("a", 5), build.flipBook("b", 5)}}));
        click = std::make_unique<FlAnClick>(player.get(), host.stage());
        click->addArea("a", noteCall, 0, 0, 100, 100, 0, 1, 1);
        // The eighth argument scales position and size alike, so x = 100 and width 50 with scale 2
        // cover 200 to 300.
        click->addArea("b", noteCall, 100, 0, 50, 50, 0, 2, 2);
    }

    // Each delivers one event, updates, and gives the frames of the two buttons.
    std::string press(Point position) { return host.press(position), update(); }
    std::string move(Point position) { return host.move(position), update(); }
    std::string release(Point position) { return host.release(position), update(); }

    std::string update() {
        host.runFrames();
        if (click) {
            click->update();
        }
        return player ? std::to_string(player->getCurrentFrame("a")) + std::to_string(player->getCurrentFrame("b"))
                      : "";
    }

    int selectionAt(Point position) {
        move(position);
        return click->getSelectionID();
    }

    test::TestHost host;
    std::unique_ptr<FlAnPlayer> player;
    std::unique_ptr<FlAnClick> click;
    std::string calls;
    const FlAnClick::Callback noteCall = [this](std::string_view path) { calls += path; };
};

TEST_F(FlAnClickTest, PointerHoversPressesAndClicks) {
    // The point (0, 0) lies inside a, so a pointer that counted from the start would give "21".
    EXPECT_EQ(update(), "11") << "until its first event, the pointer at (0, 0) is not there";
    EXPECT_EQ(FlAnClick::mouseCursor, "auto");
    EXPECT_EQ(move(ON_B), "12");
    EXPECT_EQ(FlAnClick::mouseCursor, "button");
    EXPECT_EQ(press(ON_B), "13");
    EXPECT_EQ(calls, "");
    EXPECT_EQ(release(ON_B), "12");
    EXPECT_EQ(move(ON_A), "21");
    EXPECT_EQ(calls, "b");
}

TEST_F(FlAnClickTest, FingerLeavesTheButtonOff) {
    FlAnClick::touchMode = true;
    EXPECT_EQ(press(ON_A), "31");
    EXPECT_EQ(release(ON_A), "11");
    EXPECT_EQ(update(), "11");
    EXPECT_EQ(calls, "a");
}

TEST_F(FlAnClickTest, OnlyAReleaseOnThePressedAreaClicks) {
    press(ON_A);
    // The button under the held pointer goes down even though the press began on the other one;
    // the release there still calls nothing.
    EXPECT_EQ(move(ON_B), "13");
    release(ON_B);

    press(ON_A);
    EXPECT_EQ(move(OUTSIDE), "11");
    release(OUTSIDE);

    press(ON_A);
    click->cancel();
    release(ON_A);

    press(ON_A);
    click->setEnabled("a", false);
    EXPECT_EQ(update(), "11");
    click->setAllEnabled(true);
    // The pointer is still held, so a shows its down frame again, but switching it off has
    // forgotten the press and the release does not click.
    EXPECT_EQ(update(), "31");
    release(ON_A);
    EXPECT_EQ(calls, "");

    press(ON_A);
    move(OUTSIDE);
    move(ON_A);
    release(ON_A);
    EXPECT_EQ(calls, "a");
}

TEST_F(FlAnClickTest, PressHeldWhileSwitchedOffCountsAfterwards) {
    for (bool* const isOn : {&click->soloEnabled, &FlAnClick::enabled}) {
        *isOn = false;
        const std::string before = update();
        EXPECT_EQ(press(ON_A), before);
        *isOn = true;
        EXPECT_EQ(update(), "31");
        release(ON_A);
    }
    EXPECT_EQ(calls, "aa");
}

TEST_F(FlAnClickTest, AreaIncludesItsBorderAndPaddingInTheGraphicsSpace) {
    player->graphic->setPosition({500, 100});
    player->graphic->scaleX = 2;
    EXPECT_EQ(selectionAt({500, 100}), 1);
    EXPECT_EQ(selectionAt({700, 200}), 1);
    EXPECT_EQ(selectionAt({701, 200}), 0);

    FlAnClick::paddingH = 10;
    // The padding of 10 is doubled by scaleX: 480 is -10 in the graphic's space and still inside,
    // 479 is -10.5 and outside.
    EXPECT_EQ(selectionAt({480, 150}), 1);
    EXPECT_EQ(selectionAt({479, 150}), 0);
    EXPECT_EQ(selectionAt({550, 99}), 0);
}

TEST_F(FlAnClickTest, AreaTurnsClockwiseAboutItsCorner) {
    click->addArea("a", nullptr, 500, 0, 100, 20, 90, 1, 7);
    // With y pointing down, a quarter turn about (500, 0) makes the 100 by 20 rectangle cover x
    // from 480 to 500 and y from 0 to 100.
    EXPECT_EQ(selectionAt({490, 50}), 7);
    EXPECT_EQ(selectionAt({510, 50}), 0);
    EXPECT_EQ(selectionAt(ON_A), 0) << "the path's old rectangle is gone";
}

TEST_F(FlAnClickTest, NearestCentreWinsAndATieGoesToTheLaterArea) {
    click->addArea("b", noteCall, 40, 0, 100, 100, 0, 1, 2);
    click->addArea("a", noteCall, 0, 0, 100, 100, 0, 1, 1);
    EXPECT_EQ(move({69, 50}), "21");
    // The centres are at 50 and 90, so 69 is 19 from a and 21 from b, while 70 is 20 from both.
    // The tie falls to b although a was replaced last, so replacing an area keeps its place in the
    // order.
    EXPECT_EQ(move({70, 50}), "12");

    click->onlyOverOne = false;
    EXPECT_EQ(move({10, 50}), "21");
    EXPECT_EQ(move({50, 50}), "22");
    EXPECT_EQ(click->getSelectionID(), 2);
}

TEST_F(FlAnClickTest, PointerIsWrappedAndThenOffset) {
    player->graphic->x = 500;
    click->offsetX = 1000;
    struct Case {
        double wrap;
        double x;
        double expected;
    };
    // Positive multiples of the wrap give the full width and not 0, -200 gives 0, and a negative
    // wrap leaves the position alone. The offset is added last; wrapping 1070 at 100 would give
    // 70.
    for (const Case& c : {Case{100, -30, 70}, Case{100, 250, 50}, Case{100, 100, 100}, Case{100, 300, 100},
                          Case{100, -200, 0}, Case{-100, 250, 250}}) {
        click->wrapX = c.wrap;
        move({500 + c.x, 0});
        EXPECT_EQ(click->mouse().x, 1000 + c.expected) << c.x << " wrapped at " << c.wrap;
    }
}

TEST_F(FlAnClickTest, FramesOfTheStatesCanBeChosen) {
    click->defaultOffFrame = 4;
    click->addArea("b", nullptr, 200, 0, 100, 100);
    click->setOffFrame("a", 3);
    click->setOverFrame("a", 4);
    click->setDownFrame("a", 5);
    // b, added after the default changed, is on 4 at once, but the new off frame of a does not
    // show until the pointer has left it.
    EXPECT_EQ(update(), "14");
    EXPECT_EQ(move(ON_A), "44");
    EXPECT_EQ(press(ON_A), "54");
    EXPECT_EQ(move(OUTSIDE), "34");
}

TEST_F(FlAnClickTest, DragIsCalledForThePressAndForEachMoveWithoutAllocating) {
    click->addArea("a", nullptr, 0, 0, 100, 100, 1, 1, 0, noteCall);
    move(ON_A);
    EXPECT_EQ(press(ON_A), "31");
    update();
    EXPECT_EQ(calls, "a");

    host.move({60, 60});
    host.runFrames();
    const test::AllocationCounter allocations;
    click->update();
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(calls, "aa");
}

TEST_F(FlAnClickTest, AbsorbedPressReachesNoOrdinaryListener) {
    int presses = 0;
    const Connection listener = host.stage().pointerDown.add([&](PointerEvent&) { ++presses; });
    const auto getsThrough = [&](Point position) {
        host.tap(position);
        return std::exchange(presses, 0) == 1;
    };
    EXPECT_TRUE(getsThrough(ON_A));

    click->absorbsMouseEvent = true;
    click->soloEnabled = false;
    click->setEnabled("b", false);
    // An area absorbs even with soloEnabled off, but not once it is itself disabled, which lets
    // the press on b through.
    EXPECT_FALSE(getsThrough(ON_A));
    EXPECT_TRUE(getsThrough(ON_B));
    EXPECT_TRUE(getsThrough(OUTSIDE));
}

/// What is touched afterwards shows best under AddressSanitizer.
TEST_F(FlAnClickTest, CallbackMayPullAnythingFromUnderItsCaller) {
    const std::vector<std::function<void()>> harms = {[&] { click->removeArea("a"); },
                                                      [&] { click->removeAllAreas(); },
                                                      [&] { click->addArea("a", nullptr, 0, 0, 1, 1); },
                                                      [&] { click->destroy(); },
                                                      [&] { click.reset(); },
                                                      [&] { player->destroy(); },
                                                      [&] { player.reset(); },
                                                      [&] { makeButtons(); }};
    for (std::size_t index = 0; index < 2 * harms.size(); ++index) {
        makeButtons();
        // Path and mark are read after the harm is done, so the caller must keep both the path's
        // text and the callback itself alive until it returns.
        const FlAnClick::Callback harm = [&, mark = std::string("!")](std::string_view path) {
            harms[index / 2]();
            calls = std::string(path) + mark;
        };
        const bool onDrag = index % 2 == 1;
        click->addArea("a", onDrag ? nullptr : harm, 0, 0, 100, 100, 0, 1, 0, onDrag ? harm : nullptr);
        press(ON_A);
        release(ON_A);
        update();
        EXPECT_EQ(std::exchange(calls, ""), "a!") << "case " << index;
    }
}

} // namespace
} // namespace pm
