#include "app/game/CourseGenerator.hpp"

#include "app/game/CourseChecks.hpp"
#include "platform/bitmap/Silhouette.hpp"
#include "platform/bitmap/Turbulence.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/Random.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace pm {
namespace {

constexpr int NOISE_CELL_PIXELS = 200;
constexpr int CLEARANCE_WIDTH_PIXELS = 60;
constexpr int MIN_GAP_PIXELS = 100;
constexpr std::array GAP_COLUMNS = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
constexpr std::array GAP_ROWS = {900, 800, 700};
constexpr int BASE_RISE_PIXELS = 10;
constexpr int SHADOW_STRENGTH = 2;
constexpr int SHADOW_STEP = 49;

constexpr int MAX_LIST_ATTEMPTS = 100;
constexpr int MAX_RANDOM_ATTEMPTS = 3000;
constexpr int MAX_REPEATED_SEEDS = 10;

} // namespace

struct CourseGenerator::Step {
    int number = 0;
    void (*paint)(CourseGenerator&) = nullptr;
    void (*decorate)(CourseGenerator&) = nullptr;      ///< Runs only when `visual` is set.
    bool (*require)(const CourseGenerator&) = nullptr; ///< Asked only when validity is checked.
};

/// The recipe of a course. A number that is left out does nothing.
std::span<const CourseGenerator::Step> CourseGenerator::steps() {
    using enum Comparison;
    static constexpr auto STEPS = std::to_array<Step>({
        // Cut noise into regions, and pick the ground from the low ones.
        {.number = 1, .paint = [](auto& c) { c.drawNoise(); }},
        {.number = 2, .paint = [](auto& c) { c.replaceBlue(LESS, c.borderPassThreshold, COL_BLACK); }},
        {.number = 3, .paint = [](auto& c) { c.replaceBlue(GREATER_OR_EQUAL, c.borderPassThreshold, COL_WHITE); }},
        {.number = 4, .paint = [](auto& c) { c.pickAreas(960, 1); }},
        {.number = 5, .paint = [](auto& c) { c.pickAreas(810, 0.7); }},
        {.number = 6, .paint = [](auto& c) { c.pickAreas(710, 0.5); }},
        {.number = 10, .paint = [](auto& c) { c.replace(NOT_EQUAL, COL_GREEN, COL_WHITE); }},

        // Give up on ground that is too high before paying for the blurs.
        {.number = 11, .require = [](auto& c) { return c.isAllAir(1); }},
        {.number = 12, .require = [](auto& c) { return c.isAllAir(100); }},
        {.number = 13, .require = [](auto& c) { return c.isAllAir(225); }},
        {.number = 14, .require = [](auto& c) { return c.isAllAir(350); }},
        {.number = 15, .require = [](auto& c) { return c.groundTop(START_COLUMN) >= 400; }},
        {.number = 16, .require = [](auto& c) { return c.groundTop(GOAL_COLUMN) >= 450; }},

        // Melt the regions into hills, and close the pockets at the sides and the bottom.
        {.number = 17, .paint = [](auto& c) { c.growGround(); }},
        {.number = 18, .paint = [](auto& c) { c.settleGround(); }},
        {.number = 19, .paint = [](auto& c) { c.eliminateVIslands(LEFT_WALL_COLUMN, COL_WHITE, COL_GREEN); }},
        {.number = 20, .paint = [](auto& c) { c.eliminateVIslands(RIGHT_WALL_COLUMN, COL_WHITE, COL_GREEN); }},
        {.number = 21, .paint = [](auto& c) { c.eliminateHIslands(FLOOR_ROW, COL_WHITE, COL_GREEN); }},

        // Is there room to kick and to score, and nowhere for the ball to be lost or wedged?
        {.number = 28, .require = [](auto& c) { return c.groundTop(START_COLUMN) >= 400; }},
        {.number = 29, .require = [](auto& c) { return c.groundTop(GOAL_COLUMN) >= 450; }},
        {.number = 30, .require = [](auto& c) { return c.hasOpenSky(START_COLUMN); }},
        {.number = 31, .require = [](auto& c) { return c.hasOpenSky(GOAL_COLUMN); }},
        {.number = 37, .require = [](auto& c) { return c.isAllAir(1); }},
        {.number = 38, .require = [](auto& c) { return c.isAllAir(100); }},
        {.number = 39, .require = [](auto& c) { return c.isAllAir(225); }},
        {.number = 40, .require = [](auto& c) { return c.isAllAir(350); }},
        {.number = 42, .require = [](auto& c) { return c.isAllGround(950); }},
        {.number = 43, .require = [](auto& c) { return c.isAllGround(800); }},
        {.number = 44, .require = [](auto& c) { return c.hasNoNarrowGaps(); }},

        // Raise a mound under the ball and the goal, and colour the picture.
        {.number = 45, .decorate = [](auto& c) { c.drawBase(START_COLUMN); }},
        {.number = 46, .decorate = [](auto& c) { c.drawBase(GOAL_COLUMN); }},
        {.number = 47, .decorate = [](auto& c) { c.replace(EQUAL, COL_WHITE, COL_CLEAR); }},
        {.number = 48, .decorate = [](auto& c) { c.replace(EQUAL, COL_GREEN, COL_GRASS); }},
        {.number = SHADOW_STEP, .decorate = [](auto& c) { c.dropShadow(); }},
        {.number = 50, .paint = [](auto& c) { c._finished = true; }},
    });
    return STEPS;
}

