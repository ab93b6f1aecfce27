/*
 * Holds drawTurbulence against PlainNoise, which works out gradient noise a point at a time from a
 * seeded generator. The generator fills the gradients and then shuffles the table, and at blends
 * the four lattice corners around a point. Fixed pixels, seed folding and a refused cell size are
 * checked besides.
 */
#include "platform/bitmap/Turbulence.hpp"

#include "support/Pictures.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace pm {
namespace {

Bitmap turbulence(std::int32_t seed, int width = 60, int height = 60, int cellPixels = 50) {
    Bitmap bitmap(width, height);
    drawTurbulence(bitmap, cellPixels, seed);
    return bitmap;
}

/// The function as it is defined, a point at a time.
class PlainNoise {
public:
    // The order of draws is part of the result. All four channels are filled though at reads
    // channel 0, because leaving draws out would change the table's shuffle.
    explicit PlainNoise(std::int64_t seed) {
        // 64 bits are needed, as the product can go far past 31 bits.
        const auto draw = [&] { return seed = seed * 16807 % 2147483647; };
        for (auto& channel : _gradients) {
            for (Point& gradient : channel) {
                gradient.x = static_cast<double>(draw() % 512 - 256) / 256;
                gradient.y = static_cast<double>(draw() % 512 - 256) / 256;
                // A gradient of (0, 0) is kept, since dividing it by its length would give NaN.
                gradient = gradient == Point{} ? gradient : gradient / std::hypot(gradient.x, gradient.y);
            }
        }
        std::iota(_table.begin(), _table.end(), 0);
        for (int i = 255; i > 0; --i) {
            std::swap(_table[i], _table[draw() % 256]);
        }
    }

    [[nodiscard]] double at(double x, double y) const {
        const int left = static_cast<int>(x);
        const int top = static_cast<int>(y);
        const auto corner = [&](int cornerX, int cornerY) {
            const Point gradient = _gradients[0][_table[(_table[cornerX % 256] + cornerY) % 256]];
            return gradient.x * (x - cornerX) + gradient.y * (y - cornerY);
        };
        // Runs from 0 to 1 with slope 0 at both ends, so cells join without a crease.
        const auto ease = [](double t) { return 3 * t * t - 2 * t * t * t; };
        const auto along = [&](int row) { return std::lerp(corner(left, row), corner(left + 1, row), ease(x - left)); };
        return std::lerp(along(top), along(top + 1), ease(y - top));
    }

private:
    std::array<std::array<Point, 256>, 4> _gradients;
    std::array<int, 256> _table{};
};

TEST(Turbulence, KeepsThePixelsThatStoredSeedsRelyOn) {
    // Fixed values catch a change made alike in PlainNoise and the drawing.
    const Bitmap noise = turbulence(1342178147, 325, 245);

    EXPECT_EQ(noise.pixel(25, 25), 0xFF101010);
    EXPECT_EQ(noise.pixel(100, 60), 0xFF1D1D1D);
    EXPECT_EQ(noise.pixel(162, 122), 0xFF636363);
    EXPECT_EQ(noise.pixel(324, 244), 0xFF4F4F4F);
}

TEST(Turbulence, AgreesWithThePlainDefinition) {
    struct Case {
        std::int32_t seed;
        int width;
        int height;
        double cell;
    };
    // The last two are more than 256 cells long, where the lattice repeats.
    for (const Case& c : {Case{176936, 325, 245, 50}, Case{2147215754, 800, 7, 3}, Case{1, 7, 800, 3}}) {
        const PlainNoise plain(c.seed);
        const Bitmap expected = test::pictureOf(c.width, c.height, [&](int x, int y) {
            return 0xFF000000 |
                   0x010101 * static_cast<Argb>(std::lround(std::abs(plain.at(x / c.cell, y / c.cell)) * 255));
        });
        EXPECT_TRUE(test::samePicture(turbulence(c.seed, c.width, c.height, static_cast<int>(c.cell)), expected))
            << c.seed;
    }
}

TEST(Turbulence, SeedsOutsideTheGeneratorsRangeAreFoldedIntoIt) {
    using Limits = std::numeric_limits<std::int32_t>;
    // These pairs fit 1 - seed % 2147483646 for seeds up to 0: the smallest leaves -2 and becomes
    // 3. A seed of 0 or 2147483647 would make the generator give 0 for good.
    for (const auto& [seed, folded] :
         {std::pair{0, 1}, {-5, 6}, {Limits::min(), 3}, {Limits::max(), Limits::max() - 1}}) {
        EXPECT_TRUE(test::samePicture(turbulence(seed), turbulence(folded))) << seed;
    }
    EXPECT_NE(turbulence(1), turbulence(6));
}

TEST(Turbulence, RefusesCellsWithoutSize) {
    EXPECT_THROW(turbulence(1, 4, 4, 0), std::invalid_argument);
}

} // namespace
} // namespace pm
