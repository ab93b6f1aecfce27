#pragma once

#include "platform/gpu/DisplayObject.hpp"

#include <span>
#include <vector>

namespace pm::gpu {

/// A GPU display object that holds others, bottom first. Adding a child takes it from where it was.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    void addChild(DisplayObjectPtr child);

    /// An index beyond the end means the top. Throws `std::invalid_argument` for the sprite itself or one around it.
    void addChildAt(DisplayObjectPtr child, std::size_t index);

    /// Does nothing for an object that is not a child.
    void removeChild(const DisplayObject& child);
    void removeChildren();

    /// Valid until the children change.
    [[nodiscard]] std::span<const DisplayObjectPtr> children() const { return _children; }

    [[nodiscard]] Rectangle bounds() const override;

    /// Disposes of every child.
    void dispose() override;

private:
    void renderContent(Renderer& renderer, const Matrix& toWindow, double opacity) const override;
    [[nodiscard]] DisplayObject* hitTestContent(Point local) override;

    std::vector<DisplayObjectPtr> _children;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace pm::gpu
