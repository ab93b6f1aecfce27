/*
 * Signs the player in through the game-services extension and opens its achievements view. `login`
 * attaches to the extension's success and failure signals, and both lead to `finishSignIn`. That
 * detaches the pair, updates `isLoggedIn` and answers on `onLogin` after a delay.
 */
#include "framework/apis/google/GoogleAPI.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/extensions/GameServices.hpp"

namespace pm {
namespace {

using extensions::GameServices;

constexpr int SUCCESS_DELAY_MS = 2000;
constexpr int FAILURE_DELAY_MS = 1000;

} // namespace

GoogleAPI::GoogleAPI() {
    GameServices::create();
}

void GoogleAPI::login() {
    GameServices* services = GameServices::instance();
    // With the player signed in already, or with no extension, the present state is the answer and
    // is given during the call.
    if (isLoggedIn || !services) {
        onLogin.dispatch(isLoggedIn);
        return;
    }
    _signInSucceeded = services->signInSucceeded.add([this] { finishSignIn(true); });
    _signInFailed =
        services->signInFailed.add([this](const std::string& reason, int errorID) { onSignInFailed(reason, errorID); });
    _signedOut = services->signedOut.add([] { Diagnostics::print("[GoogleAPI.onSignedOut]"); });
    services->signIn();
}

void GoogleAPI::onSignInFailed(const std::string& reason, int errorID) {
    Diagnostics::print(reason);
    Diagnostics::print(errorID);
    finishSignIn(false);
}

void GoogleAPI::finishSignIn(bool success) {
    _signInSucceeded.disconnect();
    _signInFailed.disconnect();
    // The state changes now, but the answer follows 2000 ms after a success or 1000 ms after a
    // failure.
    isLoggedIn = success;
    _answers.after(success ? SUCCESS_DELAY_MS : FAILURE_DELAY_MS, [this, success] { onLogin.dispatch(success); });
}

void GoogleAPI::showAPI() {
    GameServices* services = GameServices::instance();
    if (isLoggedIn && services) {
        _viewDismissed = services->achievementsViewDismissed.addOnce([this] { onCloseAPI.dispatch(); });
        services->showAchievements();
        onOpenAPI.dispatch();
    }
}

} // namespace pm
