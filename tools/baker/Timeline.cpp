/*
 * Gathers the parts of each frame in lists and turns the lists into a clip. `hold` and `move` both
 * work through `show`, so the order of calls alone decides what covers what.
 */
#include "tools/baker/Timeline.hpp"

namespace pm::baker {

Timeline::Timeline(int frames) : _frames(frames) {}

Timeline& Timeline::show(int frame, const Part& part, const Matrix& matrix) {
    // A part scaled to nothing in either direction is left out of the frame, so a track can hide
    // it with a scale of 0.
    const bool hasArea = matrix.a * matrix.d != matrix.b * matrix.c;
    if (hasArea) {
        _frames.at(frame - 1).push_back({part, matrix});
    }
    return *this;
}

Timeline& Timeline::hold(const Part& part, const Place& place) {
    // A track of one key rests on it throughout.
    return move(part, {{1, place}});
}

Timeline& Timeline::move(const Part& part, const Track<Place>& track, double delay) {
    for (int frame = 1; frame <= frames(); ++frame) {
        show(frame, part, track.at(frame - delay).matrix());
    }
    return *this;
}

display::TimelineClipPtr Timeline::clip(const std::string& name) const {
    auto clip = std::make_shared<display::TimelineClip>();
    if (!name.empty()) {
        clip->setName(name);
    }
    for (const auto& placements : _frames) {
        clip->addFrame(placements);
    }
    return clip;
}

display::TimelineClipPtr alternatives(const std::vector<Part>& parts, const std::string& name) {
    Timeline timeline(static_cast<int>(parts.size()));
    for (int frame = 1; frame <= timeline.frames(); ++frame) {
        timeline.show(frame, parts[frame - 1]);
    }
    return timeline.clip(name);
}

} // namespace pm::baker
