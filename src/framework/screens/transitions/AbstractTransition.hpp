#pragma once

#include "framework/screens/screens/AbstractScreen.hpp"

namespace pm {

/// The base of a visible change from one screen to another, used for one swap.
///
/// A subclass runs its outgoing part from `play()` and then calls `swap()`; it runs its incoming part from
/// `continueTransition()` and then calls `onTransitionComplete()`.
class AbstractTransition {
public:
    virtual ~AbstractTransition() = default;

    /// Stops the outgoing screen, which is null when the first screen is shown.
    virtual void play(const ScreenPtr& fromScreen, const ScreenPtr& toScreen);

    ScreenManager* screenManager = nullptr;

protected:
    void updateFrom();
    void updateTo();

    void swap();

    /// Called once the incoming screen has loaded and begun to enter.
    virtual void continueTransition() {}

    void onTransitionComplete();

    void swapTo(ScreenPtr screen, bool inTransition = false, bool overlap = false, bool inFront = true);
    void finishTransition();

    ScreenPtr _fromScreen; ///< Let go of at the completion.
    ScreenPtr _toScreen;   ///< Let go of at the completion.

    /// The outgoing screen stays on display until the completion.
    bool _overlap = false;

    /// The incoming screen is added above the outgoing one, not below it.
    bool _inFront = true;
};

} // namespace pm
