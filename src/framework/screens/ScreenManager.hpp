#pragma once

#include "framework/screens/ScreenDisplay.hpp"
#include "framework/screens/screens/AbstractScreen.hpp"
#include "framework/screens/transitions/AbstractTransition.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace pm {

/// Holds the stack of screens, swaps the one that is shown, and drives the frame clock, the audio fades and the
/// screens.
///
/// A swap starts only when the one before has finished: never from a screen's hook or an `onSwapFinish` handler.
/// With `showScreen` false an operation changes the stack alone. `overlap` keeps the outgoing screen on display until
/// the incoming one has loaded; a transition decides that for itself.
class ScreenManager {
public:
    enum class Operation { NONE = 0, PUSH = 1, POP = 2, REPLACE = 3 };
    using enum Operation;

    using TransitionPtr = std::unique_ptr<AbstractTransition>;

    /// The viewport's size in design units.
    static inline double screenWidth = 0;
    static inline double screenHeight = 0;

    void pushScreen(const ScreenPtr& screen, TransitionPtr transition = nullptr, bool showScreen = true,
                    bool overlap = false);

    /// On an empty stack the screen becomes the first entry.
    void replaceScreen(const ScreenPtr& screen, TransitionPtr transition = nullptr, bool showScreen = true,
                       bool overlap = false);

    /// When the only screen is popped it leaves at once, and nothing is shown.
    void popScreen(TransitionPtr transition = nullptr, bool showScreen = true, bool overlap = false);

    void removeScreenBelow();

    /// Dismisses the current screen, and empties the stack and both display layers.
    void clear();

    void update();
    void onResize();

    [[nodiscard]] const ScreenPtr& currentScreen() const { return _currentScreen; }

    /// The outgoing screen, while a swap is under way.
    [[nodiscard]] const ScreenPtr& previousScreen() const { return _previousScreen; }

    [[nodiscard]] ScreenPtr screenBelow() const;
    [[nodiscard]] Operation currentOperation() const { return _currentOperation; }

    ScreenDisplay display;
    Signal<> onSwapStart;
    Signal<> onSwapFinish;

    /// Loads a list of assets that is not empty, for the screens.
    std::function<void(const AssetList&, std::function<void(LoadedAssets)>)> loadAssetList;

private:
    /// Transitions alone may call `swapTo`, `finishTransition` and the steps of a swap.
    friend class AbstractTransition;

    void swapTo(ScreenPtr screen, bool inTransition = false, bool overlap = false, bool inFront = true,
                std::function<void()> continueTransition = nullptr);
    void finishTransition();

    static void startExit(AbstractScreen& screen, AbstractScreen* newScreen);
    static void finishExit(AbstractScreen& screen, AbstractScreen* newScreen, bool unload);
    static void finishEntry(AbstractScreen& screen, AbstractScreen* oldScreen);

    void transitionTo(Operation operation, ScreenPtr screen, TransitionPtr transition, bool overlap);
    void onScreenLoad();
    void dismissCurrentScreen();
    void forShownScreens(void (AbstractScreen::*hook)());

    std::vector<ScreenPtr> _screenStack;
    ScreenPtr _currentScreen;
    ScreenPtr _previousScreen;
    TransitionPtr _currentTransition;
    std::function<void()> _continueTransition;
    bool _inTransition = false;
    Operation _currentOperation = NONE;
};

} // namespace pm
