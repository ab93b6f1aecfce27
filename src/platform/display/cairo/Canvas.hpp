#pragma once

#include "platform/core/Handle.hpp"
#include "platform/display/DisplayObject.hpp"

#include <cairo.h>

namespace pm::display {

/// What display objects paint on: a Cairo context over a layer.
class Canvas {
public:
    /// `transform` leads from the painter's space to the picture that the layer is part of.
    explicit Canvas(Layer& target, const Matrix& transform = {});

    /// Set to the own space of the object that is painting. Its state is restored when the object has finished.
    [[nodiscard]] cairo_t* context() const { return _context.get(); }

    void setColour(Argb colour);

    /// Draws an object as its parent shows it: placed, filtered and tinted, unless it is hidden.
    void draw(const DisplayObject& object);

    /// Draws a layer at its place in the current space, smoothed if that is not the pixel grid.
    void draw(const Layer& layer, double alpha = 1);

    /// An object's content and filters drawn through `transform`, complete at least inside `visibleArea`.
    [[nodiscard]] static Layer render(const DisplayObject& object, const Matrix& transform,
                                      const Rectangle& visibleArea);

private:
    void drawAsLayer(const DisplayObject& object, const Matrix& transform);
    void drawTinted(const Layer& layer, const ColorTransform& colours);

    [[nodiscard]] static const LayerCache& cacheOf(const DisplayObject& object, const Matrix& transform);

    [[nodiscard]] Matrix transform() const;
    void setTransform(const Matrix& transform);

    Handle<cairo_t, cairo_destroy> _context;
};

} // namespace pm::display
