#pragma once

#include "platform/core/Matrix.hpp"
#include "platform/core/Signal.hpp"
#include "platform/host/Events.hpp"

#include <memory>

namespace pm::gpu {

class Renderer;
class Sprite;

/// Anything on the GPU layer. Its content is shifted by minus the pivot, scaled, skewed, turned and then placed.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    double x = 0;
    double y = 0;
    double pivotX = 0;
    double pivotY = 0;
    double scaleX = 1;
    double scaleY = 1;
    double skewX = 0;    ///< Radians.
    double rotation = 0; ///< Radians, clockwise.
    double alpha = 1;
    bool visible = true;

    /// When false, touches pass through the object and everything in it.
    bool touchable = true;

    /// A touch that began on this object, or on one inside it, until it ends. Its position is on the stage.
    Signal<const TouchEvent&> touched;

    [[nodiscard]] Point position() const { return {x, y}; }
    void setPosition(Point position);

    [[nodiscard]] Sprite* parent() const { return _parent; }
    void removeFromParent();

    /// From the object's own space to its parent's.
    [[nodiscard]] Matrix matrix() const;

    [[nodiscard]] Point localToGlobal(Point local) const;
    [[nodiscard]] Point globalToLocal(Point global) const;

    /// The content's extent in the object's own space.
    [[nodiscard]] virtual Rectangle bounds() const = 0;

    /// Lets go of what the object draws with; a texture that others hold stays whole.
    virtual void dispose() = 0;

    /// Draws the object, if it is visible.
    void render(Renderer& renderer, const Matrix& parentToWindow, double parentOpacity) const;

    /// The topmost object that takes a touch at a point of the parent's space: this one, one inside it, or null.
    [[nodiscard]] DisplayObject* hitTest(Point inParent);

private:
    friend class Sprite;

    virtual void renderContent(Renderer& renderer, const Matrix& toWindow, double opacity) const = 0;
    [[nodiscard]] virtual DisplayObject* hitTestContent(Point local);
    [[nodiscard]] Matrix globalMatrix() const;

    Sprite* _parent = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace pm::gpu
