#include "platform/bitmap/Silhouette.hpp"

#include "platform/bitmap/PixelRuns.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace pm {
namespace {

constexpr int OPAQUE = 255;
constexpr int ALPHA_SHIFT = 24;
constexpr Argb RGB_MASK = 0x00FFFFFF;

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

struct Place {
    int x;
    int y;
};

/// The pixels that are visible while a neighbour is not, or the other way round. Some are listed more than once.
std::vector<Place> findOutline(const Bitmap& bitmap) {
    std::vector<Place> outline;
    for (int y = 0; y < bitmap.height(); ++y) {
        forEachRun(bitmap.row(y), [&](PixelRun run) {
            const auto isParted = [&](Argb neighbour) { return isVisible(neighbour) != isVisible(run.colour); };
            if (run.end < bitmap.width() && isParted(bitmap.pixel(run.end, y))) {
                outline.insert(outline.end(), {{run.end - 1, y}, {run.end, y}});
            }
            forEachRun(bitmap.row(std::max(y - 1, 0)), run.begin, run.end, [&](PixelRun above) {
                for (int x = above.begin; x < above.end && isParted(above.colour); ++x) {
                    outline.insert(outline.end(), {{x, y - 1}, {x, y}});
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
            const int amount = std::min(static_cast<int>(OPAQUE - alphaOf(caster.colour)) * shadow.strength, OPAQUE);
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
    std::unordered_map<int, Argb> smoothed; // By the pixel's index.
    std::vector<Place> pending = findOutline(bitmap);
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        const int index = y * bitmap.width() + x;
        if (!bitmap.contains(x, y) || smoothed.contains(index)) {
            continue;
        }

        const Argb colour = bitmap.pixel(x, y);
        const int alpha = coverage(bitmap, x, y);
        smoothed[index] = alpha == 0 ? 0 : withAlpha(isVisible(colour) ? colour : fringe, alpha);

        // In a corner the smooth outline lies more than a pixel from the old one, so changes are followed outwards.
        if (alpha != static_cast<int>(alphaOf(colour))) {
            pending.insert(pending.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
        }
    }
    for (const auto& [index, colour] : smoothed) {
        bitmap.pixels()[index] = colour;
    }
}

} // namespace pm
