#include "platform/bitmap/Silhouette.hpp"

#include "platform/bitmap/PixelRuns.hpp"

#include <algorithm>
#include <vector>

namespace pm {
namespace {

constexpr int OPAQUE = 255;
constexpr int ALPHA_SHIFT = 24;
constexpr Argb RGB_MASK = 0x00FFFFFF;

int alphaOf(Argb colour) {
    return static_cast<int>(colour >> ALPHA_SHIFT);
}

bool isVisible(Argb colour) {
    return alphaOf(colour) != 0;
}

Argb withAlpha(Argb colour, int alpha) {
    return (colour & RGB_MASK) | static_cast<Argb>(alpha) << ALPHA_SHIFT;
}

/// `amount` runs from 0 to 255. The alpha is that of `colour`.
Argb tinted(Argb colour, Argb tint, Argb amount) {
    Argb result = colour & ~RGB_MASK;
    for (const int shift : {0, 8, 16}) {
        const Argb mixed = (colour >> shift & 0xFF) * (OPAQUE - amount) + (tint >> shift & 0xFF) * amount;
        result |= (mixed + OPAQUE / 2) / OPAQUE << shift;
    }
    return result;
}

struct Pixel {
    int x;
    int y;
    Argb colour;
};

/// The pixels that are visible while a neighbour is not, or the other way round. Some are listed more than once.
std::vector<Pixel> findOutline(const Bitmap& bitmap) {
    std::vector<Pixel> outline;
    const auto addIfParted = [&](Pixel a, Pixel b) {
        if (isVisible(a.colour) != isVisible(b.colour)) {
            outline.insert(outline.end(), {a, b});
        }
    };

    for (int y = 0; y < bitmap.height(); ++y) {
        forEachRun(bitmap.row(y), [&](PixelRun run) {
            if (run.end < bitmap.width()) {
                addIfParted({run.end - 1, y, run.colour}, {run.end, y, bitmap.pixel(run.end, y)});
            }
            forEachRun(bitmap.row(std::max(y - 1, 0)), run.begin, run.end, [&](PixelRun above) {
                for (int x = above.begin; x < above.end && above.colour != run.colour; ++x) {
                    addIfParted({x, y - 1, above.colour}, {x, y, run.colour});
                }
            });
        });
    }
    return outline;
}

/// How much of a pixel a smooth outline would cover, from 0 to 255. As an outline moves across a square of pixels by
/// one pixel, it uncovers one side's worth of them: so their count tells where it lies to a fraction of a pixel.
int coverage(const Bitmap& bitmap, int x, int y) {
    constexpr int REACH = 6;
    constexpr int SIDE = 2 * REACH + 1;

    int visible = 0;
    for (int dy = -REACH; dy <= REACH; ++dy) {
        const auto row = bitmap.row(std::clamp(y + dy, 0, bitmap.height() - 1));
        for (int dx = -REACH; dx <= REACH; ++dx) {
            visible += isVisible(row[std::clamp(x + dx, 0, bitmap.width() - 1)]) ? 1 : 0;
        }
    }
    return std::clamp(visible - REACH * SIDE, 0, SIDE) * OPAQUE / SIDE;
}

} // namespace

void drawInnerShadow(Bitmap& bitmap, const InnerShadow& shadow) {
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto row = bitmap.row(y);
        const auto shadeUnder = [&](PixelRun caster) {
            const int amount = std::min((OPAQUE - alphaOf(caster.colour)) * shadow.strength, OPAQUE);
            if (amount == 0) {
                return;
            }
            forEachRun(row, caster.begin, caster.end, [&](PixelRun run) {
                if (isVisible(run.colour)) {
                    std::ranges::fill(run.in(row), tinted(run.colour, shadow.colour, amount));
                }
            });
        };

        if (y < shadow.distance) {
            shadeUnder({0, bitmap.width(), 0});
        } else {
            forEachRun(bitmap.row(y - shadow.distance), shadeUnder);
        }
    }
}

void smoothOutline(Bitmap& bitmap, Argb fringe) {
    std::vector<Pixel> outline = findOutline(bitmap);
    for (Pixel& pixel : outline) {
        const int alpha = coverage(bitmap, pixel.x, pixel.y);
        pixel.colour = alpha == 0 ? 0 : withAlpha(isVisible(pixel.colour) ? pixel.colour : fringe, alpha);
    }
    for (const Pixel& pixel : outline) {
        bitmap.setPixel(pixel.x, pixel.y, pixel.colour);
    }
}

} // namespace pm
