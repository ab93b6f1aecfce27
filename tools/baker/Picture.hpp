#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Layer.hpp"

namespace pm::baker {

/// A picture's pixels, on a grid that has a corner at the picture's origin.
struct Drawing {
    display::Layer pixels;
    double pixelsPerUnit;
};

/// A drawing on the display list. Exported at the drawing's own resolution, it keeps every pixel as it is.
class Picture final : public display::DisplayObject {
public:
    explicit Picture(std::shared_ptr<const Drawing> drawing);

    [[nodiscard]] double pixelsPerUnit() const { return _drawing->pixelsPerUnit; }

    [[nodiscard]] Rectangle bounds() const override;
    void paint(display::Canvas& canvas) const override;

private:
    std::shared_ptr<const Drawing> _drawing;
};

} // namespace pm::baker
