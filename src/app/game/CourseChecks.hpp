#pragma once

#include "platform/bitmap/Bitmap.hpp"

#include <span>
#include <vector>

// What the course generator measures on its bitmap to tell whether a course can be played.

namespace pm {

/// The first column of row `y` that holds the colour, or -1.
[[nodiscard]] int checkHLine(const Bitmap& noise, int y, Argb findColour);

/// The first row of column `x` that holds the colour, or -1.
[[nodiscard]] int checkVLine(const Bitmap& noise, int x, Argb findColour);

/// Whether the sky is open over the topmost `badColour` pixel of column `x`: in a strip of `width` columns around it,
/// the colour rises at most 20 rows higher. False when the column lacks the colour, or has it that close to the top.
[[nodiscard]] bool checkClearance(const Bitmap& noise, int x, int width, Argb badColour);

/// The lengths of the colour's runs along row `y`, without one that reaches the right edge.
[[nodiscard]] std::vector<int> checkHLineLengths(const Bitmap& noise, int y, Argb findColour);

/// The lengths of the colour's runs down column `x`, without one that reaches the bottom.
[[nodiscard]] std::vector<int> checkVLineLengths(const Bitmap& noise, int x, Argb findColour);

[[nodiscard]] bool areAnyLessThan(std::span<const int> numbers, int value);

} // namespace pm
