#include "tools/baker/rigs/Rigs.hpp"

#include <array>

namespace pm::baker::rigs {
namespace {

constexpr double BAND_LENGTH = 1000;
constexpr int BANDS_EACH_SIDE = 3;

/// Clear of the logo. Those beyond the designed area are for wide and for upright windows.
constexpr std::array<Place, 8> WISPS{{{-290, -312, 0.8},
                                      {-280, -52, 0.7},
                                      {540, -42, 0.7},
                                      {-790, -130},
                                      {800, -280},
                                      {-330, -560, 1.2},
                                      {380, -700, 1.4},
                                      {-80, -930, 1.5}}};

/// A strip of country that repeats far past both sides of the screen.
void holdBand(Timeline& sky, const Sheet& sheet, const std::string& id, double shift) {
    for (int index = -BANDS_EACH_SIDE; index <= BANDS_EACH_SIDE; ++index) {
        sky.hold(sheet.picture(id), {shift + index * BAND_LENGTH});
    }
}

/// A part that the game scatters sideways.
Clip scattered(const Sheet& sheet, const std::string& id) {
    return Timeline().hold(sheet.picture(id)).clip(id);
}

} // namespace

Clip background(const Art& art) {
    // What is farther away carries fewer pixels, which also softens it as haze would.
    const Sheet near = art.sheet("sky").magnified(0.75);
    const Sheet far = art.sheet("sky").magnified(0.625);
    const Sheet faint = art.sheet("sky").magnified(0.5);

    Timeline sky;
    sky.hold(faint.picture("air"), {.width = 1800, .height = 18});
    sky.hold(faint.picture("sun"), {300, -255});
    for (const Place& place : WISPS) {
        sky.hold(far.picture("wisp"), place);
    }
    holdBand(sky, faint, "ridge", 130);
    sky.hold(scattered(far, "mountains"), {290, 160});
    sky.hold(scattered(near, "cloud1"), {-490, -12});
    sky.hold(scattered(near, "cloud2"), {585, -110});
    sky.hold(near.picture("birds"), {-555, -190, 0.8});
    holdBand(sky, far, "heath", 0);
    sky.hold(scattered(near, "mound1"), {-480, 50});
    sky.hold(scattered(near, "mound2"), {330, 100});
    holdBand(sky, far, "meadow", -210);
    return sky.clip();
}

} // namespace pm::baker::rigs
