/*
 * Pushes made-up events into SDL's own queue and checks what the event source makes of them: a
 * contact, a key, a notice or nothing at all. The fixture opens a 400 by 200 window on the dummy
 * driver and empties the queue of what that caused. Each event then goes through reportOf, which
 * polls until a report comes or the event has been swallowed.
 */
#include "platform/host/sdl/SdlEventSource.hpp"

#include "platform/host/Keys.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

class SdlEventSourceTest : public testing::Test {
protected:
    SdlEventSourceTest() {
        while (source.poll()) {
        }
    }

    // An event that the source drops yields no report, so the loop cannot simply wait for one: it
    // gives up when the queue holds no more events of that type.
    std::optional<Report> reportOf(SDL_Event event) {
        SDL_PushEvent(&event);
        while (true) {
            // SDL ends each round of polling with an empty answer, whatever has been pushed since.
            const std::optional<Report> report = source.poll();
            if (report || !SDL_HasEvent(event.type)) {
                return report;
            }
        }
    }

    static SDL_Event click(Uint32 device, Uint8 button) {
        return {.button = {SDL_MOUSEBUTTONDOWN, 0, 0, device, button, SDL_PRESSED, 1, 0, 30, 40}};
    }

    // Finger positions are fractions of the window: 0.25 of 400 and 0.5 of 200 give the point
    // (100, 100).
    static SDL_Event touch(SDL_TouchID device) {
        return {.tfinger = {SDL_FINGERUP, 0, device, 5, 0.25F, 0.5F, 0, 0, 1, 0}};
    }

    static SdlWindow openWindow() {
        // The override priority beats a driver named in the environment. It has to be set before
        // the window is made.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return {"Test", 400, 200};
    }

    // The source is built from the window, so the window must be declared first; it is then also
    // destroyed last.
    SdlWindow window = openWindow();
    SdlEventSource source{window};
};

TEST_F(SdlEventSourceTest, TheMouseAndAFingerAreEachReportedOnceInPixels) {
    const auto mouse = std::get<ContactReport>(reportOf(click(0, SDL_BUTTON_LEFT)).value());
    EXPECT_EQ(mouse.position, (Point{30, 40}));
    EXPECT_EQ(mouse.phase, TouchPhase::BEGAN);

    const auto finger = std::get<ContactReport>(reportOf(touch(1)).value());
    EXPECT_EQ(finger.position, (Point{100, 100}));
    EXPECT_EQ(finger.phase, TouchPhase::ENDED);
    EXPECT_EQ(finger.id, 5);

    // SDL marks a mouse event made from a touch, and a touch made from the mouse, with these ids.
    // Reporting them as well would count one press twice.
    EXPECT_FALSE(reportOf(click(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT)));
    EXPECT_FALSE(reportOf(touch(SDL_MOUSE_TOUCHID)));
    EXPECT_FALSE(reportOf(click(0, SDL_BUTTON_RIGHT)));
}

TEST_F(SdlEventSourceTest, KeysHaveTheirListedCodesAlsoWhenTheyRepeat) {
    const std::vector<std::pair<SDL_Keycode, std::uint32_t>> cases{
        {SDLK_a, 65},      {SDLK_p, 80},      {SDLK_z, 90},
        {SDLK_0, 48},      {SDLK_9, 57},      {SDLK_UP, 38},
        {SDLK_ESCAPE, 27}, {SDLK_RSHIFT, 16}, {SDLK_AC_BACK, 16777238}};
    for (const auto& [symbol, code] : cases) {
        const SDL_Event event{.key = {SDL_KEYDOWN, 0, 0, SDL_PRESSED, 1, 0, 0, {SDL_SCANCODE_UNKNOWN, symbol, 0, 0}}};
        EXPECT_EQ(std::get<KeyReport>(reportOf(event).value()).keyCode, code) << SDL_GetKeyName(symbol);
        // The code must also belong to exactly one of the named keys, so that a reported key can
        // be found there without doubt.
        EXPECT_EQ(std::ranges::count(Keys::all(), code, &Keys::NamedKey::code), 1) << SDL_GetKeyName(symbol);
    }
}

TEST_F(SdlEventSourceTest, WindowAndRendererEventsBecomeNotices) {
    const auto windowEvent = [](SDL_WindowEventID id) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = id;
        return event;
    };
    const std::vector<std::pair<SDL_Event, Notice>> cases{
        {windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), Notice::RESIZED},
        {windowEvent(SDL_WINDOWEVENT_EXPOSED), Notice::EXPOSED},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), Notice::FOCUS_GAINED},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Notice::FOCUS_LOST},
        {{.type = SDL_RENDER_TARGETS_RESET}, Notice::EXPOSED},
        {{.type = SDL_RENDER_DEVICE_RESET}, Notice::CONTEXT_LOST},
    };
    for (const auto& [event, notice] : cases) {
        EXPECT_EQ(std::get<Notice>(reportOf(event).value()), notice) << event.type << " " << +event.window.event;
    }
}

TEST_F(SdlEventSourceTest, LocalesBecomeTags) {
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "pt_BR,de");
    EXPECT_THAT(window.preferredLanguages(), testing::ElementsAre("pt-BR", "de"));
}

} // namespace
} // namespace pm