void CourseGenerator::flatLevel(double y) {
    _terrain.fillRect(_terrain.rect(), COL_CLEAR);
    _terrain.fillRect({0, y, WIDTH_PIXELS, HEIGHT_PIXELS}, COL_GRASS);
    runStep(SHADOW_STEP, false);
    _finished = true;
}

void CourseGenerator::generate(std::int32_t seed, bool checkValid) {
    Diagnostics::print("Seed: ", seed);
    _seed = seed;
    _random = PsuedoRandom(seed);
    _currentStep = 0;
    _terrain.fillRect(_terrain.rect(), COL_CLEAR);
    _finished = false;

    while (!_finished) {
        if (!nextStep(checkValid)) {
            Diagnostics::print("Failed at step: ", _currentStep);
            return;
        }
    }
}

bool CourseGenerator::nextStep(bool checkValid) {
    return runStep(++_currentStep, checkValid);
}

bool CourseGenerator::findValid() {
    return search(MAX_RANDOM_ATTEMPTS, [] { return Random::below(std::numeric_limits<std::int32_t>::max()); });
}

bool CourseGenerator::findValidFromList(std::span<const std::int32_t> list) {
    return search(list.empty() ? 0 : MAX_LIST_ATTEMPTS,
                  [list] { return list[Random::below(static_cast<int>(list.size()))]; });
}

std::vector<std::int32_t> CourseGenerator::findValidSeeds(int num) {
    std::vector<std::int32_t> seeds;
    int repeats = 0;
    while (std::ssize(seeds) < num && repeats < MAX_REPEATED_SEEDS) {
        if (!findValid()) {
            // Thousands of draws and the fallback all failed: with these settings there is nothing to find.
            break;
        }
        if (std::ranges::find(seeds, _seed) == seeds.end()) {
            seeds.push_back(_seed);
            repeats = 0;
        } else {
            ++repeats;
        }
    }
    return seeds;
}

bool CourseGenerator::runStep(int number, bool checkValid) {
    const auto recipe = steps();
    const auto step = std::ranges::find(recipe, number, &Step::number);
    if (step == recipe.end()) {
        return true;
    }

    if (step->paint) {
        step->paint(*this);
    }
    if (step->decorate && visual) {
        step->decorate(*this);
    }
    return !step->require || !checkValid || step->require(*this);
}

bool CourseGenerator::search(int maxAttempts, const std::function<std::int32_t()>& drawSeed) {
    _finished = false;
    for (int attempt = 0; attempt < maxAttempts && !_finished; ++attempt) {
        generate(drawSeed(), true);
    }
    if (_finished) {
        return true;
    }

    generate(FALLBACK_SEED, true);
    const bool hasPassed = _finished;
    // The failure has been told; a level still needs a whole course.
    while (!_finished) {
        nextStep(false);
    }
    return hasPassed;
}

