/*
 * Declares the event source that the host polls; the private helpers each turn one kind of SDL
 * event into a report, or into nothing.
 */
#pragma once

#include "platform/host/EventSource.hpp"
#include "platform/host/sdl/SdlWindow.hpp"

namespace pm {

/// Reports SDL's events. SDL makes a quit event of SIGTERM and SIGINT too.
class SdlEventSource final : public EventSource {
public:
    explicit SdlEventSource(const SdlWindow& window);

    [[nodiscard]] std::optional<Report> poll() override;
    void sleep(Clock::Duration duration) override;

private:
    [[nodiscard]] std::optional<Report> translate(const SDL_Event& event) const;
    [[nodiscard]] std::optional<Report> mouse(Uint32 device, TouchPhase phase, int x, int y) const;
    [[nodiscard]] std::optional<Report> button(const SDL_MouseButtonEvent& event, TouchPhase phase) const;
    [[nodiscard]] std::optional<Report> finger(const SDL_TouchFingerEvent& event, TouchPhase phase) const;

    // Needed for converting positions at the time of each event, so the window must outlive this
    // object.
    const SdlWindow& _window;
};

} // namespace pm
