/*
 * Checks the order in which the screen manager calls the hooks of the outgoing and the incoming
 * screen. Screens, transitions and the manager's two swap signals append words to one log, and the
 * tests compare it as a whole, so a missing, extra or misplaced call fails. Loads and transitions
 * end by hand here, which lets a test look at the state between two steps.
 */
#include "framework/screens/ScreenManager.hpp"

#include "support/ManualClock.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace pm {
namespace {

/// Notes its hooks. Its load ends only when the test calls `onLoadCallback`.
class LoggingScreen : public AbstractScreen {
public:
    // With shouldLoad set, the manager calls load() and holds the entry back until the load has
    // ended. A test that wants the screen to enter at once turns it off.
    LoggingScreen(std::string name, std::string& log) : _name(std::move(name)), _log(log) { shouldLoad = true; }

    void addToDisplay(bool addToTop) override { note(addToTop ? "add" : "addBehind"); }
    void load() override { note("load"); }
    void enterStart(AbstractScreen* other) override { note("enterStart", other); }
    void enterFinish(AbstractScreen* other) override { note("enterFinish", other); }
    void exitStart(AbstractScreen* other) override { note("exitStart", other); }
    void removeFromDisplay() override { note("remove"); }
    void exitFinish(AbstractScreen* other) override { note("exitFinish", other); }
    void unload() override { note("unload"); }
    void update() override { note(isRunning ? "run" : "idle"); }
    void onResize() override { note("resize"); }
    void transitionUpdate() override { note("animate"); }

private:
    void note(const std::string& hook, AbstractScreen* other = nullptr) {
        // The other screen appears in brackets if there is one, so "a.enterStart " stands for a
        // null argument. The cast to a reference throws for a screen of another class.
        _log += _name + "." + hook + (other ? "(" + dynamic_cast<LoggingScreen&>(*other)._name + ") " : " ");
    }

    std::string _name;
    std::string& _log;
};

// A transition that a test drives through swap and onTransitionComplete, which are made public for
// it. Its continueTransition passes the step on to both screens, seen in the log as "continue
// a.animate b.animate".
class ManualTransition : public AbstractTransition {
public:
    ManualTransition(bool overlap, bool inFront, std::string& log) : _log(log) {
        _overlap = overlap;
        _inFront = inFront;
    }

    using AbstractTransition::onTransitionComplete;
    using AbstractTransition::swap;

protected:
    void continueTransition() override {
        _log += "continue ";
        updateFrom();
        updateTo();
    }

private:
    std::string& _log;
};

struct ScreenManagerTest : testing::Test {
    test::ManualClock clock;
    // Declared before the manager and the screens, which write to it by reference, so it is
    // destroyed after them.
    std::string log;
    ScreenManager manager;
    ScreenPtr a = std::make_shared<LoggingScreen>("a", log);
    ScreenPtr b = std::make_shared<LoggingScreen>("b", log);
    Connection started = manager.onSwapStart.add([this] { log += "start "; });
    Connection finished = manager.onSwapFinish.add([this] { log += "finish "; });

    // Empties the log while reading it, so the next check sees just the calls made since this one.
    std::string happened() { return std::exchange(log, ""); }

    // Brings a screen all the way in: the push starts its load and the callback ends it. The log
    // is then emptied, so that a test begins with the swap it is about.
    void show(const ScreenPtr& screen) {
        manager.pushScreen(screen);
        screen->onLoadCallback();
        log.clear();
    }

