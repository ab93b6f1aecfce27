#pragma once

#include "platform/display/Shape.hpp"
#include "platform/display/TimelineClip.hpp"

/// Short ways to build trees of the CPU display list.
namespace pm::test {

using Placements = std::vector<display::TimelineClip::Placement>;

constexpr Argb RED = 0xFFFF0000;
constexpr Argb GREEN = 0xFF00FF00;
constexpr Argb BLUE = 0xFF0000FF;
constexpr Argb WHITE = 0xFFFFFFFF;

inline std::shared_ptr<display::Shape> makeBox(std::string name, const Rectangle& area = {0, 0, 10, 10},
                                               Argb colour = RED) {
    auto shape = std::make_shared<display::Shape>();
    shape->setName(std::move(name));
    shape->graphics()->beginFill(colour);
    shape->graphics()->drawRoundRect(area, 0);
    return shape;
}

inline display::TimelineClipPtr makeClip(std::string name, const std::vector<Placements>& frames = {}) {
    auto clip = std::make_shared<display::TimelineClip>();
    clip->setName(std::move(name));
    for (const Placements& frame : frames) {
        clip->addFrame(frame);
    }
    return clip;
}

/// A clip of one frame.
inline display::TimelineClipPtr makeStill(std::string name, Placements children) {
    auto clip = makeClip(std::move(name));
    clip->addFrame(std::move(children));
    return clip;
}

/// A clip whose frame n has the label "f" + n and shows its one child at x = n.
inline display::TimelineClipPtr makeSlider(std::string name, int frames, const display::DisplayObjectPtr& child) {
    auto clip = makeClip(std::move(name));
    for (int frame = 1; frame <= frames; ++frame) {
        clip->addFrame({{child, Matrix::translation(frame, 0)}}, "f" + std::to_string(frame));
    }
    return clip;
}

inline Bitmap draw(const display::DisplayObject& object, int width, int height, const Matrix& transform = {}) {
    Bitmap bitmap(width, height);
    object.drawInto(bitmap, transform);
    return bitmap;
}

} // namespace pm::test
