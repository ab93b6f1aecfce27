/*
 * Plays frames by swapping children: `show` removes the objects of the old frame, and
 * `placeChildren` puts in those of the new one. Playing and jumping only choose the index, which
 * counts from 0 inside and from 1 for callers.
 */
#include "platform/display/TimelineClip.hpp"

#include <algorithm>

namespace pm::display {

void TimelineClip::addFrame(std::vector<Placement> placements, std::optional<std::string> label) {
    _frames.push_back({std::move(placements), std::move(label)});
    if (_frames.size() == 1) {
        placeChildren();
    }
}

int TimelineClip::totalFrames() const {
    return std::max(static_cast<int>(_frames.size()), 1);
}

int TimelineClip::currentFrame() const {
    return static_cast<int>(_frameIndex) + 1;
}

std::optional<std::string> TimelineClip::currentFrameLabel() const {
    return _frames.empty() ? std::nullopt : _frames[_frameIndex].label;
}

void TimelineClip::gotoAndStop(int frame) {
    stop();
    if (!_frames.empty()) {
        // With five frames, 9 becomes frame 5 at index 4, and 0 becomes frame 1 at index 0.
        show(std::clamp(frame, 1, totalFrames()) - 1);
    }
}

bool TimelineClip::gotoAndStop(std::string_view label) {
    // The earliest of several equal labels wins. A frame without a label matches nothing, not even
    // an empty text.
    const auto found = std::ranges::find_if(_frames, [label](const Frame& frame) { return frame.label == label; });
    if (found == _frames.end()) {
        return false;
    }
    gotoAndStop(static_cast<int>(found - _frames.begin()) + 1);
    return true;
}

void TimelineClip::play() {
    _isPlaying = true;
}

void TimelineClip::stop() {
    _isPlaying = false;
}

bool TimelineClip::isPlaying() const {
    return _isPlaying;
}

void TimelineClip::advanceFrame() {
    // The children go first, so that one which this frame brings in is seen on the frame it stands at.
    Container::advanceFrame();
    if (_isPlaying && _frames.size() > 1) {
        show((_frameIndex + 1) % _frames.size());
    }
}

// Going to the current frame does nothing while all its objects are still children here, which
// keeps changes made to them since. If one has left, the whole frame is placed anew. There must be
// at least one frame.
void TimelineClip::show(std::size_t index) {
    const auto& shown = _frames[_frameIndex].placements;
    const auto isStillHere = [this](const Placement& placement) { return placement.object->parent() == this; };
    if (index == _frameIndex && std::ranges::all_of(shown, isStillHere)) {
        return;
    }
    for (const Placement& placement : shown) {
        removeChild(*placement.object);
    }
    _frameIndex = index;
    placeChildren();
}

// Depths count up from 0, which pushes other children above the frame's own.
void TimelineClip::placeChildren() {
    std::size_t depth = 0;
    for (const Placement& placement : _frames[_frameIndex].placements) {
        addChildAt(placement.object, depth++);
        placement.object->setMatrix(placement.matrix);
        placement.object->setColorTransform(placement.colorTransform);
    }
}

} // namespace pm::display
