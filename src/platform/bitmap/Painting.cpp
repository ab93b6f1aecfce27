#include "platform/bitmap/Painting.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace pm {
namespace {

/// The first pixel of a line whose centre lies at or beyond a position, or the line's length when none does.
int firstPixelFrom(double position, int length) {
    return static_cast<int>(std::clamp<double>(std::ceil(position - 0.5), 0, length));
}

/// Which of `sourceLength` pixels, stretched over `length` from `start` on, lies under the centre of a pixel.
class Stretch {
public:
    Stretch(int sourceLength, double start, double length)
        : _last(sourceLength - 1), _start(start), _scale(sourceLength / length) {}

    int operator()(int pixel) const { return std::min(static_cast<int>((pixel + 0.5 - _start) * _scale), _last); }

private:
    int _last;
    double _start;
    double _scale;
};

} // namespace

void threshold(Bitmap& bitmap, Comparison comparison, Argb value, Argb colour, Argb mask) {
    // Each comparison gets a loop of its own, which has no branches and so works on many pixels at once.
    const auto paintWhere = [pixels = bitmap.pixels(), limit = value & mask, colour, mask](auto holds) {
        std::ranges::transform(pixels, pixels.begin(),
                               [=](Argb pixel) { return holds(pixel & mask, limit) ? colour : pixel; });
    };

    switch (comparison) {
    case Comparison::LESS:
        return paintWhere(std::less());
    case Comparison::LESS_OR_EQUAL:
        return paintWhere(std::less_equal());
    case Comparison::EQUAL:
        return paintWhere(std::equal_to());
    case Comparison::NOT_EQUAL:
        return paintWhere(std::not_equal_to());
    case Comparison::GREATER_OR_EQUAL:
        return paintWhere(std::greater_equal());
    case Comparison::GREATER:
        return paintWhere(std::greater());
    }
}

void drawScaled(Bitmap& target, const Bitmap& source, const Rectangle& area) {
    if (area.isEmpty()) {
        return;
    }

    const Stretch sourceX(source.width(), area.x, area.width);
    const Stretch sourceY(source.height(), area.y, area.height);
    const int left = firstPixelFrom(area.left(), target.width());
    const int right = firstPixelFrom(area.right(), target.width());
    const int top = firstPixelFrom(area.top(), target.height());
    const int bottom = firstPixelFrom(area.bottom(), target.height());

    for (int y = top; y < bottom; ++y) {
        const auto row = target.row(y);
        if (y > top && sourceY(y) == sourceY(y - 1)) {
            std::ranges::copy(target.row(y - 1).subspan(left, right - left), row.begin() + left);
            continue;
        }
        const auto sourceRow = source.row(sourceY(y));
        for (int x = left; x < right; ++x) {
            row[x] = sourceRow[sourceX(x)];
        }
    }
}

void fillEllipse(Bitmap& bitmap, const Rectangle& bounds, Argb colour) {
    if (bounds.isEmpty()) {
        return;
    }

    const Point centre = bounds.centre();
    const int bottom = firstPixelFrom(bounds.bottom(), bitmap.height());
    for (int y = firstPixelFrom(bounds.top(), bitmap.height()); y < bottom; ++y) {
        const double sine = (y + 0.5 - centre.y) / (bounds.height / 2);
        const double reach = std::sqrt(std::max(0.0, 1 - sine * sine)) * bounds.width / 2;
        const auto row = bitmap.row(y);
        std::fill(row.begin() + firstPixelFrom(centre.x - reach, bitmap.width()),
                  row.begin() + firstPixelFrom(centre.x + reach, bitmap.width()), colour);
    }
}

} // namespace pm
