/*
 * Combines and applies per-channel linear colour changes.
 */
#include "platform/display/ColorTransform.hpp"

#include "platform/display/Pixel.hpp"

namespace pm::display {

ColorTransform ColorTransform::then(const ColorTransform& next) const {
    // Follows from (c * m1 + o1) * m2 + o2, so this offset is scaled by the next multiplier. With
    // 0.5 and 20, then 2 and 10, the result is 1 and 50: a red of 100 becomes 150 either way.
    // Nothing is limited to 0 to 255 between the two steps.
    return {redMultiplier * next.redMultiplier,
            greenMultiplier * next.greenMultiplier,
            blueMultiplier * next.blueMultiplier,
            alphaMultiplier * next.alphaMultiplier,
            redOffset * next.redMultiplier + next.redOffset,
            greenOffset * next.greenMultiplier + next.greenOffset,
            blueOffset * next.blueMultiplier + next.blueOffset,
            alphaOffset * next.alphaMultiplier + next.alphaOffset};
}

Argb ColorTransform::apply(Argb colour) const {
    const Pixel in = Pixel::of(colour);
    return Pixel{toChannel(in.alpha * alphaMultiplier + alphaOffset), toChannel(in.red * redMultiplier + redOffset),
                 toChannel(in.green * greenMultiplier + greenOffset), toChannel(in.blue * blueMultiplier + blueOffset)}
        .packed();
}

} // namespace pm::display
