#pragma once

#include "platform/bitmap/Bitmap.hpp"
#include "platform/core/Matrix.hpp"
#include "platform/display/ColorTransform.hpp"
#include "platform/display/Filter.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pm::display {

class Canvas;
class Container;
class Graphics;
struct LayerCache;

/// Anything on the display list that the CPU draws: placed in its parent by a matrix, tinted, and filtered.
class DisplayObject {
public:
    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    /// Until it is given one, an object has an automatic name: "instance" and a number.
    [[nodiscard]] const std::string& name() const;
    void setName(std::string name);

    [[nodiscard]] Container* parent() const;

    [[nodiscard]] const Matrix& matrix() const;
    void setMatrix(const Matrix& matrix);

    [[nodiscard]] Point position() const;
    void setPosition(Point position);

    [[nodiscard]] double scaleX() const;
    [[nodiscard]] double scaleY() const;
    void setScale(double scaleX, double scaleY);

    /// Degrees, clockwise.
    [[nodiscard]] double rotation() const;
    void setRotation(double degrees);

    [[nodiscard]] const ColorTransform& colorTransform() const;
    void setColorTransform(const ColorTransform& transform);

    /// The colour transform's alpha multiplier. It applies to the object as a whole, drawn as one layer.
    [[nodiscard]] double alpha() const;
    void setAlpha(double alpha);

    [[nodiscard]] bool visible() const;
    void setVisible(bool visible);

    [[nodiscard]] const std::vector<Filter>& filters() const;
    void setFilters(std::vector<Filter> filters);

    /// Keeps the drawn content, so that moving or fading the object does not draw it again.
    [[nodiscard]] bool cacheAsBitmap() const;
    void setCacheAsBitmap(bool cache);

    /// The content's extent in the object's own space, without filters.
    [[nodiscard]] virtual Rectangle bounds() const = 0;

    /// The extent, in the object's own space, of all that drawing it can touch: with filters, without hidden children.
    [[nodiscard]] Rectangle paintedBounds() const;

    /// The content's extent in the space of another object.
    [[nodiscard]] Rectangle boundsIn(const DisplayObject& space) const;

    [[nodiscard]] Point localToGlobal(Point local) const;
    [[nodiscard]] Point globalToLocal(Point global) const;

    /// The pointer in the object's own space. The top of the tree knows where it is; off the stage it is at (0, 0).
    [[nodiscard]] virtual Point pointerPosition() const;

    /// The object's drawing surface, if it has one.
    [[nodiscard]] virtual Graphics* graphics();

    /// Draws the content and the filters over a bitmap as one layer, through `transform` and `colours`
    /// in place of the object's own matrix and colour transform.
    void drawInto(Bitmap& target, const Matrix& transform, const ColorTransform& colours = {}) const;

    /// Paints the content in the object's own space. `Canvas` is defined in display/cairo.
    virtual void paint(Canvas& canvas) const = 0;

    /// For the host: moves every playing timeline from here down on by one frame.
    virtual void advanceFrame() {}

    /// Grows whenever the content or the filters change. No two objects ever have the same one.
    [[nodiscard]] std::uint64_t revision() const;

protected:
    /// A subclass calls this whenever what it paints changes.
    void invalidate();

    /// What `paint` can touch.
    [[nodiscard]] virtual Rectangle paintedContentBounds() const;

private:
    friend class Canvas;
    friend class Container;

    void place(const Matrix& matrix);
    void placeByScaleAndRotation();
    void invalidateParent();
    [[nodiscard]] Matrix globalMatrix() const;

    std::uint64_t _revision;
    std::string _name;
    Container* _parent = nullptr;
    Matrix _matrix;

    // Kept beside the matrix, which forgets the rotation at a scale of 0 and cannot tell which axis is mirrored.
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;

    ColorTransform _colorTransform;
    std::vector<Filter> _filters;
    bool _isVisible = true;
    bool _cacheAsBitmap = false;
    mutable std::unique_ptr<LayerCache> _cache;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace pm::display
