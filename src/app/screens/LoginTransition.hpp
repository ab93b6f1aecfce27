#pragma once

#include "framework/screens/transitions/AbstractTransition.hpp"
#include "platform/core/Timer.hpp"

namespace pm {

/// Lets the incoming screen load behind the outgoing one, then starts the sign-in and does not wait for it.
class LoginTransition final : public AbstractTransition {
public:
    LoginTransition();

    void play(const ScreenPtr& fromScreen, const ScreenPtr& toScreen) override;

protected:
    void continueTransition() override;

private:
    Timer _swapDelay;
};

} // namespace pm
