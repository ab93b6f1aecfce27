/*
 * Launches a whole application on SDL's dummy drivers and checks the exit status, the window and
 * the diagnostic lines. A test hands its step to statusOf, and launch runs it through a OneStep
 * application when the first frame is entered; the step ends the run by exiting, raising a signal
 * or throwing.
 */
#include "platform/host/Launch.hpp"

#include "platform/host/System.hpp"
#include "support/DiagnosticLog.hpp"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace pm {
namespace {

using testing::ElementsAre;

/// Does one thing in its first frame.
class OneStep final : public Application {
public:
    explicit OneStep(std::function<void()> step) : _step(std::move(step)) {}

private:
    // The step waits for a frame instead of running here, so that the main loop is already turning
    // and the window exists. The connection is kept in a member for as long as the application
    // lives.
    void onAddedToStage() override { _frame = stage().frameEntered.addOnce(_step); }

    std::function<void()> _step;
    Connection _frame;
};

class LaunchTest : public testing::Test {
protected:
    LaunchTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    static int statusOf(const std::function<void()>& step) {
        return launch([&] { return std::make_shared<OneStep>(step); });
    }

    test::DiagnosticLog log;
};

TEST_F(LaunchTest, ExitingAndSigtermEndWell) {
    EXPECT_EQ(statusOf(System::exit), 0);
    EXPECT_EQ(statusOf([] { std::raise(SIGTERM); }), 0);
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(LaunchTest, OpensAResizableWindowNamedForTheGameAt1280By720) {
    std::string title;
    int width = 0;
    int height = 0;
    Uint32 flags = 0;
    EXPECT_EQ(statusOf([&] {
                  // The one window of the run is the first that SDL has made.
                  if (SDL_Window* window = SDL_GetWindowFromID(1)) {
                      title = SDL_GetWindowTitle(window);
                      SDL_GetWindowSize(window, &width, &height);
                      flags = SDL_GetWindowFlags(window);
                  }
                  System::exit();
              }),
              0);
    EXPECT_EQ(title, "Pitchmoor");
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    EXPECT_NE(flags & SDL_WINDOW_RESIZABLE, 0U);
    EXPECT_NE(flags & SDL_WINDOW_ALLOW_HIGHDPI, 0U);
}

TEST_F(LaunchTest, AnErrorIsOneLineAndAFailure) {
    // The exception leaves a frame handler, and launch turns it into status 1 and one line that
    // holds just the message.
    EXPECT_EQ(statusOf([] { throw std::runtime_error("ball.amf is damaged"); }), 1);
    EXPECT_THAT(log.lines, ElementsAre("ball.amf is damaged"));
}

TEST_F(LaunchTest, WithoutADisplayItFailsInsteadOfRunningUnseen) {
    if (std::filesystem::exists("/dev/dri")) {
        GTEST_SKIP() << "SDL may be able to drive this machine's graphics card without a desktop";
    }
    // Removing the dummy driver that the constructor chose makes SDL look for a real display, and
    // the other three variables are its ways to an X11 or Wayland session.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
        unsetenv(variable);
    }
    EXPECT_EQ(statusOf(System::exit), 1);
    EXPECT_THAT(log.lines,
                ElementsAre(testing::MatchesRegex(
                    "No display could be opened: the game needs a desktop session or DISPLAY \\(SDL: .+\\)")));
}

} // namespace
} // namespace pm
