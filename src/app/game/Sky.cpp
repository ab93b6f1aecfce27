/*
 * Shows one still frame of the background animation and lays its parts out anew on request. Each
 * part gets a random x and the fixed y of its table row, then one render applies all the
 * positions.
 */
#include "app/game/Sky.hpp"

#include "app/Atlases.hpp"
#include "platform/core/Random.hpp"

#include <array>

namespace pm {
namespace {

struct Scenery {
    std::string_view path;
    double y; ///< Design units.
};

constexpr std::array<Scenery, 5> SCENERY{{
    {"mountains", 100},
    {"mound1", 50},
    {"mound2", 100},
    {"cloud1", -285},
    {"cloud2", -165},
}};

constexpr double SCATTER_WIDTH = 1200; ///< Design units.

} // namespace

Sky::Sky() : flAnPlayer("background/background.amf", atlases::PLAYER, "bck") {
    flAnPlayer.gotoAndStop(1);
    flAnPlayer.render();
}

void Sky::randomize() {
    for (const Scenery& part : SCENERY) {
        // Centred on 0: a draw of 0.25 gives x = -300.
        const Point position{SCATTER_WIDTH * (Random::next() - 0.5), part.y};
        flAnPlayer.setOverridePosition(std::make_shared<Point>(position), part.path);
    }
    flAnPlayer.render();
}

} // namespace pm
