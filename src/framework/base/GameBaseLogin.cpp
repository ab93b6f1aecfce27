// Signing in to the game services, and out again.
#include "framework/apis/local/LocalAPI.hpp"
#include "framework/apis/local/LocalAchievements.hpp"
#include "framework/base/GameBase.hpp"

#include <utility>

namespace pm {

// `API::logoutMethod` stands for both methods: when it is already set, neither is replaced. The
// flag remembers that this instance installed them, so that only the installer clears them.
void GameBase::installLoginMethods() {
    if (!API::logoutMethod) {
        API::loginMethod = [this](API::LoginCallback callback) { tryLogin(std::move(callback)); };
        API::logoutMethod = [this] { logoutFromAPI(); };
        _hasInstalledLoginMethods = true;
    }
}

// Both functions capture `this`, and so must not outlive the object.
void GameBase::uninstallLoginMethods() {
    if (_hasInstalledLoginMethods) {
        API::loginMethod = nullptr;
        API::logoutMethod = nullptr;
    }
}

void GameBase::tryLogin(API::LoginCallback callback) {
    _loginCallback = std::move(callback);
    if (!_api) {
        failLogin();
        return;
    }
    // The timer and the listener come before `login()`. Should the answer arrive within that call,
    // it is heard and finds a timer to cancel.
    startLoginTimeout();
    _loginAnswer = _api->onLogin.addOnce([this](bool success) { onLogin(success); });
    _api->login();
}

void GameBase::startLoginTimeout() {
    _loginTimeout.start(_loginTimeoutTime, [this] { failLogin(); });
}

void GameBase::onLogin(bool success) {
    _loginTimeout.cancel();
    // A reported success counts only if the service also says that it is signed in.
    const bool isSignedIn = success && _api->isLoggedIn;
    if (!isSignedIn || !_achievements) {
        answerLogin(isSignedIn);
        return;
    }
    startLoginTimeout();
    createAchievements(*_achievements);
    _loadAnswer = _achievements->loadAchievements().addOnce([this](bool loaded) { onLoadAchievements(loaded); });
}

// A timeout leaves the listeners connected. If the sign-in takes 12000 ms against a limit of
// 10000, the callback hears true at 10000, and the services are still published here once the
// achievements load.
void GameBase::onLoadAchievements(bool success) {
    _loginTimeout.cancel();
    if (success) {
        API::api = _api;
        API::achievements = _achievements;
        API::highscores = _highscores;
    }
    answerLogin(success);
}

void GameBase::failLogin() {
    // True means "carry on": the game runs without the services until they turn up.
    answerLogin(true);
}

void GameBase::answerLogin(bool success) {
    // The member is emptied before the call, so each callback is answered once, and it may itself
    // start another login. A late answer finds nothing to call.
    if (const API::LoginCallback callback = std::exchange(_loginCallback, nullptr)) {
        callback(success);
    }
}

void GameBase::logoutFromAPI() {
    if (!API::api || !API::api->isLoggedIn) {
        return;
    }
    API::api = std::make_shared<LocalAPI>();
    API::achievements = std::make_shared<LocalAchievements>();
    API::highscores = nullptr;
    API::cloudSaves = nullptr;
    createAchievements(*API::achievements);
    API::achievements->loadAchievements();
}

} // namespace pm
