#pragma once

#include "platform/display/DisplayObject.hpp"

namespace pm {

/// A display object drawn for export, under the settings of `FlAnExporter`. A point of the object's own space lies at
/// the pixel (point - corner of `bounds`) * quality * scale + edge.
struct Drawing {
    struct Style {
        double quality = 1;
        Point scale{1, 1};
        int edge = 0;
        bool trim = false;
        display::ColorTransform colours{};

        friend bool operator==(const Style&, const Style&) = default;
    };

    Rectangle bounds;
    Bitmap bitmap;

    /// Draws an area of the object, or all of it if the area is empty, with room for its glow and blur.
    [[nodiscard]] static Drawing of(const display::DisplayObject& object, const Style& style,
                                    const Rectangle& area = {});

    /// The tints and fades of the object and of all its ancestors; with `fullAlpha`, without the object's own fade.
    [[nodiscard]] static display::ColorTransform coloursOf(const display::DisplayObject& object, bool fullAlpha);

    friend bool operator==(const Drawing&, const Drawing&) = default;
};

} // namespace pm
