#pragma once

#include "tools/flights/Pitch.hpp"

#include <iosfwd>
#include <span>
#include <vector>

namespace pm::flights {

/// Aims spread evenly over all of the arrow's powers, and over the angles all the way round.
[[nodiscard]] std::vector<Aim> gridOfAims(int powers, int angles);

/// What a grid of aims, played from the start spot of each course, shows of how the game plays.
struct Survey {
    /// A ball that strays this many design units after it was reported still is seen to creep.
    static constexpr double VISIBLE_CREEP = 2;

    /// The first shots of all courses.
    std::vector<Flight> flights;
    int courses = 0;
    int coursesScoredInOne = 0;
    int coursesScoredWithinTwo = 0;

    void add(Pitch& pitch, std::span<const Aim> aims);

    [[nodiscard]] int countEnteringGround() const;
    [[nodiscard]] int countEnding(Flight::Ending ending) const;
    [[nodiscard]] int countCreeping() const;

    void print(std::ostream& out) const;
};

} // namespace pm::flights
