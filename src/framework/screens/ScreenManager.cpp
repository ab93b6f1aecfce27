/*
 * Swaps the shown screen in steps, which may wait for a load or a transition. A stack operation
 * calls `transitionTo`, which hands both screens to the transition or, without one, calls
 * `swapTo`. That moves the current screen to `_previousScreen`, puts the new one on display and
 * goes on in `onScreenLoad` once it is ready. A stored continuation then carries the swap on;
 * without a transition it is `finishTransition`.
 */
#include "framework/screens/ScreenManager.hpp"

#include "framework/audio/Audio.hpp"
#include "framework/screens/FrameTime.hpp"

#include <utility>

namespace pm {
namespace {

// Swaps neither load nor unload a background screen; `removeScreenBelow` and
// `dismissCurrentScreen` do unload one.
bool isLoadedBySwaps(const AbstractScreen& screen) {
    return screen.shouldLoad && !screen.runInBackground;
}

} // namespace

void ScreenManager::pushScreen(const ScreenPtr& screen, TransitionPtr transition, bool showScreen, bool overlap) {
    _screenStack.push_back(screen);
    if (showScreen) {
        transitionTo(PUSH, screen, std::move(transition), overlap);
    }
}

void ScreenManager::replaceScreen(const ScreenPtr& screen, TransitionPtr transition, bool showScreen, bool overlap) {
    if (!_screenStack.empty()) {
        _screenStack.pop_back();
    }
    _screenStack.push_back(screen);
    if (showScreen) {
        transitionTo(REPLACE, screen, std::move(transition), overlap);
    }
}

void ScreenManager::popScreen(TransitionPtr transition, bool showScreen, bool overlap) {
    if (_screenStack.empty()) {
        return;
    }
    _screenStack.pop_back();
    if (!showScreen) {
        return;
    }
    if (_screenStack.empty()) {
        // No screen is left to change to, so the transition passed in goes unused.
        dismissCurrentScreen();
    } else {
        transitionTo(POP, _screenStack.back(), std::move(transition), overlap);
    }
}

void ScreenManager::removeScreenBelow() {
    // The copy keeps the screen alive past the erase. In a stack of A, B, C it is B.
    if (const ScreenPtr below = screenBelow()) {
        _screenStack.erase(_screenStack.end() - 2);
        if (below->runInBackground) {
            below->unload();
        }
    }
}

ScreenPtr ScreenManager::screenBelow() const {
    return _screenStack.size() >= 2 ? *(_screenStack.end() - 2) : nullptr;
}

void ScreenManager::clear() {
    dismissCurrentScreen();
    _screenStack.clear();
    display.clearCpu();
    display.clearGpu();
}

void ScreenManager::update() {
    // The clock goes first, so that the audio and the screens work with this frame's step.
    FrameTime::update();
    Audio::update(FrameTime::timeDiffNum());
    forShownScreens(&AbstractScreen::update);
}

void ScreenManager::onResize() {
    forShownScreens(&AbstractScreen::onResize);
}

void ScreenManager::forShownScreens(void (AbstractScreen::*hook)()) {
    for (const ScreenPtr* slot : {&_previousScreen, &_currentScreen}) {
        // A copy, since a screen may swap itself away from inside its hook.
        if (const ScreenPtr screen = *slot) {
            std::invoke(hook, *screen);
        }
    }
}

void ScreenManager::transitionTo(Operation operation, ScreenPtr screen, TransitionPtr transition, bool overlap) {
    _currentOperation = operation;
    screen->screenManager = this;
    onSwapStart.dispatch();
    if (transition) {
        _currentTransition = std::move(transition);
        _currentTransition->screenManager = this;

        // A copy, since the transition may swap before its `play` returns.
        const ScreenPtr outgoing = _currentScreen;
        _currentTransition->play(outgoing, screen);
    } else {
        swapTo(std::move(screen), false, overlap, true, [this] { finishTransition(); });
    }
}

void ScreenManager::swapTo(ScreenPtr screen, bool inTransition, bool overlap, bool inFront,
                           std::function<void()> continueTransition) {
    _previousScreen = std::exchange(_currentScreen, std::move(screen));
    _continueTransition = std::move(continueTransition);
    _inTransition = inTransition;

    // Within a transition, `startExit` and `finishEntry` are left to the caller.
    if (_previousScreen && !inTransition) {
        startExit(*_previousScreen, _currentScreen.get());
    }
    // Without overlap the old screen is finished before the new one loads. `finishExit` clears its
    // `screenManager`, which tells `onScreenLoad` not to finish it a second time.
    if (_previousScreen && !overlap) {
        finishExit(*_previousScreen, _currentScreen.get(), isLoadedBySwaps(*_previousScreen));
    }

    // Popping a screen that was never shown swaps the shown one for itself, which has just detached it.
    _currentScreen->screenManager = this;
    _currentScreen->addToDisplay(inFront);
    if (isLoadedBySwaps(*_currentScreen)) {
        // Set before `load`, which may call back before it returns. A screen that finishes loading
        // after it was swapped away or dismissed fails the comparison and is ignored. The raw
        // pointer keeps the screen from owning itself through its own callback.
        _currentScreen->onLoadCallback = [this, loading = _currentScreen.get()] {
            if (loading == _currentScreen.get()) {
                onScreenLoad();
            }
        };
        _currentScreen->load();
    } else {
        onScreenLoad();
    }
}

void ScreenManager::onScreenLoad() {
    _currentScreen->enterStart(_previousScreen.get());
    if (!_inTransition) {
        // Covers the overlapped exit: it passes over a screen that `swapTo` has already finished,
        // and one swapped for itself, which would otherwise leave the display it has just joined.
        if (_previousScreen && _previousScreen != _currentScreen && _previousScreen->screenManager) {
            finishExit(*_previousScreen, _currentScreen.get(), isLoadedBySwaps(*_previousScreen));
        }
        finishEntry(*_currentScreen, _previousScreen.get());
    }
    // Taken out of the member before the call, so that the continuation can store a new one.
    if (const auto continuation = std::exchange(_continueTransition, nullptr)) {
        continuation();
    }
}

void ScreenManager::finishTransition() {
    // Handlers can still read the outgoing screen and the operation, since both are cleared
    // afterwards. A swap begun in a handler would lose its own values here.
    onSwapFinish.dispatch();
    _previousScreen = nullptr;
    _currentOperation = NONE;
}

void ScreenManager::startExit(AbstractScreen& screen, AbstractScreen* newScreen) {
    screen.exitStart(newScreen);
    screen.isRunning = false;
}

void ScreenManager::finishExit(AbstractScreen& screen, AbstractScreen* newScreen, bool unload) {
    screen.removeFromDisplay();
    screen.exitFinish(newScreen);
    if (unload) {
        screen.unload();
    }
    // Cleared last, so that the hooks above can still reach the manager.
    screen.screenManager = nullptr;
}

void ScreenManager::finishEntry(AbstractScreen& screen, AbstractScreen* oldScreen) {
    screen.enterFinish(oldScreen);
    screen.isRunning = true;
}

void ScreenManager::dismissCurrentScreen() {
    if (!_currentScreen) {
        return;
    }
    // Unlike a swap, this also unloads a background screen that has `shouldLoad` set, and it sends
    // no swap signals.
    startExit(*_currentScreen, nullptr);
    _currentScreen->exitFinish(nullptr);
    if (_currentScreen->shouldLoad) {
        _currentScreen->unload();
    }
    _currentScreen->removeFromDisplay();
    _currentScreen->screenManager = nullptr;
    _currentScreen = _previousScreen = nullptr;
}

} // namespace pm
