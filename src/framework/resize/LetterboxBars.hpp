#pragma once

#include "platform/display/Container.hpp"

namespace pm {

/// Four black bars around a rectangle.
class LetterboxBars final : public display::Container {
public:
    LetterboxBars();

    /// Lays the bars just outside `frame`, which is centred on the origin, to cover a screen of the given size.
    void place(const Rectangle& frame, double screenWidth, double screenHeight);
};

} // namespace pm
