/*
 * Swaps the screens 10 ms after play() and, when continued, starts the sign-in if there is one,
 * ignores its result and completes the transition at once.
 */
#include "app/screens/LoginTransition.hpp"

#include "framework/apis/API.hpp"

namespace pm {
namespace {

constexpr int SWAP_DELAY_MS = 10;

} // namespace

LoginTransition::LoginTransition() {
    _inFront = false;
    _overlap = true;
}

void LoginTransition::play(const ScreenPtr& fromScreen, const ScreenPtr& toScreen) {
    AbstractTransition::play(fromScreen, toScreen);
    _swapDelay.start(SWAP_DELAY_MS, [this] { swap(); });
}

void LoginTransition::continueTransition() {
    if (API::loginMethod) {
        API::loginMethod([](bool /*success*/) {});
    }
    onTransitionComplete();
}

} // namespace pm