    // The manager takes ownership, so the returned reference is good only while the manager keeps
    // the transition. The fourth argument is the overlap for a swap without a transition. It is
    // passed as the opposite of the transition's own value, so the tests pass only if the
    // transition decides.
    ManualTransition& pushThroughTransition(const ScreenPtr& screen, bool overlap, bool inFront) {
        auto transition = std::make_unique<ManualTransition>(overlap, inFront, log);
        ManualTransition& handle = *transition;
        manager.pushScreen(screen, std::move(transition), true, !overlap);
        return handle;
    }
};

TEST_F(ScreenManagerTest, DirectSwapFinishesTheOldScreenBeforeTheNewOneLoads) {
    show(a);
    manager.replaceScreen(b);
    EXPECT_EQ(happened(), "start a.exitStart(b) a.remove a.exitFinish(b) a.unload b.add b.load ");
    EXPECT_EQ(manager.currentOperation(), ScreenManager::REPLACE);
    EXPECT_EQ(a->screenManager, nullptr);

    // While b loads, update and resize go to both screens, even to a, which is already unloaded.
    // Both log "idle", as neither is running.
    manager.update();
    manager.onResize();
    b->onLoadCallback();
    manager.update();
    EXPECT_EQ(happened(), "a.idle b.idle a.resize b.resize b.enterStart(a) b.enterFinish(a) finish b.run ");
    EXPECT_EQ(manager.currentOperation(), ScreenManager::NONE);
    // Replacing took a off the stack. After a push it would still lie below b.
    EXPECT_EQ(manager.screenBelow(), nullptr);
}

TEST_F(ScreenManagerTest, OverlapKeepsTheOldScreenUntilTheNewOneHasLoaded) {
    show(a);
    // The arguments after the screen stand for no transition, show at once, and overlap. With
    // overlap a.remove comes after b.enterStart, whereas the direct swap removes a before b is
    // even added.
    manager.pushScreen(b, nullptr, true, true);
    EXPECT_EQ(happened(), "start a.exitStart(b) b.add b.load ");
    b->onLoadCallback();
    EXPECT_EQ(happened(), "b.enterStart(a) a.remove a.exitFinish(b) a.unload b.enterFinish(a) finish ");
}

TEST_F(ScreenManagerTest, TransitionWithoutOverlapFinishesTheOldScreenAtItsSwap) {
    show(a);
    ManualTransition& transition = pushThroughTransition(b, false, true);
    manager.update();
    EXPECT_EQ(happened(), "start a.exitStart(b) a.idle ");
    // Without overlap b is added and loaded at the swap, so the update before it reached a alone.
    // The transition continues when b's load ends, not at the swap itself.
    transition.swap();
    EXPECT_EQ(happened(), "a.remove a.exitFinish(b) a.unload b.add b.load ");
    b->onLoadCallback();
    transition.onTransitionComplete();
    EXPECT_EQ(happened(), "b.enterStart(a) continue a.animate b.animate b.enterFinish(a) finish ");
}

TEST_F(ScreenManagerTest, TransitionWithOverlapShowsBothUntilItCompletes) {
    show(a);
    a->runInBackground = true;
    ManualTransition& transition = pushThroughTransition(b, true, false);
    // With overlap the swap adds b and leaves a in place. The transition was made with inFront
    // false, so b goes in behind a.
    transition.swap();
    b->onLoadCallback();
    manager.update();
    EXPECT_EQ(happened(),
              "start a.exitStart(b) b.addBehind b.load b.enterStart(a) continue a.animate b.animate a.idle b.idle ");
    transition.onTransitionComplete();
    EXPECT_EQ(happened(), "a.remove a.exitFinish(b) a.unload b.enterFinish(a) finish ");
}

TEST_F(ScreenManagerTest, FirstScreenMayComeThroughATransition) {
    a->shouldLoad = false;
    ManualTransition& transition = pushThroughTransition(a, true, true);
    // There is no outgoing screen, so the hooks get null and the log shows no brackets. The step
    // to the old screen must do nothing, which leaves a.animate alone after "continue".
    transition.swap();
    transition.onTransitionComplete();
    EXPECT_EQ(happened(), "start a.add a.enterStart continue a.animate a.enterFinish finish ");
}

TEST_F(ScreenManagerTest, BackgroundScreenIsUnloadedOnlyWhenItLeavesTheStack) {
    a->runInBackground = true;
    manager.pushScreen(a);
    show(b);
    // The background screen a comes back with add and enterStart but without load, although its
    // shouldLoad is true: it stayed loaded while b was on top.
    manager.popScreen();
    EXPECT_EQ(happened(), "start b.exitStart(a) b.remove b.exitFinish(a) b.unload a.add a.enterStart(b) "
                          "a.enterFinish(b) finish ");

    // With false b goes onto the stack without being shown, so a is below it and still the current
    // screen. Removing a unloads it without any exit hooks, and the second removal finds nothing
    // below and must do nothing.
    manager.pushScreen(b, nullptr, false);
    EXPECT_EQ(manager.screenBelow(), a);
    manager.removeScreenBelow();
    manager.removeScreenBelow();
    EXPECT_EQ(happened(), "a.unload ");
    EXPECT_EQ(manager.currentScreen(), a);
}

TEST_F(ScreenManagerTest, ClearDismissesOnlyTheCurrentScreenAndIgnoresItsLateLoad) {
    show(a);
    manager.pushScreen(b);
    log.clear();
    manager.clear();
    // After the clear, neither the late end of b's load, nor a pop, nor an update may add to the
    // log or bring a back. It must hold the four calls of the clear alone.
    b->onLoadCallback();
    manager.popScreen();
    manager.update();
    EXPECT_EQ(happened(), "b.exitStart b.exitFinish b.unload b.remove ");
}

TEST_F(ScreenManagerTest, PoppingTheOnlyScreenLeavesNone) {
    show(a);
    manager.popScreen();
    EXPECT_EQ(manager.currentScreen(), nullptr);
    EXPECT_FALSE(a->isRunning);
}

TEST_F(ScreenManagerTest, PoppingAScreenThatWasNeverShownShowsTheOneBelowAfresh) {
    show(a);
    // b lies on the stack unseen and a is still current, so the pop swaps a with itself, and a
    // appears on both sides of each hook. Leaving takes the manager from a screen, so a must have
    // it again by the end, which the last two checks look at.
    manager.pushScreen(b, nullptr, false);
    manager.popScreen();
    a->onLoadCallback();
    EXPECT_EQ(happened(), "start a.exitStart(a) a.remove a.exitFinish(a) a.unload a.add a.load a.enterStart(a) "
                          "a.enterFinish(a) finish ");
    EXPECT_EQ(a->screenManager, &manager);
    EXPECT_TRUE(a->isRunning);
}

TEST_F(ScreenManagerTest, TransitionThatSwapsAtOnceStillKnowsItsOutgoingScreen) {
    // Swaps from inside play, while pushScreen is still running, and then uses fromScreen. That
    // parameter is a reference to a pointer, so it would turn null here if it referred to a member
    // that the manager clears during the swap.
    struct Cut : AbstractTransition {
        void play(const ScreenPtr& fromScreen, const ScreenPtr& toScreen) override {
            AbstractTransition::play(fromScreen, toScreen);
            swap();
            fromScreen->transitionUpdate();
        }
    };
    show(a);
    manager.pushScreen(b, std::make_unique<Cut>());
    EXPECT_EQ(happened(), "start a.exitStart(b) a.remove a.exitFinish(b) a.unload b.add b.load a.animate ");
}

TEST_F(ScreenManagerTest, SwapStartHandlerMayChangeTheStack) {
    show(a);
    show(b);
    // Runs in the middle of popScreen and puts b on top of the stack. The false keeps it from
    // showing b, and the pop must still end with the screen it set out to show.
    const Connection replacer = manager.onSwapStart.add([this] { manager.replaceScreen(b, nullptr, false); });
    manager.popScreen();
    EXPECT_EQ(manager.currentScreen(), a);
}

} // namespace
} // namespace pm
