/*
 * Carries a transition from the exit of one screen to the entry of the next. play() starts the
 * exit, swap() has the manager bring in the new screen and call continueTransition(), and
 * onTransitionComplete() ends both sides.
 */
#include "framework/screens/transitions/AbstractTransition.hpp"

#include "framework/screens/ScreenManager.hpp"

#include <utility>

namespace pm {

void AbstractTransition::play(const ScreenPtr& fromScreen, const ScreenPtr& toScreen) {
    _fromScreen = fromScreen;
    _toScreen = toScreen;
    if (_fromScreen) {
        ScreenManager::startExit(*_fromScreen, _toScreen.get());
    }
}

void AbstractTransition::updateFrom() {
    if (_fromScreen) {
        _fromScreen->transitionUpdate();
    }
}

void AbstractTransition::updateTo() {
    if (_toScreen) {
        _toScreen->transitionUpdate();
    }
}

void AbstractTransition::swap() {
    swapTo(_toScreen, true, _overlap, _inFront);
}

void AbstractTransition::onTransitionComplete() {
    // The members are cleared first, and the locals keep both screens alive through the calls
    // below.
    const ScreenPtr from = std::exchange(_fromScreen, nullptr);
    const ScreenPtr to = std::exchange(_toScreen, nullptr);
    // Only an overlapping screen is still on display at this point and has its exit finished here.
    if (from && _overlap) {
        ScreenManager::finishExit(*from, to.get(), from->shouldLoad);
    }
    ScreenManager::finishEntry(*to, from.get());
    finishTransition();
}

void AbstractTransition::swapTo(ScreenPtr screen, bool inTransition, bool overlap, bool inFront) {
    screenManager->swapTo(std::move(screen), inTransition, overlap, inFront, [this] { continueTransition(); });
}

void AbstractTransition::finishTransition() {
    screenManager->finishTransition();
}

} // namespace pm
