#pragma once

#include "platform/display/Container.hpp"

#include <optional>
#include <string_view>

namespace pm::display {

/// A container whose children change with numbered frames, counted from 1. It plays until it is stopped.
/// Without frames of its own it counts as one frame that holds whatever children it is given.
class TimelineClip : public Container {
public:
    /// One child on one frame. The same object may stand on many frames. Children added by hand stay above them.
    struct Placement {
        DisplayObjectPtr object;
        Matrix matrix{};
        ColorTransform colorTransform{};
    };

    /// Appends a frame with its children, bottom first. The first one is shown at once.
    void addFrame(std::vector<Placement> placements, std::optional<std::string> label = std::nullopt);

    [[nodiscard]] int totalFrames() const;
    [[nodiscard]] int currentFrame() const;

    /// The label that the current frame itself carries.
    [[nodiscard]] std::optional<std::string> currentFrameLabel() const;

    /// A number outside the frames goes to the nearest frame.
    void gotoAndStop(int frame);

    /// Answers false, and changes nothing, when no frame carries the label.
    bool gotoAndStop(std::string_view label);

    void play();
    void stop();
    [[nodiscard]] bool isPlaying() const;

    void advanceFrame() override;

private:
    struct Frame {
        std::vector<Placement> placements;
        std::optional<std::string> label;
    };

    void show(std::size_t index);
    void placeChildren();

    std::vector<Frame> _frames;
    std::size_t _frameIndex = 0;
    bool _isPlaying = true;
};

using TimelineClipPtr = std::shared_ptr<TimelineClip>;

} // namespace pm::display
