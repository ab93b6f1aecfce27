/*
 * Tests the host's frame loop: the order of work within a frame, resizing, full screen, exit,
 * timing and when a picture is shown. The plain tests step a TestHost frame by frame or run its
 * own host. Those on HostTest run a real Host on the clock of a TestHost, where the device's
 * onPresent decides how long a picture takes and onFrame acts at the end of each logic frame.
 */
#include "platform/host/Host.hpp"

#include "platform/core/TimerGroup.hpp"
#include "platform/core/Tween.hpp"
#include "platform/gpu/Renderer.hpp"
#include "platform/host/Keys.hpp"
#include "platform/host/System.hpp"
#include "support/TestHost.hpp"

#include <gmock/gmock.h>

#include <map>

namespace pm {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The listeners are added in another order than the one expected, so the log shows the order of
// the loop itself. The key's listener starts a timer of no delay, which must still fire in the
// same frame, since timers come after events.
TEST(Host, AFrameIsEventsThenTimersThenTweensThenTheApplication) {
    test::TestHost host;
    std::vector<std::string> log;
    Timer timer;
    const Connection frame = host.stage().frameEntered.add([&] { log.emplace_back("frame"); });
    const Tween tween = Tween().wait(0.001).call([&] { log.emplace_back("tween"); }).play();
    const Connection key = host.stage().keyDown.add([&](KeyEvent&) {
        log.emplace_back("key");
        timer.start(0, [&] { log.emplace_back("timer"); });
    });

    host.keyDown(Keys::P);
    host.runFrames();
    EXPECT_THAT(log, ElementsAre("key", "timer", "tween", "frame"));
}

TEST(Host, ReportsOneResizeAtTheStartAndOneForEachChange) {
    test::TestHost host;
    std::vector<int> widths;
    const Connection resized = host.stage().resized.add([&] { widths.push_back(host.stage().stageWidth()); });

    // The window is resized before the first frame, and still there is one report for the start.
    // The further frames after each step would bring out repeated reports.
    host.resize(1280, 720);
    host.runFrames(3);
    host.resize(800, 600);
    host.runFrames(3);
    // The window of no size and the change to full screen bring one report between them, and the
    // stage stays 800 wide.
    host.resize(0, 0);
    host.runFrames(3);
    host.stage().setDisplayState(DisplayState::FULL_SCREEN_INTERACTIVE);
    host.runFrames(3);
    EXPECT_THAT(widths, ElementsAre(1280, 800, 800));
}

TEST(Host, EscapeLeavesTheFullScreenUnlessThatIsPrevented) {
    test::TestHost host;
    host.stage().setDisplayState(DisplayState::FULL_SCREEN_INTERACTIVE);

    Connection preventer = host.stage().keyDown.add([](KeyEvent& event) { event.preventDefault(); });
    host.type(Keys::ESCAPE);
    EXPECT_EQ(host.stage().displayState(), DisplayState::FULL_SCREEN_INTERACTIVE);

    // With the listener gone, nothing prevents the default action and the same key now leaves the
    // full screen.
    preventer.disconnect();
    host.type(Keys::ESCAPE);
    EXPECT_EQ(host.stage().displayState(), DisplayState::NORMAL);
}

TEST(Host, NothingIsHandledAfterTheEventThatExits) {
    test::TestHost host;
    int calls = 0;
    const Connection frame = host.stage().frameEntered.add([&] { ++calls; });
    const Connection key = host.stage().keyDown.add([&](KeyEvent&) {
        ++calls;
        System::exit();
    });

    // Both keys are queued before the loop starts. The first one's listener counts 1 and exits;
    // the second key or a frame would raise the count further.
    host.keyDown(Keys::BACK);
    host.keyDown(Keys::P);
    host.host().run();
    EXPECT_EQ(calls, 1);
}

/// The real loop on the hand-turned clock, with a device on which showing a picture takes time.
class HostTest : public testing::Test {
protected:
    // Textures are null and drawing does nothing, so showing a picture is the one call with an
    // effect. A test must set onPresent before run(), because calling an empty std::function
    // throws.
    struct SlowDevice final : gpu::Device {
        std::function<void()> onPresent;

        std::unique_ptr<gpu::DeviceTexture> createTexture(int, int) override { return nullptr; }
        void clear() override {}
        void setClip(const std::optional<Rectangle>&) override {}
        void draw(gpu::DeviceTexture&, std::span<const gpu::Quad>) override {}
        void present() override { onPresent(); }
    };

