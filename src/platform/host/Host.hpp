#pragma once

#include "platform/host/Application.hpp"
#include "platform/host/DisplayListView.hpp"
#include "platform/host/FramePacer.hpp"
#include "platform/host/InputRouter.hpp"

namespace pm {

/// Runs an application: owns the stage, feeds it events, and keeps the frame loop. It reaches the outside world only
/// through the seams that it is given, which must outlive it; `launch` fills them for a real run.
class Host {
public:
    /// Throws `std::logic_error` when no host lives.
    [[nodiscard]] static Host& current();

    Host(Window& window, EventSource& events, gpu::Device& device);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    [[nodiscard]] Stage& stage() const { return *_stage; }
    [[nodiscard]] Window& window() const { return _window; }
    [[nodiscard]] InputRouter& input() { return _input; }

    /// Puts the application on the stage and starts it. The next frame reports a resize.
    void start(const std::shared_ptr<Application>& application);

    /// Runs and shows frames until the exit, and then ends the run. In between it sleeps, and wakes for the timers.
    void run();

    /// The last of a run, once it has exited and while the application is still there: a run that another game kept
    /// from saving asks once more, and saves what it won if it now may.
    void end();

    /// One logic frame: events, timers, tweens, timelines, and then the stage's `frameEntered`.
    void runFrame();
    [[nodiscard]] Clock::Duration nextFrameDue() const { return _pacer.nextDue(); }

    /// Draws the GPU layer and the display list above it, and answers how many draw calls that takes. A picture that
    /// has not changed since it was drawn last is not drawn again.
    int draw();

    void exit() { _hasExited = true; }

    /// While the display list covers the game, as a view over it does, what the game shows beneath is not drawn anew:
    /// it stays as it was until the display list or the window must be drawn again.
    void setGameCovered(bool isCovered) { _displayList.setCovering(isCovered); }

    [[nodiscard]] bool hasExited() const { return _hasExited; }

private:
    void deliverReports();
    void deliver(Notice notice);
    void setFocus(bool hasFocus);
    void waitForFrame();

    Window& _window;
    EventSource& _events;
    gpu::Renderer _renderer;
    std::shared_ptr<Stage> _stage;
    DisplayListView _displayList;
    InputRouter _input;
    FramePacer _pacer;
    std::optional<Report> _waitingReport; ///< Held over from the frame before; it holds up all that came after it.
    bool _hasFocus = true;
    bool _hasExited = false;
};

} // namespace pm
