/*
 * Gathers statistics from many kicks. `gridOfAims` makes the aims, `Survey::add` plays all of them
 * on one course and adds to the totals, and `print` writes the totals and the spread of the still
 * flights. Second shots only decide whether a course can be scored within two, and are not kept
 * among the flights.
 */
#include "tools/flights/Survey.hpp"

#include "app/game/SwingArrow.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

namespace pm::flights {

namespace {

using enum Flight::Ending;

constexpr double WEAKEST_POWER = 0.1;
constexpr std::size_t LIES_TRIED = 10;

// The predicate may also be a pointer to a member, such as `&Flight::scored`, because the ranges
// algorithms call it through `std::invoke`.
template <typename Predicate>
int count(std::span<const Flight> flights, Predicate holds) {
    return static_cast<int>(std::ranges::count_if(flights, holds));
}

/// Tries second shots from the lies nearest to the goal, as a player would.
bool canScoreAfter(Pitch& pitch, std::vector<Flight> firstShots, std::span<const Aim> aims) {
    // Only a ball reported still has a recorded lie to kick from. The vector is the function's own
    // copy, so it can be cut and sorted freely.
    std::erase_if(firstShots, [](const Flight& flight) { return flight.ending != STILL; });
    // Nearness is measured along x alone. Height is ignored.
    std::ranges::sort(firstShots, {}, [&](const Flight& flight) {
        return std::abs(flight.lie.position.x - pitch.world.goalTarget->position().x);
    });
    // Limits the work: with 288 aims, ten lies already mean up to 2880 kicks. The search stops at
    // the first goal.
    firstShots.resize(std::min(firstShots.size(), LIES_TRIED));
    return std::ranges::any_of(firstShots, [&](const Flight& first) {
        return std::ranges::any_of(aims, [&](Aim aim) { return pitch.kick(aim, first.lie).scored; });
    });
}

template <typename Value>
void printSpread(std::ostream& out, const char* name, std::vector<Flight> flights, Value Flight::*value) {
    // With no flights, `size() - 1` below would wrap round to a huge index.
    if (flights.empty()) {
        return;
    }
    std::ranges::sort(flights, {}, value);
    // The index is rounded down: of 200 sorted flights, the median is number 99 and the 99th
    // percentile number 197, counted from 0.
    const auto at = [&](std::size_t percent) { return flights[(flights.size() - 1) * percent / 100].*value; };
    out << name << ": least " << at(0) << ", median " << at(50) << ", 99th percentile " << at(99) << ", most "
        << at(100) << '\n';
}

} // namespace

std::vector<Aim> gridOfAims(int powers, int angles) {
    std::vector<Aim> aims;
    for (int power = 0; power < powers; ++power) {
        for (int angle = 0; angle < angles; ++angle) {
            // Powers include both ends, so at least two are needed: one would divide zero by zero.
            // Angles leave out the full turn, which equals 0: with 48 they are 7.5 degrees apart
            // and end at 352.5.
            aims.push_back({std::lerp(WEAKEST_POWER, SwingArrow::MAX_POWER, power / (powers - 1.0)),
                            2 * std::numbers::pi * angle / angles});
        }
    }
    return aims;
}

void Survey::add(Pitch& pitch, std::span<const Aim> aims) {
    std::vector<Flight> firstShots(aims.size());
    std::ranges::transform(aims, firstShots.begin(), [&](Aim aim) { return pitch.kick(aim); });
    flights.insert(flights.end(), firstShots.begin(), firstShots.end());
    const bool scoredInOne = std::ranges::any_of(firstShots, &Flight::scored);

    ++courses;
    coursesScoredInOne += scoredInOne ? 1 : 0;
    // A course scored in one also counts here, and the costly second shots are played only when no
    // first shot scored.
    coursesScoredWithinTwo += scoredInOne || canScoreAfter(pitch, firstShots, aims) ? 1 : 0;
}

int Survey::countEnteringGround() const {
    return count(flights, &Flight::enteredGround);
}

int Survey::countEnding(Flight::Ending ending) const {
    return count(flights, [&](const Flight& flight) { return flight.ending == ending; });
}

int Survey::countCreeping() const {
    // Creep is measured only after a still ending and stays 0 otherwise, so only still flights can
    // count.
    return count(flights, [](const Flight& flight) { return flight.creep >= VISIBLE_CREEP; });
}

void Survey::print(std::ostream& out) const {
    // The four endings add up to the number of first shots. The creeping ones are part of the
    // still ones.
    out << "courses: " << courses << ", scored with one shot " << coursesScoredInOne << ", within two "
        << coursesScoredWithinTwo << '\n'
        << "first shots: " << flights.size() << ", goals " << count(flights, &Flight::scored) << ", into the ground "
        << countEnteringGround() << '\n'
        << "endings: still " << countEnding(STILL) << " (creeping " << countCreeping() << "), stopped "
        << countEnding(STOPPED) << ", out of bounds " << countEnding(OUT_OF_BOUNDS) << ", none " << countEnding(NONE)
        << '\n';

    // The spreads leave out the other endings, whose creep was never measured. The copy keeps
    // `flights` whole.
    std::vector<Flight> still = flights;
    std::erase_if(still, [](const Flight& flight) { return flight.ending != STILL; });
    printSpread(out, "updates until still", still, &Flight::updates);
    printSpread(out, "creep in design units", still, &Flight::creep);
    printSpread(out, "hardest bounce before that", still, &Flight::hardestBounce);
}

} // namespace pm::flights
