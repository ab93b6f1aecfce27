/*
 * Composes each picture from a few flat shapes, painted from back to front, so the order of the
 * calls decides what hides what. Curves come from sampled, which turns a function of 0 to 1 into a
 * list of points, mostly by way of onCircle. Sizes are fixed numbers around the origin, and
 * callers scale them through the sketch they pass.
 */
#include "platform/extensions/views/Emblems.hpp"

#include "platform/extensions/views/Palette.hpp"

#include <cmath>
#include <numbers>

namespace pm::extensions::emblems {
namespace {

using namespace palette;

constexpr int CURVE_SEGMENTS = 48;

/// Clockwise from straight up.
Point onCircle(double turns, double radius) {
    // Y grows downwards, hence the minus: a quarter turn gives {radius, 0}, on the right.
    const double angle = 2 * std::numbers::pi * turns;
    return Point{std::sin(angle), -std::cos(angle)} * radius;
}

/// The points of a curve whose parameter goes from 0 to 1.
template <typename Curve>
std::vector<Point> sampled(Curve curve) {
    std::vector<Point> points;
    // Includes both ends, which makes 49 points; a full circle thus comes back to its start even
    // when drawn as an open line.
    for (int step = 0; step <= CURVE_SEGMENTS; ++step) {
        points.push_back(curve(static_cast<double>(step) / CURVE_SEGMENTS));
    }
    return points;
}

void mountain(const Sketch& sketch) {
    sketch.polygon({{-120, 0}, {-52, -58}, {-38, -54}, {0, -100}, {44, -56}, {58, -60}, {130, 0}}, MOUNTAIN);
    sketch.polygon({{-120, 0}, {-52, -58}, {-38, -54}, {0, -100}, {-6, -60}, {8, -36}, {-4, 0}}, DARK_MOUNTAIN);
    // The outer corners lie on the flanks, such as {29, -71} on the line from {0, -100} to {44,
    // -56}, so a change to the outline must move them too.
    sketch.polygon({{0, -100}, {29, -71}, {15, -75}, {7, -63}, {-4, -75}, {-14, -66}, {-23, -72}}, SNOW);
}

void cloud(const Sketch& sketch) {
    sketch.box({-48, -18, 96, 18}, 9, PAPER);
    sketch.disc({-14, -19}, 18, PAPER);
    sketch.disc({14, -16}, 13, PAPER);
}

// A wavy hill that fills the width, with its foot on the origin's line. The wave depends on x in
// units, not on the share of the width, so a wider picture shows more waves rather than longer
// ones. A height of 24 swings between 16 and 32.
void ridge(const Sketch& sketch, double width, double height, double phase, Argb colour) {
    constexpr double WAVELENGTH = 520;
    std::vector<Point> outline = sampled([=](double along) {
        const double x = along * width;
        return Point{x, -height + onCircle(phase + x / WAVELENGTH, height / 3).x};
    });
    // The foot runs back from right to left, so that the outline does not cross itself.
    outline.insert(outline.end(), {{width, 0}, {0, 0}});
    sketch.polygon(outline, colour);
}

} // namespace

void rosette(const Sketch& sketch, Argb face, Argb frill, Argb ribbons) {
    constexpr int PLEATS = 16;
    for (const double side : {-1.0, 1.0}) {
        sketch.polygon({{side * 27, 24}, {side * 38, 61}, {side * 24, 56}, {side * 15, 67}, {side * 3, 32}}, ribbons,
                       1.5);
    }
    for (int pleat = 0; pleat < PLEATS; ++pleat) {
        // Centres at 41 with a radius of 9 reach 50, which makes the 100 across.
        sketch.disc(onCircle(static_cast<double>(pleat) / PLEATS, 41), 9, frill);
    }
    sketch.disc({}, 43, frill);
    sketch.disc({}, 38, face);
}

void star(const Sketch& sketch, Argb colour) {
    constexpr int CORNERS = 10;
    std::vector<Point> corners(CORNERS);
    for (int corner = 0; corner < CORNERS; ++corner) {
        // Tips and notches take turns, beginning with a tip at the top. The outer tips lie 42.8 to
        // each side, and the rounding of 7 brings the width to about 100.
        corners[corner] = onCircle(static_cast<double>(corner) / CORNERS, corner % 2 == 0 ? 45 : 22);
    }
    sketch.polygon(corners, colour, 7);
}

void padlock(const Sketch& sketch) {
    sketch.line(sampled([](double turns) { return Point{0, -7} + onCircle(turns, 8); }), 4.5, SLATE);
    // Covers the lower part of the ring, which leaves only a bow above.
    sketch.box({-14, -5, 28, 22}, 6, SLATE);
    sketch.line({{0, 3}, {0, 9}}, 4.5, MIST);
}

void ball(const Sketch& sketch) {
    const auto outline = [](double turns) {
        const Point round = onCircle(turns, 1);
        // The factor grows with the distance from the middle, which narrows the ends more than an
        // ellipse would: 13.2 at the widest, but 5.9 rather than 6.6 where round.x is 0.5.
        return Point{round.x * (10.5 + 2.7 * std::abs(round.x)), round.y * 20};
    };
    sketch.polygon(sampled(outline), LEATHER);
    for (const double side : {-1.0, 1.0}) {
        // The corners at 11.6 and 14 lie on the curve above and must follow it if it changes.
        sketch.polygon({{-10.3, side * 11.6},
                        {0, side * 12.4},
                        {10.3, side * 11.6},
                        {8.9, side * 14},
                        {0, side * 14.8},
                        {-8.9, side * 14}},
                       PAPER);
    }
    sketch.line({{0, -7.4}, {0, 7.4}}, 1.7, PAPER);
    for (const double y : {-4.8, 0.0, 4.8}) {
        sketch.line({{-3, y}, {3, y}}, 1.7, PAPER);
    }
}

void trophy(const Sketch& sketch) {
    for (const double side : {-1.0, 1.0}) {
        const auto handle = [side](double along) {
            // Goes from the right of a circle to its bottom, so the handle bends from {24, -40} to
            // {9, -22}, where the bowl drawn later hides its end.
            const Point bend = onCircle(0.25 + along / 4, 1);
            return Point{side * (9 + 15 * bend.x), -40 + 18 * bend.y};
        };
        sketch.line(sampled(handle), 4.5, DARK_GOLD);
        sketch.line({{side * 15, -40}, {side * 24, -40}}, 4.5, DARK_GOLD);
    }
    sketch.box({-3.5, -18, 7, 12}, 0, DARK_GOLD);
    sketch.box({-16, -47, 32, 16}, 0, GOLD);
    sketch.disc({0, -31}, 16, GOLD);
    sketch.line({{-8, -41}, {-8, -32}}, 3.5, PAPER);
    sketch.box({-13, -8, 26, 8}, 3, INK);
}

void goal(const Sketch& sketch) {
    sketch.line({{-40, -72}, {40, -72}}, 8, PAPER);
    for (const double x : {-40.0, 40.0}) {
        sketch.line({{x, -10}, {x, -176}}, 8, PAPER);
        sketch.line({{x, -158}, {x, -176}}, 8, ACCENT);
        sketch.box({x - 8, -40, 16, 40}, 4, ACCENT);
        sketch.box({x - 8, -30, 16, 6}, 0, PAPER);
        sketch.box({x - 8, -17, 16, 6}, 0, PAPER);
    }
}

void moor(const Sketch& sketch, double width) {
    // A narrow picture leaves its sky to the title.
    constexpr double WIDTH_FOR_A_RANGE = 1000;
    if (width >= WIDTH_FOR_A_RANGE) {
        sketch.disc({width - 322, -62}, 38, GLOW);
        sketch.disc({width - 322, -62}, 26, CREAM);
        cloud(sketch.at({width - 480, -62}));
        mountain(sketch.at({width - 370, 0}, 0.55));
        mountain(sketch.at({width - 240, 0}, 0.78));
    }
    // Its right foot ends half a unit inside the picture: 130 * 0.95 is 123.5. The ridges come
    // after it and hide the feet of the mountains.
    mountain(sketch.at({width - 124, 0}, 0.95));
    ridge(sketch, width, 24, 0.1, HEATHER);
    ridge(sketch, width, 16, 0.55, MOUND);
}

} // namespace pm::extensions::emblems
