#pragma once

#include "platform/display/DisplayObject.hpp"

namespace pm::display {

/// Shows a bitmap, one pixel to a unit, with its top-left corner at the origin.
class BitmapView final : public DisplayObject {
public:
    explicit BitmapView(std::shared_ptr<const Bitmap> bitmap);

    [[nodiscard]] const std::shared_ptr<const Bitmap>& bitmap() const;

    [[nodiscard]] Rectangle bounds() const override;
    void paint(Canvas& canvas) const override;

private:
    std::shared_ptr<const Bitmap> _bitmap;
};

} // namespace pm::display
