#pragma once

#include "framework/apis/API.hpp"
#include "framework/resize/ResizableStage.hpp"
#include "framework/screens/ScreenManager.hpp"
#include "framework/sequence/Sequence.hpp"
#include "platform/core/Timer.hpp"

namespace pm {

/// The base of an application. It runs the start-up in seven steps, owns the screen manager and drives it every frame,
/// quiets the sound while the focus is away, and signs in to the game services.
class GameBase : public ResizableStage {
public:
    static inline GameBase* base = nullptr;

    GameBase(double designedWidth, double designedHeight, double maxWidth, double maxHeight, bool showBlackBars = false,
             bool showCorners = false, bool startsFullScreen = true);
    ~GameBase() override;

    /// An edition that can quit does so itself.
    virtual void quitGame() {}

    /// Replaces the services of a signed-in player by the local ones.
    void logoutFromAPI();

    /// A file "dev.txt" lies in the install folder.
    const bool isDevEnvironment;

protected:
    void onAddedToStage() override;
    void onScreenSizeSet() override;
    void onDeactivate() override;
    void onReactivate() override;

    virtual void defineSetupSequence();

    // The start-up steps in their order. Each but the last ends by calling `_setupSequence.nextStep()`, at once or
    // later. The first stage resize calls it too, and the graphics step waits for that resize.
    virtual void init();
    virtual void setupAPI();
    virtual void setupGraphics();
    virtual void setupControls();
    virtual void setupAssets();
    virtual void setupAudio();
    virtual void setupScreenManager();

    virtual void onResize();
    virtual void onAddToCpu(display::DisplayObject& obj);

    static void addStaticCursor(const Bitmap& bitmap, std::string name, Point hotspot = {});

    /// Signs in with `_api`, loads `_achievements`, and only then publishes the services in `API`. The callback hears
    /// false when either is refused, and true otherwise: also when the wait runs out, which ends the wait alone.
    void tryLogin(API::LoginCallback callback);

    /// Adds the game's achievements to a service that is about to be loaded.
    virtual void createAchievements(AbstractAchievements& /*service*/) {}

    Sequence _setupSequence;
    std::unique_ptr<ScreenManager> _screenManager;

    std::shared_ptr<AbstractAPI> _api;
    std::shared_ptr<AbstractAchievements> _achievements;
    std::shared_ptr<AbstractHighscores> _highscores;
    int _loginTimeoutTime = 10000; ///< Milliseconds for the sign-in, and as many again for the achievements.

private:
    void installLoginMethods();
    void uninstallLoginMethods();
    void startLoginTimeout();
    void onLogin(bool success);
    void onLoadAchievements(bool success);
    void failLogin();
    void answerLogin(bool success);

    API::LoginCallback _loginCallback;
    Timer _loginTimeout;
    Connection _loginAnswer;
    Connection _loadAnswer;
    bool _hasInstalledLoginMethods = false;

    std::vector<Connection> _connections;
};

} // namespace pm
