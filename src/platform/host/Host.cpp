/*
 * Drives the program frame by frame: each round of `run` delivers the waiting reports, runs
 * timers, tweens and timelines, draws unless it is behind, and waits until the next frame is due.
 * Reports go from the event source through the input router or `deliver` to the stage's signals.
 * The exit flag is checked between reports, before the timers and before the tweens, so a quit
 * skips the later steps of the logic frame.
 */
#include "platform/host/Host.hpp"

#include "platform/core/Timer.hpp"
#include "platform/core/Tween.hpp"
#include "platform/gpu/Layer.hpp"
#include "platform/storage/DeviceStore.hpp"

#include <stdexcept>

namespace pm {
namespace {

Host* currentHost = nullptr;

} // namespace

Host& Host::current() {
    if (!currentHost) {
        throw std::logic_error("No host is running");
    }
    return *currentHost;
}

Host::Host(Window& window, EventSource& events, gpu::Device& device)
    : _window(window),
      _events(events),
      _renderer(device),
      _stage(std::make_shared<Stage>(window)),
      _displayList(*_stage, _renderer),
      _input(*_stage) {
    currentHost = this;
}

Host::~Host() {
    // The application goes while the stage and the system are still there for its destructors.
    while (!_stage->children().empty()) {
        const display::DisplayObjectPtr child = _stage->children().back();
        _stage->removeChild(*child);
    }
    // Cleared only after the children have gone, because their destructors may still ask for
    // `Host::current`.
    currentHost = nullptr;
}

void Host::start(const std::shared_ptr<Application>& application) {
    _stage->addChild(application);
    // This only raises the flag. The event itself comes from `followWindow` in the next frame,
    // when the application has had its start in which to add listeners.
    _stage->_isResizeDue = true;
    application->start(*_stage);
}

void Host::run() {
    int undrawnFrames = 0;
    while (!_hasExited) {
        runFrame();

        // The game counts in frames, so a slow display costs pictures and not speed.
        const bool isBehind = Clock::now() >= nextFrameDue();
        // At most 3 frames in a row go undrawn. The fourth is drawn however late it is, so a
        // display that is always too slow still shows something.
        if (isBehind && undrawnFrames < FramePacer::MAX_FRAMES_BEHIND) {
            ++undrawnFrames;
        } else {
            undrawnFrames = 0;
            draw();
            _renderer.present();
        }
        waitForFrame();
    }
    end();
}

void Host::end() {
    DeviceStore::endRun();
}

void Host::runFrame() {
    _pacer.beginFrame();
    deliverReports();
    if (!_hasExited) {
        Timer::runDue();
    }
    if (!_hasExited) {
        Tween::tickAll();
        _stage->advanceFrame();
        _stage->overlay().advanceFrame();
        _stage->frameEntered.dispatch();
    }
}

int Host::draw() {
    _renderer.beginFrame();
    if (const gpu::Layer* layer = gpu::Layer::current()) {
        layer->render(_renderer);
    }
    _displayList.render();
    _renderer.endFrame();
    return _renderer.drawCalls();
}

void Host::deliverReports() {
    // The size is settled before any report is delivered, so that input listeners already find the
    // stage as large as the window.
    _stage->followWindow();
    _input.beginFrame();
    while (!_hasExited) {
        const std::optional<Report> report = _waitingReport ? std::exchange(_waitingReport, {}) : _events.poll();
        // The loop stops at the first report that must wait instead of passing over it, which
        // keeps the order. When a finger's press and release arrive together, the press is
        // delivered now and the release is stored; the next frame takes it first, after
        // `beginFrame` has forgotten the press.
        if (!report || _input.mustWait(*report)) {
            _waitingReport = report;
            return;
        }
        if (const auto* contact = std::get_if<ContactReport>(&*report)) {
            _input.deliver(*contact);
        } else if (const auto* key = std::get_if<KeyReport>(&*report)) {
            _input.deliver(*key);
        } else {
            deliver(std::get<Notice>(*report));
        }
    }
}

void Host::deliver(Notice notice) {
    switch (notice) {
    case Notice::RESIZED:
        _stage->followWindow();
        _renderer.redrawNextFrame();
        break;
    case Notice::EXPOSED:
        _renderer.redrawNextFrame();
        break;
    case Notice::FOCUS_GAINED:
    case Notice::FOCUS_LOST:
        setFocus(notice == Notice::FOCUS_GAINED);
        break;
    case Notice::INVOKED:
        _stage->invoked.dispatch();
        break;
    case Notice::CONTEXT_LOST:
        // Listeners drop what belonged to the old context first. The redraw has to be asked for,
        // since an unchanged picture would otherwise not be drawn again.
        _renderer.contextLost.dispatch();
        _renderer.redrawNextFrame();
        break;
    case Notice::QUIT:
        exit();
        break;
    }
}

void Host::setFocus(bool hasFocus) {
    // A notice that repeats the known focus does nothing. A host starts out as focused, so a first
    // `FOCUS_GAINED` is such a repeat.
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) {
        return;
    }
    if (hasFocus) {
        _stage->activated.dispatch();
    } else {
        // The fingers are lifted before `deactivated` goes out, so its listeners find no touch
        // still down.
        _input.endContacts();
        _stage->deactivated.dispatch();
    }
}

void Host::waitForFrame() {
    const Clock::Duration frameDue = nextFrameDue();
    for (auto now = Clock::now(); now < frameDue && !_hasExited; now = Clock::now()) {
        // Without a timer, the frame's own time stands in. With a timer due in 4 ms and the frame
        // in 10, this sleeps 4 ms, runs the timer, reads the clock again and sleeps for what is
        // left.
        const Clock::Duration timerDue = Timer::nextDue().value_or(frameDue);
        if (timerDue <= now) {
            Timer::runDue();
        } else {
            _events.sleep(std::min(timerDue, frameDue) - now);
        }
    }
}

} // namespace pm
