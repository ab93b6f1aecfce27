/*
 * Checks the triangles that SdlGeometry makes of quads, by working out in software what they would
 * show at pixel centres. A test builds a quad with pictureOver, adds it with a colour, a page and
 * a visible rectangle, and reads back the vertices, indices or runs. For large quads, pageOfQuadAt
 * gives the expected point of the page and pageOfGeometryAt the one that the triangles yield; both
 * rest on pageAt, so the same edge rule holds for them. The other tests cover quads that must
 * leave nothing behind and the split into opaque and other runs.
 */
#include "platform/gpu/sdl/SdlGeometry.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <optional>

namespace pm::gpu {
namespace {

constexpr int PAGE_WIDTH = 2048;
constexpr int PAGE_HEIGHT = 1024;
constexpr SDL_Color WHITE{255, 255, 255, 255};

/// What a triangle shows at a point inside it, from the three corners' texture coordinates; none outside it. Points
/// closer than `margin` to an edge count as neither, so that where they go is up to the renderer's rules.
std::optional<Point> pageAt(Point at, std::array<Point, 3> positions, std::array<Point, 3> pages, double margin) {
    // The weights of the corners are ratios of signed areas. For corners (0,0), (10,0), (0,10) and
    // the point (2,3), `area` is 100, toB is 0.2, toC is 0.3 and toA is 0.5. Dividing by the
    // signed area keeps the weights positive inside, whichever way round the corners run.
    const auto [a, b, c] = positions;
    const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // Corners on one line enclose no pixel, and the divisions below need an area other than zero.
    if (area == 0) {
        return std::nullopt;
    }
    const double toB = ((at.x - a.x) * (c.y - a.y) - (c.x - a.x) * (at.y - a.y)) / area;
    const double toC = ((b.x - a.x) * (at.y - a.y) - (at.x - a.x) * (b.y - a.y)) / area;
    const double toA = 1 - toB - toC;
    // A weight is a distance from an edge divided by the triangle's height over it, so the margin
    // in pixels is scaled down by the triangle's size. This is near enough for triangles that are
    // not very thin. A negative margin lets weights slightly below zero pass, which takes in
    // points just outside.
    const double least = margin / std::sqrt(std::abs(area));
    if (toA < least || toB < least || toC < least) {
        return std::nullopt;
    }
    return pages[0] * toA + pages[1] * toB + pages[2] * toC;
}

/// The point of the page that a quad's own two triangles show at a pixel centre.
std::optional<Point> pageOfQuadAt(const Quad& quad, Point at) {
    // The corners come in the order top left, top right, bottom left, bottom right. Both triangles
    // contain the first and the last corner, so their common edge is the diagonal between those. A
    // point within about a thousandth of a pixel of it is in neither, and the answer is then
    // empty.
    const auto& [first, second, third, last] = quad.corners;
    const auto position = [](const Vertex& corner) { return corner.position(); };
    const auto page = [](const Vertex& corner) { return Point{corner.u, corner.v}; };
    for (const auto& [one, two, three] : {std::array{first, second, last}, std::array{first, last, third}}) {
        if (auto shown = pageAt(at, {position(one), position(two), position(three)},
                                {page(one), page(two), page(three)}, 1e-3)) {
            return shown;
        }
    }
    return std::nullopt;
}

/// What the geometry shows at a pixel centre, and how many of its triangles cover it, counting those that it lies
/// within `margin` of (outside them when negative).
std::pair<std::optional<Point>, int> pageOfGeometryAt(const SdlGeometry& geometry, Point at, double margin) {
    std::optional<Point> shown;
    int covering = 0;
    const auto vertices = geometry.vertices();
    const auto indices = geometry.indices();
    // Three indices in a row make a triangle. Where several cover the point, the last one's page
    // point is kept, while `covering` counts them all.
    for (std::size_t index = 0; index + 2 < indices.size(); index += 3) {
        std::array<Point, 3> positions;
        std::array<Point, 3> pages;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const SDL_Vertex& vertex = vertices[static_cast<std::size_t>(indices[index + corner])];
            positions.at(corner) = {vertex.position.x, vertex.position.y};
            pages.at(corner) = {vertex.tex_coord.x, vertex.tex_coord.y};
        }
        if (auto here = pageAt(at, positions, pages, margin)) {
            shown = here;
            ++covering;
        }
    }
    return {shown, covering};
}

/// A quad of the given corners that shows the whole page, its corners turned about its centre.
Quad pictureOver(Rectangle area, double turn = 0, bool isMirrored = false) {
    const Point centre = area.centre();
    const auto corner = [&](double x, double y, float u, float v) {
        const Point offset{x - centre.x, y - centre.y};
        // The turn is in radians. At 0 the cosine is 1 and the sine 0, so the offset comes through
        // unchanged and the sides stay parallel to the window's.
        const Point turned{offset.x * std::cos(turn) - offset.y * std::sin(turn),
                           offset.x * std::sin(turn) + offset.y * std::cos(turn)};
        return Vertex{static_cast<float>(centre.x + turned.x), static_cast<float>(centre.y + turned.y),
                      isMirrored ? 1 - u : u, v};
    };
    // pageOfQuadAt relies on this order of corners. Unmirrored, u and v are exactly 0 or 1, which
    // `showing` in the last test compares against.
    return {{{corner(area.left(), area.top(), 0, 0), corner(area.right(), area.top(), 1, 0),
              corner(area.left(), area.bottom(), 0, 1), corner(area.right(), area.bottom(), 1, 1)}}};
}

TEST(SdlGeometryTest, AQuadFarLargerThanTheWindowIsHandedOverOnlyWhereItCanShowAndShowsWhatItDid) {
    // The picture is 20,000 pixels across, so that each of the page's pixels covers nearly ten of the window's.
    const Rectangle huge{-9990.3, -4996.6, 20000, 10000};
    // All four corners get the same u, so the picture has no width on the page: 0.3 * 2048 is
    // 614.4, and page column 614 fills the whole quad.
    Quad line = pictureOver(huge);
    for (Vertex& corner : line.corners) {
        corner.u = 0.3F;
    }
    // The unturned quad has its centre at (9.7, 3.4), inside the window of 64 by 64, so the
    // diagonal between its two triangles runs through the pixels under test.
    const struct {
        const char* name;
        Quad quad;
        bool filters;
        SDL_Rect visible;
    } cases[] = {
        {"filtered", pictureOver(huge), true, {0, 0, 64, 64}},
        {"whole page pixels", pictureOver(huge), false, {0, 0, 64, 64}},
        {"mirrored", pictureOver(huge, 0, true), false, {0, 0, 64, 64}},
        {"a line of the page stretched", line, false, {0, 0, 64, 64}},
        {"clipped", pictureOver(huge), false, {10, 20, 30, 25}},
        {"turned", pictureOver(huge, 0.5), true, {0, 0, 64, 64}},
        {"turned, whole page pixels", pictureOver(huge, 0.5), false, {0, 0, 64, 64}},
        {"turned and clipped", pictureOver(huge, 2, true), true, {10, 20, 30, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SdlGeometry geometry;
        geometry.add(c.quad, WHITE, {PAGE_WIDTH, PAGE_HEIGHT, c.filters, {}}, c.visible);
        // Without any triangles the check of the vertices below would pass with nothing to look
        // at.
        ASSERT_FALSE(geometry.indices().empty());
        // Vertices may lie on the border of the visible rectangle but not beyond it. For the
        // clipped case that means x from 10 to 40 and y from 20 to 45.
        for (const SDL_Vertex& vertex : geometry.vertices()) {
            ASSERT_GE(vertex.position.x, static_cast<float>(c.visible.x));
            ASSERT_LE(vertex.position.x, static_cast<float>(c.visible.x + c.visible.w));
            ASSERT_GE(vertex.position.y, static_cast<float>(c.visible.y));
            ASSERT_LE(vertex.position.y, static_cast<float>(c.visible.y + c.visible.h));
        }
        for (int y = c.visible.y; y < c.visible.y + c.visible.h; ++y) {
            for (int x = c.visible.x; x < c.visible.x + c.visible.w; ++x) {
                const Point centre{x + 0.5, y + 0.5};
                const std::optional<Point> expected = pageOfQuadAt(c.quad, centre);
                if (!expected) {
                    continue; // on the line between the quad's own triangles
                }
                // Drawn once: inside one triangle, or on the line between two.
                const auto [shown, covering] = pageOfGeometryAt(geometry, centre, -1e-6);
                ASSERT_GE(covering, 1) << "at " << x << ", " << y;
                ASSERT_LE(pageOfGeometryAt(geometry, centre, 1e-6).second, 1) << "at " << x << ", " << y;
                const auto pixelOf = [](double coordinate, int pagePixels) {
                    return std::floor(coordinate * pagePixels);
                };
                // With filtering, 1e-5 of the page is about 0.02 of a page pixel across and 0.01
                // down. Without it, whole page pixels are compared and may differ by one, since a
                // centre near the border of two of them can fall to either.
                if (c.filters) {
                    ASSERT_NEAR(shown->x, expected->x, 1e-5) << "at " << x << ", " << y;
                    ASSERT_NEAR(shown->y, expected->y, 1e-5) << "at " << x << ", " << y;
                } else {
                    // A renderer that copies whole pixels of the page stretches them over whole pixels of the window.
                    ASSERT_NEAR(pixelOf(shown->x, PAGE_WIDTH), pixelOf(expected->x, PAGE_WIDTH), 1)
                        << "at " << x << ", " << y;
                    ASSERT_NEAR(pixelOf(shown->y, PAGE_HEIGHT), pixelOf(expected->y, PAGE_HEIGHT), 1)
                        << "at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(SdlGeometryTest, NothingIsHandedOverForAQuadOutsideTheVisibleArea) {
    for (const bool filters : {true, false}) {
        for (const double turn : {0.0, 0.5}) {
            SdlGeometry geometry;
            // This quad starts at x = 90.2, to the right of the window's 64. Turned by 0.5 about
            // its centre at x = 140.2 it reaches about 68 to each side, so its leftmost corner is
            // still beyond 72.
            geometry.add(pictureOver({90.2, -30, 100, 100}, turn), WHITE, {PAGE_WIDTH, PAGE_HEIGHT, filters, {}},
                         {0, 0, 64, 64});
            // Here the quad is small and near the origin, but the visible rectangle has no size.
            // It goes into the same geometry, so the check below holds for both quads together.
            geometry.add(pictureOver({10, 10, 20, 20}, turn), WHITE, {PAGE_WIDTH, PAGE_HEIGHT, filters, {}},
                         {0, 0, 0, 0});
            EXPECT_THAT(geometry.indices(), testing::IsEmpty()) << filters << " " << turn;
        }
    }
}

TEST(SdlGeometryTest, NothingIsHandedOverForAQuadThatIsNotFinite) {
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    constexpr float INFINITE = std::numeric_limits<float>::infinity();
    // Unspoilt, this quad overlaps the window at both turns, so an empty result can only come from
    // the spoilt value.
    const Rectangle reachingOut{-10.5, -20, 100, 200};
    const struct {
        const char* name;
        std::size_t corner;
        float Vertex::*value;
        float spoilt;
    } cases[] = {
        {"a corner at no place", 1, &Vertex::x, NOT_A_NUMBER},
        {"a corner infinitely far", 3, &Vertex::y, INFINITE},
        {"no point of the page", 2, &Vertex::u, NOT_A_NUMBER},
        {"a point infinitely far on the page", 0, &Vertex::v, -INFINITE},
    };
    for (const auto& c : cases) {
        for (const bool filters : {true, false}) {
            for (const double turn : {0.0, 0.5}) {
                Quad quad = pictureOver(reachingOut, turn);
                // The value is spoilt after the turning, so it stays in one field of one corner
                // instead of spreading through the sines and cosines.
                quad.corners.at(c.corner).*c.value = c.spoilt;
                SdlGeometry geometry;
                geometry.add(quad, WHITE, {PAGE_WIDTH, PAGE_HEIGHT, filters, {}}, {0, 0, 64, 64});
                EXPECT_THAT(geometry.vertices(), testing::IsEmpty()) << c.name << ", " << filters << ", " << turn;
            }
        }
    }
}

TEST(SdlGeometryTest, WhatShowsOnlyOpaquePixelsAtFullOpacityRunsApartFromWhatDoesNot) {
    // A page of 4 by 4 pixels, all opaque but the last, whose counts of pixels that are not lie before each corner.
    constexpr int SIDE = 4;
    // There is an entry for each of the 5 by 5 corners between pixels, counting the see-through
    // pixels above and to the left of it. Four entries give the count of an area: 1 - 0 - 0 + 0 =
    // 1 for the whole page, and 0 for its first 3 by 3 pixels.
    std::vector<std::uint32_t> seeThrough((SIDE + 1) * (SIDE + 1), 0);
    seeThrough.back() = 1;
    const SdlGeometry::Page page{SIDE, SIDE, false, seeThrough};
    const auto showing = [](Rectangle area, Rectangle onPage) {
        Quad quad = pictureOver(area);
        for (Vertex& corner : quad.corners) {
            // Swaps the 0 and 1 of pictureOver for the sides of `onPage` as fractions of the page:
            // a right side of 3 becomes 3 / 4 = 0.75.
            corner.u = static_cast<float>((corner.u == 0 ? onPage.left() : onPage.right()) / SIDE);
            corner.v = static_cast<float>((corner.v == 0 ? onPage.top() : onPage.bottom()) / SIDE);
        }
        return quad;
    };
    const Rectangle opaquePart{0, 0, 3, 3};
    const Rectangle wholePage{0, 0, SIDE, SIDE};
    Quad faded = showing({40, 0, 10, 10}, opaquePart);
    faded.alpha = 0.5;

    SdlGeometry geometry;
    const SDL_Rect window{0, 0, 64, 64};
    // The first two quads show opaque pixels and share a run, although the second is far larger
    // than the window. The next three share another: one takes in the see-through pixel, one is
    // faded, and one is turned and shows the whole page. The last quad is opaque again and starts
    // a third run; joining it to the first would change the order of drawing.
    geometry.add(showing({0, 0, 30, 30}, opaquePart), WHITE, page, window);
    geometry.add(showing({-1000, -1000, 3000, 3000}, opaquePart), WHITE, page, window);
    geometry.add(showing({0, 0, 10, 10}, wholePage), WHITE, page, window);
    geometry.add(faded, {255, 255, 255, 128}, page, window);
    geometry.add(pictureOver({20, 20, 10, 10}, 0.5), WHITE, page, window);
    geometry.add(showing({0, 40, 10, 10}, opaquePart), WHITE, page, window);

    const auto runs = geometry.runs();
    ASSERT_EQ(runs.size(), 3U);
    EXPECT_TRUE(runs[0].isOpaque);
    EXPECT_FALSE(runs[1].isOpaque);
    EXPECT_TRUE(runs[2].isOpaque);
    // One small quad that lies wholly in the window takes two triangles, which is 6 indices.
    EXPECT_EQ(runs[2].indexCount, 6U);
    std::size_t indices = 0;
    for (const SdlGeometry::Run& run : runs) {
        indices += run.indexCount;
    }
    // The runs must account for all indices, or some triangles would belong to no run.
    EXPECT_EQ(indices, geometry.indices().size());
}

} // namespace
} // namespace pm::gpu
