#pragma once

#include "platform/display/TimelineClip.hpp"
#include "tools/baker/Place.hpp"
#include "tools/baker/Track.hpp"

namespace pm::baker {

using Part = display::DisplayObjectPtr;

/// Lays parts out over frames, counted from 1, to make an authored clip. A later part covers an earlier one.
class Timeline {
public:
    explicit Timeline(int frames = 1);

    [[nodiscard]] int frames() const { return static_cast<int>(_frames.size()); }

    /// Shows a part on one frame.
    Timeline& show(int frame, const Part& part, const Matrix& matrix = {});

    /// Shows a part on every frame, at one place.
    Timeline& hold(const Part& part, const Place& place = {});

    /// Shows a part on every frame, following a track that runs `delay` frames late.
    Timeline& move(const Part& part, const Track<Place>& track, double delay = 0);

    /// The game can address the clip by its name; one without a name just plays.
    [[nodiscard]] display::TimelineClipPtr clip(const std::string& name = "") const;

private:
    std::vector<std::vector<display::TimelineClip::Placement>> _frames;
};

/// A clip that shows one of the parts on each frame.
[[nodiscard]] display::TimelineClipPtr alternatives(const std::vector<Part>& parts, const std::string& name = "");

} // namespace pm::baker
