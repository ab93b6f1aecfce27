/*
 * Finds a place for each rectangle by trying it in the top left corner of the free rectangles.
 * insert() asks findPlace() for the candidate with the lowest score and hands a hit to place(),
 * which cuts it out of the free list and records it as used. The contact score reads the used list
 * too, so both lists have to change together.
 */
#include "framework/utils/MaxRectsBinPack.hpp"

#include "platform/core/Diagnostics.hpp"

#include <algorithm>

namespace pm {
namespace {

// Strict comparisons let neighbours share an edge: spans 0 to 10 and 10 to 20 do not overlap.
bool overlap(const Rectangle& a, const Rectangle& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

// Edges may coincide, so two equal rectangles lie inside each other.
bool liesInside(const Rectangle& inner, const Rectangle& outer) {
    return inner.left() >= outer.left() && inner.top() >= outer.top() && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Spans 0 to 10 and 6 to 20 share 4. For 0 to 5 and 8 to 9 the difference is -3, which is raised
// to 0.
double commonLength(double begin, double end, double otherBegin, double otherEnd) {
    return std::max(std::min(end, otherEnd) - std::max(begin, otherBegin), 0.0);
}

/// Appends what is left of `free` above, below, left and right of `placed`. These parts overlap one another.
void appendRemainders(std::vector<Rectangle>& parts, const Rectangle& free, const Rectangle& placed) {
    // With `free` at 0, 0 sized 100 by 100 and `placed` at 0, 0 sized 30 by 20, the parts above
    // and to the left have no extent. What remains is 0, 20 sized 100 by 80 and 30, 0 sized 70 by
    // 100.
    for (const Rectangle& part : {Rectangle{free.x, free.y, free.width, placed.top() - free.top()},
                                  Rectangle{free.x, placed.bottom(), free.width, free.bottom() - placed.bottom()},
                                  Rectangle{free.x, free.y, placed.left() - free.left(), free.height},
                                  Rectangle{placed.right(), free.y, free.right() - placed.right(), free.height}}) {
        if (!part.isEmpty()) {
            parts.push_back(part);
        }
    }
}

} // namespace

MaxRectsBinPack::MaxRectsBinPack(int width, int height, bool rotations)
    : binWidth(width),
      binHeight(height),
      allowRotations(rotations),
      freeRectangles{{0, 0, static_cast<double>(width), static_cast<double>(height)}} {}

Rectangle MaxRectsBinPack::insert(int width, int height, Heuristic method) {
    const Rectangle found = findPlace(width, height, method);
    if (method == BestLongSideFit) {
        Diagnostics::print("(x=", found.x, ", y=", found.y, ", w=", found.width, ", h=", found.height, ")");
    }
    // The height doubles as the sign of success: findPlace() returns an untouched Rectangle when
    // nothing fits, and that must not reach the lists.
    if (found.height != 0) {
        place(found);
    }
    return found;
}

Rectangle MaxRectsBinPack::findPlace(double width, double height, Heuristic method) const {
    Rectangle best;
    std::optional<Score> bestScore;
    const auto consider = [&](const Rectangle& candidate, const Rectangle& free) {
        const auto candidateScore = liesInside(candidate, free) ? score(candidate, free, method) : std::nullopt;
        // Only a strictly lower score replaces the best one, so on a tie the unturned candidate
        // wins over the turned one in the same free rectangle.
        if (candidateScore && (!bestScore || *candidateScore < *bestScore)) {
            best = candidate;
            bestScore = candidateScore;
        }
    };
    for (const Rectangle& free : freeRectangles) {
        consider({free.x, free.y, width, height}, free);
        if (allowRotations) {
            consider({free.x, free.y, height, width}, free);
        }
    }
    return best;
}

std::optional<MaxRectsBinPack::Score> MaxRectsBinPack::score(const Rectangle& candidate, const Rectangle& free,
                                                             Heuristic method) const {
    // The braces matter: minmax over a list returns copies, while two separate temporaries would
    // leave dangling references. A 30 by 40 candidate in a 100 by 50 space leaves 70 and 10, so
    // the short side is 10 and the long side 70.
    const auto [shortSide, longSide] = std::minmax({free.width - candidate.width, free.height - candidate.height});
    switch (method) {
    case BestShortSideFit:
        return Score{shortSide, longSide};
    case BestLongSideFit:
        return Score{longSide, shortSide};
    case BestAreaFit:
        // The candidate's area is the same in every comparison of one search, so the size of the
        // free rectangle decides.
        return Score{free.width * free.height - candidate.width * candidate.height, shortSide};
    case BottomLeftRule:
        return Score{candidate.bottom(), candidate.left()};
    case ContactPointRule:
        // More contact is better but lower scores win, hence the minus sign.
        return Score{-contactLength(candidate), 0};
    }
    return std::nullopt;
}

double MaxRectsBinPack::contactLength(const Rectangle& candidate) const {
    double length = 0;
    if (candidate.left() == 0 || candidate.right() == binWidth) {
        length += candidate.height;
    }
    if (candidate.top() == 0 || candidate.bottom() == binHeight) {
        length += candidate.width;
    }
    for (const Rectangle& used : usedRectangles) {
        // Touching edge lines are not enough, as the rectangles may be far apart along that line;
        // commonLength() then adds 0.
        if (used.left() == candidate.right() || used.right() == candidate.left()) {
            length += commonLength(used.top(), used.bottom(), candidate.top(), candidate.bottom());
        }
        if (used.top() == candidate.bottom() || used.bottom() == candidate.top()) {
            length += commonLength(used.left(), used.right(), candidate.left(), candidate.right());
        }
    }
    return length;
}

void MaxRectsBinPack::place(const Rectangle& placed) {
    // The parts are gathered before the erasure, since they are computed from the very rectangles
    // that it removes.
    std::vector<Rectangle> parts;
    for (const Rectangle& free : freeRectangles) {
        if (overlap(free, placed)) {
            appendRemainders(parts, free, placed);
        }
    }
    std::erase_if(freeRectangles, [&](const Rectangle& free) { return overlap(free, placed); });

    // Only the new parts can lie inside another free rectangle. Of two equal ones, the later stays.
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        // Earlier parts need no separate check. Each was either added to `freeRectangles`, which
        // is searched first, or dropped because something else holds it, and that also holds
        // whatever lies inside it.
        const auto holdsPart = [&](const Rectangle& other) { return liesInside(*part, other); };
        if (std::ranges::none_of(freeRectangles, holdsPart) && std::none_of(part + 1, parts.end(), holdsPart)) {
            freeRectangles.push_back(*part);
        }
    }
    usedRectangles.push_back(placed);
}

} // namespace pm