void CourseGenerator::drawNoise() {
    drawTurbulence(_noiseSmall, NOISE_CELL_PIXELS / _noiseScale, _seed);
    drawScaled(_terrain, _noiseSmall, _noiseScaleMat.boundsOf(_noiseSmall.rect()));
}

/// Blue is the brightness of the noise and, after a blur of green on white, the share of air around a pixel.
void CourseGenerator::replaceBlue(Comparison comparison, std::uint32_t level, Argb colour) {
    constexpr Argb BLUE_MASK = 0xFF;
    threshold(_terrain, comparison, level, colour, BLUE_MASK);
}

void CourseGenerator::replace(Comparison comparison, Argb value, Argb colour) {
    threshold(_terrain, comparison, value, colour);
}

/// Decides every undecided region that crosses a row, from left to right, with one draw each.
void CourseGenerator::pickAreas(int y, double chance) {
    for (int x = 0; x < WIDTH_PIXELS; ++x) {
        if ((_terrain.pixel(x, y) | COL_BLACK) == COL_WHITE) {
            _floodFill.apply(_terrain, x, y, _random.getNum() < chance ? COL_GREEN : COL_RED);
        }
    }
}

void CourseGenerator::blur() {
    _blur.apply(_terrain);
}

/// Leaves the air blurred, so that the ground spreads further in the next blur.
void CourseGenerator::growGround() {
    blur();
    replaceBlue(Comparison::LESS_OR_EQUAL, softenPassThreshold, COL_GREEN);
}

/// Leaves only ground and air.
void CourseGenerator::settleGround() {
    blur();
    replaceBlue(Comparison::GREATER, softenPassThreshold, COL_WHITE);
    replaceBlue(Comparison::LESS_OR_EQUAL, softenPassThreshold, COL_GREEN);
}

/// Fills every bad region that crosses a column below its first good pixel.
void CourseGenerator::eliminateVIslands(int x, Argb badColour, Argb goodColour) {
    const int top = checkVLine(_terrain, x, goodColour);
    for (int y = top; top >= 0 && y < HEIGHT_PIXELS; ++y) {
        if (_terrain.pixel(x, y) == badColour) {
            _floodFill.apply(_terrain, x, y, goodColour);
        }
    }
}

/// Fills every bad region that crosses a row.
void CourseGenerator::eliminateHIslands(int y, Argb badColour, Argb goodColour) {
    for (int x = 0; x < WIDTH_PIXELS; ++x) {
        if (_terrain.pixel(x, y) == badColour) {
            _floodFill.apply(_terrain, x, y, goodColour);
        }
    }
}

/// The mound has a hard edge: a blended one would be neither ground nor air to the colouring, and stay as a pale rim.
void CourseGenerator::drawBase(int x) {
    _basesMatrix = Matrix::translation(x, groundTop(x) - BASE_RISE_PIXELS);
    fillEllipse(_terrain, _basesMatrix.boundsOf(_bases), COL_GREEN);
}

void CourseGenerator::dropShadow() {
    drawInnerShadow(_terrain, {GRASS_TOP_PIXELS, COL_GRASS_TOP, SHADOW_STRENGTH});
}

int CourseGenerator::groundTop(int x) const {
    return checkVLine(_terrain, x, COL_GREEN);
}

bool CourseGenerator::isAllAir(int y) const {
    return checkHLine(_terrain, y, COL_GREEN) < 0;
}

bool CourseGenerator::isAllGround(int y) const {
    return checkHLine(_terrain, y, COL_WHITE) < 0;
}

bool CourseGenerator::hasOpenSky(int x) const {
    return checkClearance(_terrain, x, CLEARANCE_WIDTH_PIXELS, COL_GREEN);
}

bool CourseGenerator::hasNoNarrowGaps() const {
    const auto isLow = [this](int x) {
        return areAnyLessThan(checkVLineLengths(_terrain, x, COL_WHITE), MIN_GAP_PIXELS);
    };
    const auto isNarrow = [this](int y) {
        return areAnyLessThan(checkHLineLengths(_terrain, y, COL_WHITE), MIN_GAP_PIXELS);
    };
    return std::ranges::none_of(GAP_COLUMNS, isLow) && std::ranges::none_of(GAP_ROWS, isNarrow);
}

} // namespace pm
