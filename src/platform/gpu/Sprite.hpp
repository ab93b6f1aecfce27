#pragma once

#include "platform/gpu/DisplayObject.hpp"

#include <span>

namespace pm::gpu {

/// A GPU display object that holds others, bottom first. Adding a child takes it from where it was.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    void addChild(DisplayObjectPtr child);
    void addChildAt(DisplayObjectPtr child, std::size_t index);
    void removeChild(const DisplayObject& child);
    void removeChildren();

    /// Valid until the children change.
    [[nodiscard]] std::span<const DisplayObjectPtr> children() const;

    [[nodiscard]] Rectangle bounds() const override;

    /// Disposes of every child.
    void dispose() override;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace pm::gpu
