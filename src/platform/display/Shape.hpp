#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Graphics.hpp"

namespace pm::display {

/// A display object made of vector outlines.
class Shape final : public DisplayObject {
public:
    /// Never null.
    [[nodiscard]] Graphics* graphics() override;

    [[nodiscard]] Rectangle bounds() const override;
    void paint(Canvas& canvas) const override;

private:
    Graphics _graphics{[this] { invalidate(); }};
};

} // namespace pm::display
