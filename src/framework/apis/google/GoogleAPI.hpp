#pragma once

#include "framework/apis/abstracts/AbstractAPI.hpp"
#include "platform/core/TimerGroup.hpp"

#include <string>

namespace pm {

/// The connection to the game-services extension. Making one creates the extension, where it is supported.
class GoogleAPI final : public AbstractAPI {
public:
    GoogleAPI();

    void login() override;
    void showAPI() override;

private:
    void onSignInFailed(const std::string& reason, int errorID);
    void finishSignIn(bool success);

    Connection _signInSucceeded;
    Connection _signInFailed;
    Connection _signedOut;
    Connection _viewDismissed;
    TimerGroup _answers;
};

} // namespace pm
