#pragma once

#include "platform/display/DisplayObject.hpp"

#include <span>

namespace pm::display {

/// A display object that holds others, bottom first. Adding a child takes it from where it was.
class Container : public DisplayObject {
public:
    ~Container() override;

    void addChild(DisplayObjectPtr child);

    /// An index past the end adds on top. Throws `std::invalid_argument` for a child that holds this container.
    void addChildAt(DisplayObjectPtr child, std::size_t index);

    /// Does nothing for an object that is not a child.
    void removeChild(const DisplayObject& child);

    /// Valid until the children change.
    [[nodiscard]] std::span<const DisplayObjectPtr> children() const;

    [[nodiscard]] Rectangle bounds() const override;
    void paint(Canvas& canvas) const override;
    void advanceFrame() override;

protected:
    [[nodiscard]] Rectangle paintedContentBounds() const override;

private:
    std::vector<DisplayObjectPtr> _children;
};

} // namespace pm::display
