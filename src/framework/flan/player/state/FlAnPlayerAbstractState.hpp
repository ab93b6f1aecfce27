#pragma once

#include "platform/core/Matrix.hpp"

#include <memory>
#include <optional>

namespace pm {

/// What the playback states of timelines and of images have in common.
/// States are recycled: one that a player hands out is not to be kept beyond the next update or goto.
class FlAnPlayerAbstractState {
public:
    /// The timeline that is played, or the image number that the state was made for.
    int libraryID = 0;
    int pathID = 0;

    /// An extra transform: a timeline's acts before the part is placed, an image's after.
    std::optional<Matrix> transform;

    /// Replaces the part's translation in the batch. It is the caller's own point, so later changes to it count.
    std::shared_ptr<Point> overridePosition;

    /// False hides the part and everything below it.
    bool visible = true;

    /// Set when a rebuild reaches the part and cleared by the sweep, which takes the states that lack it.
    bool isActive = false;

    /// The part's placement at the last render.
    Matrix matrix;

    /// Where a timeline's render composes the placement of each layer.
    Matrix scratchMatrix;

protected:
    FlAnPlayerAbstractState() = default;
    ~FlAnPlayerAbstractState() = default;

    void reset() {
        isActive = true;
        visible = true;
        transform.reset();
        overridePosition.reset();
    }
};

} // namespace pm
