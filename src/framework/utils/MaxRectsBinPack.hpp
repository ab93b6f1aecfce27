#pragma once

#include "platform/core/Rectangle.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace pm {

/// Places rectangles one at a time into a bin of fixed size, without overlap, by the MAXRECTS algorithm:
/// it keeps every largest free rectangle of the bin, and cuts each placed rectangle out of those it overlaps.
class MaxRectsBinPack {
public:
    enum class Heuristic {
        BestShortSideFit = 0, ///< Leaves the least room along the tighter side of a free rectangle.
        BestLongSideFit = 1,  ///< Leaves the least room along the looser side.
        BestAreaFit = 2,      ///< Takes the smallest free rectangle.
        BottomLeftRule = 3,   ///< Keeps the bottom edge, then the left edge, nearest to the origin.
        ContactPointRule = 4, ///< Touches the most of the bin's sides and of placed rectangles.
    };
    using enum Heuristic;

    const int binWidth;
    const int binHeight;
    bool allowRotations;

    /// In the order of placing.
    std::vector<Rectangle> usedRectangles;

    /// None lies inside another. Of equally good places, the one earlier in this list is taken.
    std::vector<Rectangle> freeRectangles;

    MaxRectsBinPack(int width, int height, bool rotations = true);

    /// Answers the place, with width and height swapped if the rectangle was turned, or a height of 0 if there is none.
    Rectangle insert(int width, int height, Heuristic method);

private:
    /// The first number decides, and the second breaks ties. Lower is better.
    using Score = std::pair<double, double>;

    [[nodiscard]] Rectangle findPlace(double width, double height, Heuristic method) const;
    [[nodiscard]] std::optional<Score> score(const Rectangle& candidate, const Rectangle& free, Heuristic method) const;
    [[nodiscard]] double contactLength(const Rectangle& candidate) const;
    void place(const Rectangle& placed);
};

} // namespace pm
