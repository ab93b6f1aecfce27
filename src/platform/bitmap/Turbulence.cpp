/*
 * Paints gradient noise cell by cell. The seed fixes a table of gradients and a shuffled order, a
 * cell looks up the gradients at its four corners, and a pixel blends their dot products into a
 * brightness. The lattice is built once per picture and only read afterwards. One generator serves
 * gradients and shuffle, so the sequence of its draws must not change, or the same seed gives
 * another picture.
 */
#include "platform/bitmap/Turbulence.hpp"

#include "platform/core/Point.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <stdexcept>

namespace pm {
namespace {

/// The gradients at the corners of one cell of the lattice.
struct Cell {
    Point topLeft;
    Point topRight;
    Point bottomLeft;
    Point bottomRight;
};

/// A unit gradient for every whole point of the plane, chosen by a seed.
class Lattice {
public:
    explicit Lattice(std::int32_t seed) {
        Generator generator(startingState(seed));
        std::ranges::generate(_gradients, [&] { return drawGradient(generator); });
        // Passes over 3 * 256 * 2 = 1536 numbers, so that the shuffle begins where four channels
        // of gradients would have left the generator.
        generator.discard(UNUSED_CHANNELS * SIZE * DRAWS_PER_GRADIENT);

        std::iota(_order.begin(), _order.end(), 0);
        for (int i = SIZE - 1; i > 0; --i) {
            // The partner comes from the whole table, not just from 0 to `i`; a narrower range
            // would change the pictures.
            std::swap(_order[i], _order[generator() % SIZE]);
        }
    }

    [[nodiscard]] Cell cell(int x, int y) const { return {at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)}; }

private:
    using Generator = std::minstd_rand0;

    static constexpr int SIZE = 256;
    static constexpr int UNUSED_CHANNELS = 3;
    static constexpr int DRAWS_PER_GRADIENT = 2;

    static Generator::result_type startingState(std::int32_t seed) {
        constexpr auto LARGEST = static_cast<std::int32_t>(Generator::max());
        // The state has to lie between 1 and `LARGEST`: 0 becomes 1, and -5 becomes 6. Taking the
        // remainder before negating keeps the lowest integer from overflowing.
        return seed <= 0 ? 1 - seed % LARGEST : std::min(seed, LARGEST);
    }

    static Point drawGradient(Generator& generator) {
        const auto draw = [&] { return (static_cast<double>(generator() % (2 * SIZE)) - SIZE) / SIZE; };
        // Two statements fix that x is drawn before y.
        const double x = draw();
        const double y = draw();
        const double length = std::sqrt(x * x + y * y);
        // Both draws can be 0, and such a gradient stays zero instead of being divided by its
        // length.
        return length > 0 ? Point{x, y} / length : Point{};
    }

    // Both indices wrap, so the lattice repeats every 256 cells; coordinates must not be negative.
    [[nodiscard]] Point at(int x, int y) const { return _gradients[_order[(_order[x % SIZE] + y) % SIZE]]; }

    std::array<Point, SIZE> _gradients;
    std::array<int, SIZE> _order{};
};

double dot(Point gradient, double x, double y) {
    return gradient.x * x + gradient.y * y;
}

double blend(double from, double to, double t) {
    // The weight is flat at t = 0 and t = 1, so neighbouring cells meet without a crease; t = 0.25
    // gives 0.15625.
    return from + t * t * (3 - 2 * t) * (to - from);
}

/// The noise at a point of a cell, whose sides run from 0 to 1. It stays between -1 and 1.
double noise(const Cell& cell, double x, double y) {
    const double top = blend(dot(cell.topLeft, x, y), dot(cell.topRight, x - 1, y), x);
    const double bottom = blend(dot(cell.bottomLeft, x, y - 1), dot(cell.bottomRight, x - 1, y - 1), x);
    return blend(top, bottom, y);
}

Argb grey(double brightness) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and `lround` would keep the loop from vectorising.
    const auto level = static_cast<Argb>(static_cast<int>(brightness * 255 + 0.5));
    return 0xFF000000 | level << 16 | level << 8 | level;
}

} // namespace

void drawTurbulence(Bitmap& bitmap, int cellPixels, std::int32_t seed) {
    if (cellPixels < 1) {
        throw std::invalid_argument("The cells of a noise cannot be smaller than a pixel");
    }

    const Lattice lattice(seed);
    const double cellSize = cellPixels;
    for (int y = 0; y < bitmap.height(); ++y) {
        const double yInCell = (y % cellPixels) / cellSize;
        for (int left = 0; left < bitmap.width(); left += cellPixels) {
            const Cell cell = lattice.cell(left / cellPixels, y / cellPixels);
            // The last cell is cut at the right edge: a width of 100 with cells of 32 leaves it 4
            // pixels.
            const int count = std::min(cellPixels, bitmap.width() - left);
            const auto pixels = bitmap.row(y).subspan(left, count);
            for (int x = 0; x < count; ++x) {
                // Noise changes sign smoothly, so its absolute value falls to black along the
                // lines where it crosses zero.
                pixels[x] = grey(std::abs(noise(cell, x / cellSize, yInCell)));
            }
        }
    }
}

} // namespace pm
