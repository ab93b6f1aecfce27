/*
 * Makes repeatable random pictures and compares pictures pixel by pixel.
 */
#include "support/Pictures.hpp"

#include <algorithm>
#include <random>

namespace pm::test {
namespace {

// Compares the four 8-bit channels separately: 0xFF102030 and 0xFF122031 differ by 2 and 1, which
// gives 2. The casts to int let a difference be negative instead of wrapping round.
int largestDifference(Argb a, Argb b) {
    int largest = 0;
    for (const int shift : {0, 8, 16, 24}) {
        largest =
            std::max(largest, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
    }
    return largest;
}

} // namespace

Bitmap patchwork(int width, int height, const std::vector<Argb>& palette, unsigned seed) {
    constexpr int PATCHES = 60;

    std::mt19937 generator(seed);
    // Gives 0 to limit - 1. The limit can be 0, as for a width of 5 divided by a shrink of 10, and
    // the maximum avoids a remainder by zero.
    const auto below = [&](int limit) { return static_cast<double>(generator() % std::max(limit, 1)); };
    Bitmap picture(width, height, palette.front());
    for (int i = 0; i < PATCHES; ++i) {
        // Rises from 1 to 10, one step every six patches, so the small late patches lie on top of
        // the large early ones.
        const int shrink = 1 + i / 6;
        const Rectangle patch{below(width) - 2, below(height) - 2, 1 + below(width / shrink),
                              1 + below(height / shrink)};
        picture.fillRect(patch, palette[generator() % palette.size()]);
    }
    return picture;
}

testing::AssertionResult samePicture(const Bitmap& actual, const Bitmap& expected, int tolerance) {
    if (actual.rect() != expected.rect()) {
        return testing::AssertionFailure() << "the picture is " << actual.width() << " x " << actual.height();
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (largestDifference(actual.pixel(x, y), expected.pixel(x, y)) > tolerance) {
                // Put together in one message, because `std::hex` would not carry over between
                // values streamed into the result itself.
                return testing::AssertionFailure(testing::Message()
                                                 << "pixel (" << x << ", " << y << ") is " << std::hex
                                                 << actual.pixel(x, y) << ", not " << expected.pixel(x, y));
            }
        }
    }
    return testing::AssertionSuccess();
}

} // namespace pm::test
