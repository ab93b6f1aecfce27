/*
 * Blurs a layer's pixels, or lays a glow made from its blurred alpha with them, and tells how far
 * filters spread. A blur is a few passes of a box average along rows and then columns, each
 * channel unpacked into floats first. `reachOf` uses the same box and pass count as the blur, so
 * the two must change together.
 */
#include "platform/display/Filter.hpp"

#include <cmath>

namespace pm::display {
namespace {

constexpr int MAX_PASSES = 4;

/// One channel of a layer.
using Plane = std::vector<float>;

int passesOf(const BlurFilter& blur) {
    // A quality of 0 or less still makes one pass.
    return std::clamp(blur.quality, 1, MAX_PASSES);
}

/// The box that each pass averages over. Variances add, so all the passes together are as soft as one of full size.
Point boxOf(const BlurFilter& blur) {
    // A blur of 8 at quality 4 gives a box of 4, since four variances of 4 * 4 / 12 equal one of 8
    // * 8 / 12.
    return Point{std::max(blur.blurX, 0.0), std::max(blur.blurY, 0.0)} / std::sqrt(passesOf(blur));
}

/// Averages every `stride`-th value from `first` on over a box, whose size need not be whole. `sums` is scratch space
/// for one value more than the line has.
void averageLine(Plane& plane, std::size_t first, std::size_t stride, double box, std::vector<double>& sums) {
    // The first entry of `sums` is never written and must be 0 on entry.
    const std::size_t count = sums.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
        sums[i + 1] = sums[i] + plane[first + i * stride];
    }
    const auto sumUpTo = [&](double position) {
        const double inside = std::clamp(position, 0.0, static_cast<double>(count));
        // Held to the last value so that `whole + 1` stays inside `sums`; at the very end the
        // fraction is then 1, which gives the full sum.
        const std::size_t whole = std::min(static_cast<std::size_t>(inside), count - 1);
        // Takes part of a value where the box cuts through it: position 2.5 gives the first two
        // values and half of the third.
        return sums[whole] + (inside - static_cast<double>(whole)) * (sums[whole + 1] - sums[whole]);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const double centre = static_cast<double>(i) + 0.5;
        // Divides by the whole box even where it hangs over the edge, so whatever lies outside
        // counts as 0. Writing in place works because the sums are already complete.
        plane[first + i * stride] = static_cast<float>((sumUpTo(centre + box / 2) - sumUpTo(centre - box / 2)) / box);
    }
}

/// The channel that starts at bit `shift` of each pixel, blurred.
Plane blurredChannel(const Layer& layer, int shift, const BlurFilter& blur, const Matrix& transform) {
    Plane plane(layer.pixels.size());
    std::ranges::transform(layer.pixels, plane.begin(),
                           [shift](Premultiplied pixel) { return static_cast<float>(pixel >> shift & Pixel::FULL); });

    const Point box = boxOf(blur);
    // The box is in the object's units and is measured here along the layer's axes. Turned by 90
    // degrees, a box of 4 by 2 becomes 2 across and 4 down.
    const double across = std::hypot(transform.a * box.x, transform.c * box.y);
    const double down = std::hypot(transform.b * box.x, transform.d * box.y);
    std::vector<double> rowSums(layer.width + 1);
    std::vector<double> columnSums(layer.height + 1);
    for (int pass = 0; pass < passesOf(blur); ++pass) {
        // A box of one pixel or less is skipped, which also keeps a blur of 0 from dividing by
        // zero.
        for (int y = 0; y < layer.height && across > 1; ++y) {
            averageLine(plane, static_cast<std::size_t>(y) * layer.width, 1, across, rowSums);
        }
        for (int x = 0; x < layer.width && down > 1; ++x) {
            averageLine(plane, x, layer.width, down, columnSums);
        }
    }
    return plane;
}

void applyBlur(const BlurFilter& blur, const Matrix& transform, Layer& layer) {
    for (const int shift : {0, 8, 16, 24}) {
        const Plane plane = blurredChannel(layer, shift, blur, transform);
        for (std::size_t i = 0; i < plane.size(); ++i) {
            // Replaces one channel's bits, so the channels still to come are read unblurred.
            layer.pixels[i] = (layer.pixels[i] & ~(Pixel::FULL << shift)) | toChannel(plane[i]) << shift;
        }
    }
}

void applyGlow(const GlowFilter& glow, const Matrix& transform, Layer& layer) {
    constexpr int ALPHA_SHIFT = 24;
    // Copied out before any pixel is written, so the glow depends on the original alpha alone.
    const Plane silhouette = blurredChannel(layer, ALPHA_SHIFT, blurOf(glow), transform);
    const Premultiplied colour = premultiplied(glow.colour);
    for (std::size_t i = 0; i < silhouette.size(); ++i) {
        layer.pixels[i] = over(layer.pixels[i], faded(colour, toChannel(silhouette[i] * glow.strength)));
    }
}

} // namespace

BlurFilter blurOf(const Filter& filter) {
    // Each filter type in the variant needs `blurX`, `blurY` and `quality` for this to compile.
    return std::visit([](const auto& any) { return BlurFilter{any.blurX, any.blurY, any.quality}; }, filter);
}

Point reachOf(std::span<const Filter> filters) {
    Point reach;
    for (const Filter& filter : filters) {
        const BlurFilter blur = blurOf(filter);
        // Each pass spreads by half a box to either side, and the passes add up: a blur of 8 at
        // quality 4 reaches 4 * 4 / 2 = 8. Successive filters add up likewise.
        reach = reach + boxOf(blur) * (passesOf(blur) / 2.0);
    }
    return reach;
}

void applyFilter(const Filter& filter, const Matrix& transform, Layer& layer) {
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        applyGlow(*glow, transform, layer);
    } else {
        applyBlur(std::get<BlurFilter>(filter), transform, layer);
    }
}

} // namespace pm::display
