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

/// A line of `sourceLength` pixels that is stretched over `length` pixels of another, from `start` on.
class Stretch {
public:
    Stretch(int sourceLength, double start, double length, int targetLength)
        : first(firstPixelFrom(start, targetLength)), count(firstPixelFrom(start + length, targetLength) - first) {
        const double scale = sourceLength / length;
        const double end = sourceLength * ONE - 1;
        _position = static_cast<std::int64_t>(std::clamp((first + 0.5 - start) * scale * ONE, 0.0, end));
        _step = static_cast<std::int64_t>(
            std::min(scale * ONE, (end - static_cast<double>(_position)) / std::max(count - 1, 1)));
    }

    /// The source pixel under the centre of the `i`-th covered pixel.
    [[nodiscard]] int source(int i) const { return static_cast<int>((_position + i * _step) >> FRACTION_BITS); }

    /// The pixels of the other line that are covered.
    const int first;
    const int count;

private:
    static constexpr int FRACTION_BITS = 32;
    static constexpr double ONE = 1LL << FRACTION_BITS;

    /// In source pixels, as fixed-point numbers that never add up to more than the line.
    std::int64_t _position = 0;
    std::int64_t _step = 0;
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

    const Stretch columns(source.width(), area.x, area.width, target.width());
    const Stretch rows(source.height(), area.y, area.height, target.height());
    const auto line = [&](int i) { return target.row(rows.first + i).subspan(columns.first, columns.count); };
    for (int i = 0; i < rows.count; ++i) {
        const auto to = line(i);
        if (i > 0 && rows.source(i) == rows.source(i - 1)) {
            std::ranges::copy(line(i - 1), to.begin());
            continue;
        }
        const auto from = source.row(rows.source(i));
        for (int j = 0; j < columns.count; ++j) {
            to[j] = from[columns.source(j)];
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
