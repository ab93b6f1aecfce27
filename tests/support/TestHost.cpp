#include "support/TestHost.hpp"

#include "platform/core/Random.hpp"
#include "platform/storage/Folders.hpp"
#include "support/DiagnosticLog.hpp"
#include "support/OffscreenDevice.hpp"
#include "support/TempFolder.hpp"

#include <deque>
#include <stdexcept>

namespace pm::test {
namespace {

// Reports the size and languages that the test sets, and ignores most requests.
struct FakeWindow final : Window {
    PixelSize pixels;
    std::vector<std::string> languages;
    std::vector<std::string> openedURLs;

    [[nodiscard]] PixelSize size() const override { return pixels; }
    void setFullScreen(bool) override {}
    void setCursorVisible(bool) override {}
    void setCursor(std::string_view) override {}
    void registerCursor(std::string, const Bitmap&, Point) override {}
    void setKeepAwake(bool) override {}
    [[nodiscard]] double screenDpi() const override { return 160; }
    [[nodiscard]] std::vector<std::string> preferredLanguages() const override { return languages; }
    [[nodiscard]] std::string platformName() const override { return "Linux"; }

    // Only notes the address; nothing is opened, and the callback is never called.
    void openURL(const std::string& url, const std::function<void()>&) override { openedURLs.push_back(url); }
};

// Hands out the queued reports oldest first, one per poll, and nothing once the queue is empty.
struct ScriptedEvents final : EventSource {
    explicit ScriptedEvents(ManualClock& manualClock) : clock(manualClock) {}

    ManualClock& clock;
    std::deque<Report> reports;

    std::optional<Report> poll() override {
        if (reports.empty()) {
            return std::nullopt;
        }
        const Report report = reports.front();
        reports.pop_front();
        return report;
    }

    // Takes no real time. `skip` runs no timers, so those that come due meanwhile wait for the
    // next `advance`.
    void sleep(Clock::Duration duration) override { clock.skip(duration); }
};

// Accepts all drawing and drops it, for tests that need no pixels.
struct BlindDevice final : gpu::Device {
    struct Texture final : gpu::DeviceTexture {
        void write(std::span<const Argb>) override {}
    };

    std::unique_ptr<gpu::DeviceTexture> createTexture(int, int) override { return std::make_unique<Texture>(); }
    void clear() override {}
    void setClip(const std::optional<Rectangle>&) override {}
    void draw(gpu::DeviceTexture&, std::span<const gpu::Quad>) override {}
    void present() override {}
};

/// Counts the frames that reach the device, whichever device it is.
struct CountingDevice final : gpu::Device {
    explicit CountingDevice(gpu::Device& counted) : device(counted) {}

    std::unique_ptr<gpu::DeviceTexture> createTexture(int width, int height) override {
        return device.createTexture(width, height);
    }
    void clear() override {
        // A frame is counted by its clear, not by its `present`.
        ++framesDrawn;
        device.clear();
    }
    void setClip(const std::optional<Rectangle>& area) override { device.setClip(area); }
    void draw(gpu::DeviceTexture& texture, std::span<const gpu::Quad> quads) override { device.draw(texture, quads); }
    void present() override { device.present(); }

    gpu::Device& device;
    int framesDrawn = 0;
};

} // namespace

/// What stands behind each of the platform's seams in a test. All of it outlives the application.
struct TestHost::Seams {
    explicit Seams(const HostOptions& options) {
        Random::setSource(Random::seeded(options.seed));
        // A temporary folder is made only if the options name none, and it is removed together
        // with the seams.
        Folders::setUserData(options.userData.empty() ? userData.emplace().path() : options.userData);
        window.pixels = {options.width, options.height};
        window.languages = options.languages;
        if (options.rendering == Rendering::REAL) {
            offscreen.emplace(window.pixels, options.renderer == Renderer::SOFTWARE ? "software" : "opengl");
        }
        // Comes after the choice of `offscreen`, because `device` falls back to the blind one
        // while that is empty.
        counting.emplace(device());
    }

    [[nodiscard]] gpu::Device& device() { return offscreen ? offscreen->device() : blind; }

