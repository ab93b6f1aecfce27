#pragma once

#include "platform/bitmap/Bitmap.hpp"
#include "platform/core/Matrix.hpp"
#include "platform/display/ColorTransform.hpp"
#include "platform/display/Filter.hpp"

#include <memory>
#include <string>
#include <vector>

namespace pm::display {

class Canvas;
class Container;
class Graphics;

/// Anything on the display list that the CPU draws: placed in its parent by a matrix, tinted, and filtered.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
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
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace pm::display
