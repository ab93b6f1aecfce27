#pragma once

#include "platform/bitmap/Bitmap.hpp"
#include "platform/host/Host.hpp"
#include "support/ManualClock.hpp"
#include "support/RecordingSoundOutput.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pm::test {

enum class Rendering {
    NONE, ///< Nothing is drawn, which lets minutes of play pass in milliseconds.
    REAL  ///< The real renderer, on a window that needs no display. It too draws only when it is asked to.
};

/// The renderers of SDL that a desktop may end up with.
enum class Renderer {
    OPENGL,  ///< Where the desktop has working OpenGL.
    SOFTWARE ///< SDL's own, which cannot blend premultiplied colours, and so shows the pixel under each sample.
};

struct HostOptions {
    int width = 1280;
    int height = 720;
    Rendering rendering = Rendering::NONE;
    Renderer renderer = Renderer::OPENGL; ///< The one that `Rendering::REAL` draws through.
    std::uint64_t seed = 1;
    std::vector<std::string> languages = {"en-GB"};
    std::filesystem::path userData = {}; ///< Empty for a fresh temporary folder.
};

/// The real host on a hand-turned clock, with a seeded random source and scripted events.
/// Input is queued, and arrives with the next frame as it does from a window. Positions are in stage pixels.
class TestHost {
public:
    explicit TestHost(HostOptions options = {});
    ~TestHost();

    [[nodiscard]] Stage& stage();
    [[nodiscard]] Host& host() { return *_host; }
    [[nodiscard]] ManualClock& clock();
    [[nodiscard]] EventSource& events();

    /// What has been played: `sounds().sfxIDs()` lists the sound effects.
    [[nodiscard]] RecordingSoundOutput& sounds();

    /// Constructs an application and starts it. The first resize comes with the next frame.
    template <typename App, typename... Args>
    App& launch(Args&&... args) {
        const auto application = std::make_shared<App>(std::forward<Args>(args)...);
        _host->start(application);
        return *application;
    }

    /// Runs logic frames, a sixtieth of a second each.
    void runFrames(int count = 1);

    /// Turns the clock by exactly this much, running timers at their very time and the frames that fall due.
    void advance(int milliseconds);

    void press(Point position, int finger = 0);
    void move(Point position, int finger = 0);
    void release(Point position, int finger = 0);
    void keyDown(std::uint32_t keyCode);
    void keyUp(std::uint32_t keyCode);
    void resize(int width, int height);
    void setFocus(bool hasFocus);
    void invoke();
    void expose();
    void loseContext();

    /// Presses and releases, and runs the frames that deliver both.
    void tap(Point position);
    void type(std::uint32_t keyCode);

    /// Draws both layers and reads the window back. It needs `Rendering::REAL`.
    [[nodiscard]] Bitmap screenshot();

    /// Draws both layers, and answers how many draw calls that takes.
    int draw();

    /// How many times `draw` has reached the device: a picture that has not changed is not drawn again.
    [[nodiscard]] int framesDrawn() const;

    [[nodiscard]] bool hasExited() const;
    [[nodiscard]] const std::vector<std::string>& openedURLs() const;

    /// The diagnostic lines so far.
    [[nodiscard]] const std::vector<std::string>& diagnostics() const;

    /// Drops the diagnostic lines, links and sounds so far, which a long run would otherwise pile up.
    void forgetRecords();

private:
    struct Seams;

    void report(const Report& report);

    std::unique_ptr<Seams> _seams;
    std::unique_ptr<Host> _host;
};

} // namespace pm::test
