// pitchmoor_flights: kicks the ball over a grid of aims on the title course and on the first 100 playable courses of
// the level seed table, and prints how the flights went. Run it after any change to the physics.

#include "app/game/LevelSeeds.hpp"
#include "platform/core/Diagnostics.hpp"
#include "tools/flights/Survey.hpp"

#include <iostream>

namespace {

constexpr int COURSES = 100;
constexpr int POWERS = 6;
constexpr int ANGLES = 48;

} // namespace

int main() {
    using namespace pm::flights;

    // The course generator reports every attempt.
    pm::Diagnostics::setSink([](std::string_view) {});
    const auto aims = gridOfAims(POWERS, ANGLES);

    Pitch titlePitch(std::nullopt);
    Survey title;
    title.add(titlePitch, aims);
    std::cout << "The title course\n";
    title.print(std::cout);

    Survey generated;
    for (const std::int32_t seed : pm::levelSeeds()) {
        if (Pitch pitch(seed); pitch.isPlayable()) {
            generated.add(pitch, aims);
        }
        if (generated.courses == COURSES) {
            break;
        }
    }
    std::cout << "\nGenerated courses\n";
    generated.print(std::cout);
}