    // Declared first and so destroyed last: `events` refers to it, and the sounds take their time
    // from it through `Clock`.
    ManualClock clock;
    DiagnosticLog log;
    std::optional<TempFolder> userData;
    FakeWindow window;
    ScriptedEvents events{clock};
    RecordingSoundOutput sounds;
    BlindDevice blind;
    std::optional<OffscreenDevice> offscreen;
    std::optional<CountingDevice> counting;
};

// The host is given references into the seams, which must therefore be complete before it is
// built.
TestHost::TestHost(HostOptions options)
    : _seams(std::make_unique<Seams>(options)),
      _host(std::make_unique<Host>(_seams->window, _seams->events, *_seams->counting)) {}

// Defined here because `Seams` is a complete type only in this file, as deleting it requires.
TestHost::~TestHost() = default;

Stage& TestHost::stage() {
    return _host->stage();
}

ManualClock& TestHost::clock() {
    return _seams->clock;
}

EventSource& TestHost::events() {
    return _seams->events;
}

RecordingSoundOutput& TestHost::sounds() {
    return _seams->sounds;
}

void TestHost::runFrames(int count) {
    for (int frame = 0; frame < count && !hasExited(); ++frame) {
        // Turns the clock to the moment the next frame is due, running timers on the way. With 16
        // ms to go it moves by 16; for an overdue frame it moves by 0, which still runs timers
        // that are due.
        clock().advance(std::max(_host->nextFrameDue() - Clock::now(), Clock::Duration::zero()));
        _host->runFrame();
    }
}

// Runs each frame that falls due up to and including the end, then turns the clock through the
// rest. From 1 ms, with frames due at 20, 40 and 60, advancing by 50 runs the first two and stops
// at 51.
void TestHost::advance(int milliseconds) {
    const Clock::Duration end = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (_host->nextFrameDue() <= end && !hasExited()) {
        runFrames();
    }
    if (!hasExited()) {
        // Should a frame have slept beyond the end, this is negative, and `ManualClock::advance`
        // leaves the time as it is.
        clock().advance(end - Clock::now());
    }
}

// Has no effect until the host polls, so a test has to run frames afterwards, as `tap` does.
void TestHost::press(Point position, int finger) {
    report(ContactReport{finger, TouchPhase::BEGAN, position});
}

void TestHost::move(Point position, int finger) {
    report(ContactReport{finger, TouchPhase::MOVED, position});
}

void TestHost::release(Point position, int finger) {
    report(ContactReport{finger, TouchPhase::ENDED, position});
}

void TestHost::keyDown(std::uint32_t keyCode) {
    report(KeyReport{keyCode, true});
}

void TestHost::keyUp(std::uint32_t keyCode) {
    report(KeyReport{keyCode, false});
}

void TestHost::resize(int width, int height) {
    // The window and the drawing target change before the notice is queued, so whoever handles it
    // already finds the new size.
    _seams->window.pixels = {width, height};
    if (_seams->offscreen) {
        _seams->offscreen->resize({width, height});
    }
    report(Notice::RESIZED);
}

void TestHost::setFocus(bool hasFocus) {
    report(hasFocus ? Notice::FOCUS_GAINED : Notice::FOCUS_LOST);
}

void TestHost::invoke() {
    report(Notice::INVOKED);
}

void TestHost::expose() {
    report(Notice::EXPOSED);
}

void TestHost::loseContext() {
    report(Notice::CONTEXT_LOST);
}

// Queues both reports before a frame runs, then runs two frames, so the application can react
// before this returns.
void TestHost::tap(Point position) {
    press(position);
    release(position);
    runFrames(2);
}

void TestHost::type(std::uint32_t keyCode) {
    keyDown(keyCode);
    keyUp(keyCode);
    runFrames(2);
}

Bitmap TestHost::screenshot() {
    if (!_seams->offscreen) {
        throw std::logic_error("A screenshot needs Rendering::REAL");
    }
    // Draws afresh, so the picture shows the present state and not that of the last frame.
    draw();
    return _seams->offscreen->readPixels();
}

int TestHost::draw() {
    return _host->draw();
}

int TestHost::framesDrawn() const {
    return _seams->counting->framesDrawn;
}

bool TestHost::hasExited() const {
    return _host->hasExited();
}

const std::vector<std::string>& TestHost::openedURLs() const {
    return _seams->window.openedURLs;
}

const std::vector<std::string>& TestHost::diagnostics() const {
    return _seams->log.lines;
}

// Clears the lines, addresses and playbacks, but the counts of drawn frames and decoded sounds run
// on.
void TestHost::forgetRecords() {
    _seams->log.lines.clear();
    _seams->window.openedURLs.clear();
    _seams->sounds.clear();
}

void TestHost::report(const Report& report) {
    _seams->events.reports.push_back(report);
}

} // namespace pm::test
