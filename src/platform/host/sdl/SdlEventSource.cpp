/*
 * Turns SDL's queue into the host's reports, one for each call of `poll`. `translate` picks a
 * helper by event type, and events that mean nothing to the host are dropped on the way. Mouse and
 * finger positions both leave here as window pixels in a `ContactReport`, told apart by their
 * contact id.
 */
#include "platform/host/sdl/SdlEventSource.hpp"

#include "platform/host/sdl/KeyTable.hpp"

#include <thread>

namespace pm {
namespace {

constexpr std::int64_t MOUSE_ID = -1;

// A key without a code gives no report. A key that is held down reports further presses, as SDL
// repeats its key-down event.
std::optional<Report> key(const SDL_KeyboardEvent& event) {
    const std::optional<std::uint32_t> code = keyCodeOf(event.keysym);
    return code ? std::optional<Report>(KeyReport{*code, event.state == SDL_PRESSED}) : std::nullopt;
}

std::optional<Report> windowNotice(const SDL_WindowEvent& event) {
    switch (event.event) {
    // SDL sends this for every change of size, also one that the program asked for, whereas
    // `SDL_WINDOWEVENT_RESIZED` leaves those out.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return Notice::RESIZED;
    case SDL_WINDOWEVENT_EXPOSED:
        return Notice::EXPOSED;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return Notice::FOCUS_GAINED;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return Notice::FOCUS_LOST;
    default:
        return std::nullopt;
    }
}

} // namespace

SdlEventSource::SdlEventSource(const SdlWindow& window) : _window(window) {
    // A drag goes on outside the window, and the click that brings the focus back counts too.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

std::optional<Report> SdlEventSource::poll() {
    // Goes on past events without a report, so an empty result means that the queue is drained,
    // not that one event was ignored.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const std::optional<Report> report = translate(event)) {
            return report;
        }
    }
    return std::nullopt;
}

void SdlEventSource::sleep(Clock::Duration duration) {
    std::this_thread::sleep_for(duration);
}

std::optional<Report> SdlEventSource::translate(const SDL_Event& event) const {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        return button(event.button, TouchPhase::BEGAN);
    case SDL_MOUSEMOTION:
        return mouse(event.motion.which, TouchPhase::MOVED, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONUP:
        return button(event.button, TouchPhase::ENDED);
    case SDL_FINGERDOWN:
        return finger(event.tfinger, TouchPhase::BEGAN);
    case SDL_FINGERMOTION:
        return finger(event.tfinger, TouchPhase::MOVED);
    case SDL_FINGERUP:
        return finger(event.tfinger, TouchPhase::ENDED);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return key(event.key);
    case SDL_WINDOWEVENT:
        return windowNotice(event.window);
    case SDL_DROPFILE: // Also how a system hands a file or a link to an application that is already running.
    case SDL_DROPTEXT:
        // SDL leaves the dropped string to the receiver to free. The notice carries none of its
        // content.
        SDL_free(event.drop.file);
        return Notice::INVOKED;
    case SDL_APP_DIDENTERFOREGROUND:
        return Notice::INVOKED;
    // Only the contents of render targets are lost here, so drawing again is enough; a device
    // reset loses the textures too.
    case SDL_RENDER_TARGETS_RESET:
        return Notice::EXPOSED;
    case SDL_RENDER_DEVICE_RESET:
        return Notice::CONTEXT_LOST;
    case SDL_QUIT:
        return Notice::QUIT;
    default:
        return std::nullopt;
    }
}

std::optional<Report> SdlEventSource::mouse(Uint32 device, TouchPhase phase, int x, int y) const {
    // SDL repeats a finger as the mouse.
    if (device == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
    }
    // SDL gives the mouse in the desktop's units, which on a high-density display are larger than
    // pixels.
    return ContactReport{MOUSE_ID, phase, _window.toPixels({static_cast<double>(x), static_cast<double>(y)})};
}

std::optional<Report> SdlEventSource::button(const SDL_MouseButtonEvent& event, TouchPhase phase) const {
    // Other buttons are ignored, but motion is reported whether or not a button is down.
    return event.button == SDL_BUTTON_LEFT ? mouse(event.which, phase, event.x, event.y) : std::nullopt;
}

std::optional<Report> SdlEventSource::finger(const SDL_TouchFingerEvent& event, TouchPhase phase) const {
    // On phones SDL repeats the mouse as a finger; a touchpad already moves the mouse.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
    const bool isTouchpad = type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    if (event.touchId == SDL_MOUSE_TOUCHID || isTouchpad) {
        return std::nullopt;
    }
    // SDL gives finger positions as fractions of the window, so they are scaled by its pixels
    // directly: 0.5 across a width of 1280 is 640. `toPixels` would be wrong here, as it expects
    // the desktop's units.
    const PixelSize size = _window.size();
    return ContactReport{event.fingerId, phase, {double{event.x} * size.width, double{event.y} * size.height}};
}

} // namespace pm
