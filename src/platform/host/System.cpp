/*
 * Passes requests on to the window of the running host, and itself remembers the cursor's name,
 * its visibility and the touch mode. These three belong to the process and not to a host, so
 * reading them needs none, while a call that has to reach the window throws `std::logic_error`
 * when no host lives.
 */
#include "platform/host/System.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/host/Host.hpp"

namespace pm {
namespace {

bool isCursorShown = true;
std::string cursorName(System::CURSOR_AUTO);
MultitouchMode touchMode = MultitouchMode::NONE;

Window& window() {
    return Host::current().window();
}

void setCursorShown(bool isShown) {
    // Calls do not nest: after two `hideCursor` calls, of which only the first reaches the window,
    // one `showCursor` brings the cursor back.
    if (std::exchange(isCursorShown, isShown) != isShown) {
        window().setCursorVisible(isShown);
    }
}

} // namespace

void System::showCursor() {
    setCursorShown(true);
}

void System::hideCursor() {
    setCursorShown(false);
}

bool System::isCursorVisible() {
    return isCursorShown;
}

// The view looks into the stored name, so it holds only until `setCursor` changes that name.
std::string_view System::cursor() {
    return cursorName;
}

void System::setCursor(std::string_view name) {
    if (name != cursorName) {
        cursorName = name;
        window().setCursor(name);
    }
}

void System::registerCursor(std::string name, const Bitmap& picture, Point hotspot) {
    window().registerCursor(std::move(name), picture, hotspot);
}

void System::setIdleMode(IdleMode mode) {
    window().setKeepAwake(mode == IdleMode::KEEP_AWAKE);
}

MultitouchMode System::multitouchMode() {
    return touchMode;
}

void System::setMultitouchMode(MultitouchMode mode) {
    touchMode = mode;
}

double System::screenDpi() {
    return window().screenDpi();
}

std::vector<std::string> System::preferredLanguages() {
    return window().preferredLanguages();
}

std::string System::applicationVersion() {
    return PITCHMOOR_VERSION;
}

std::string System::platformName() {
    return window().platformName();
}

void System::openURL(const std::string& url) {
    // The callback keeps its own copy of the link, because it may run after this call has
    // returned.
    window().openURL(url, [url] { Diagnostics::print("Cannot open ", url); });
}

void System::exit() {
    Host::current().exit();
}

} // namespace pm
