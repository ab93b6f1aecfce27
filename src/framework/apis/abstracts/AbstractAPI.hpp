#pragma once

#include "platform/core/Signal.hpp"

namespace pm {

/// The base of a connection to a game service: signing in, and the service's own view.
class AbstractAPI {
public:
    virtual ~AbstractAPI() = default;

    /// Answers on `onLogin`, perhaps during the call, so attach first.
    virtual void login() {}

    virtual void cancelLogin() {}
    virtual void showAPI() {}

    bool isLoggedIn = false;
    Signal<bool> onLogin;
    Signal<> onOpenAPI;
    Signal<> onCloseAPI;
};

} // namespace pm