    /// Runs for about this long, and answers when each logic frame began. `onFrame` is called at the end of each,
    /// with its number from 1.
    std::vector<Clock::Duration> run(int milliseconds) {
        std::vector<Clock::Duration> frames;
        const Clock::Duration end = Clock::now() + std::chrono::milliseconds(milliseconds);
        Host host(seams.host().window(), seams.events(), device);
        const Connection frame = host.stage().frameEntered.add([&] {
            // A frame that begins at or after the end is not recorded and stops the loop. Since
            // the frame is stored before onFrame is called, the size of the list is its number.
            if (Clock::now() < end) {
                frames.push_back(Clock::now());
                onFrame(frames.size());
            } else {
                host.exit();
            }
        });
        host.run();
        return frames;
    }

    test::TestHost seams;
    SlowDevice device;

    /// As in play, every picture differs from the one before.
    std::function<void(std::size_t)> onFrame = [](std::size_t) { gpu::Renderer::current()->redrawNextFrame(); };
};

TEST_F(HostTest, RunsSixtyFramesASecondWhateverTheRefreshRate) {
    for (const int hertz : {24, 30, 50, 60, 75, 144, 100'000}) {
        const Clock::Duration refresh = Clock::Duration(1s) / hertz;
        // Skips to the next multiple of the refresh time, as waiting for the screen would. At 50
        // Hz that is 20 ms: from 33 ms the clock moves 20 - 13 = 7 ms on, to 40 ms.
        device.onPresent = [&] { seams.clock().skip(refresh - Clock::now() % refresh); };
        // 60 seconds of 60 frames are 3600. At 24 Hz a picture spans 2.5 logic frames, so several
        // must run between pictures; up to 60 Hz the count may be off by 3, above that it must be
        // exact.
        EXPECT_NEAR(static_cast<double>(run(60'000).size()), 3600, hertz > 60 ? 0 : 3) << hertz << " Hz";
    }
}

TEST_F(HostTest, DoesNotRaceAfterAStall) {
    int pictures = 0;
    // The tenth picture takes two seconds, time enough for 120 frames. They must be dropped and
    // not made up for, so no two frames may start closer together than a sixtieth of a second,
    // rounded down to 16666 microseconds.
    device.onPresent = [&] { seams.clock().skip(++pictures == 10 ? 2000ms : 1ms); };
    const std::vector<Clock::Duration> frames = run(3000);

    ASSERT_GT(frames.size(), 50);
    for (std::size_t index = 1; index < frames.size(); ++index) {
        EXPECT_GE(frames[index] - frames[index - 1], 16666us) << "frame " << index;
    }
}

TEST_F(HostTest, WakesBetweenFramesForTimers) {
    device.onPresent = [] {};
    TimerGroup timers;
    std::vector<std::int64_t> times;
    const std::int64_t start = Clock::milliseconds();
    // Frames are about 16.7 ms apart, so 3 ms and 23 ms both fall between them, and a loop that
    // woke for frames alone would be late. The second timer starts inside the first one's
    // callback, hence 3 + 20 = 23.
    timers.after(3, [&] {
        times.push_back(Clock::milliseconds() - start);
        timers.after(20, [&] { times.push_back(Clock::milliseconds() - start); });
    });
    run(100);
    EXPECT_THAT(times, ElementsAre(3, 23));
}

TEST_F(HostTest, AStillPictureIsShownOnceAndAgainWhenTheWindowHasLostIt) {
    std::size_t frameNumber = 0;
    std::vector<std::size_t> shownAt;
    device.onPresent = [&] { shownAt.push_back(frameNumber); };
    const std::map<std::size_t, std::function<void()>> losses{
        {10, [&] { seams.expose(); }}, {20, [&] { seams.resize(800, 600); }}, {30, [&] { seams.loseContext(); }}};
    // Replaces the default that asks for a redraw, so the picture stays still. A loss caused at
    // the end of frame 10 is made good after frame 11, and so on; the remaining frames of the
    // second must show nothing.
    onFrame = [&](std::size_t frame) {
        frameNumber = frame;
        if (losses.contains(frame)) {
            losses.at(frame)();
        }
    };
    run(1000);
    EXPECT_THAT(shownAt, ElementsAre(1, 11, 21, 31));
}

} // namespace
} // namespace pm
