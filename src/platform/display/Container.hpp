#pragma once

#include "platform/display/DisplayObject.hpp"

#include <span>

namespace pm::display {

/// A display object that holds others, bottom first. Adding a child takes it from where it was.
class Container : public DisplayObject {
public:
    ~Container() override;

    void addChild(DisplayObjectPtr child);
    void addChildAt(DisplayObjectPtr child, std::size_t index);

    /// Does nothing for an object that is not a child.
    void removeChild(const DisplayObject& child);

    /// Valid until the children change.
    [[nodiscard]] std::span<const DisplayObjectPtr> children() const;

    [[nodiscard]] Rectangle bounds() const override;
    void paint(Canvas& canvas) const override;
};

} // namespace pm::display
