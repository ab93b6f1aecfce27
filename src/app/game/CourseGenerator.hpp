#pragma once

#include "framework/maths/PsuedoRandom.hpp"
#include "platform/bitmap/Bitmap.hpp"
#include "platform/bitmap/BoxBlur.hpp"
#include "platform/bitmap/FloodFill.hpp"
#include "platform/bitmap/Painting.hpp"
#include "platform/core/Matrix.hpp"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace pm {

/// Paints courses: pictures of grass under transparent air. A seed stands for one course, which 50 numbered steps cut
/// out of noise, round off, check for being playable and colour. About one seed in a hundred passes the checks.
class CourseGenerator {
public:
    static constexpr int WIDTH_PIXELS = 1300;
    static constexpr int HEIGHT_PIXELS = 980;
    static constexpr int START_COLUMN = 200;
    static constexpr int GOAL_COLUMN = 1150;

    /// Where the ground of the flat title course begins.
    static constexpr int TITLE_GROUND_ROW = 780;

    /// A playable course, which a search settles for when it has run out of attempts. It is checked like any other.
    static constexpr std::int32_t FALLBACK_SEED = 1342178147;

    /// The seed of the latest attempt.
    std::int32_t _seed = 0;

    /// Noise darker than this parts the regions.
    std::uint32_t borderPassThreshold = 16;

    /// A pixel with more air than this around it, out of 255, becomes air.
    std::uint32_t softenPassThreshold = 153;

    /// When false, a course gets neither its bases nor its colours: it stays green on white.
    bool visual = true;

    /// What the latest attempt left, complete or not.
    [[nodiscard]] const Bitmap& bitmap() const { return _terrain; }

    /// Whether the bitmap holds a complete course.
    [[nodiscard]] bool isFinished() const { return _finished; }

    /// Paints level ground from row `y` down.
    void flatLevel(double y);

    /// One attempt at the course of a seed. With `checkValid` it ends at the first check that fails.
    void generate(std::int32_t seed, bool checkValid = false);

    /// Runs one more step of the attempt. False when it is a check that fails.
    bool nextStep(bool checkValid);

    /// Tries random seeds until one passes. Always ends with a finished course, and answers whether it passed.
    bool findValid();

    /// Tries random entries until one passes. Always ends with a finished course, and answers whether it passed.
    bool findValidFromList(std::span<const std::int32_t> list);

    /// Distinct seeds that pass, in the order found; fewer than `num` only if the random source keeps repeating itself
    /// or no seed passes.
    [[nodiscard]] std::vector<std::int32_t> findValidSeeds(int num = 100);

protected:
    static constexpr Argb COL_CLEAR = 0x00000000;
    static constexpr Argb COL_BLACK = 0xFF000000; ///< The borders between regions.
    static constexpr Argb COL_WHITE = 0xFFFFFFFF; ///< Air, and regions that are not decided yet.
    static constexpr Argb COL_RED = 0xFFFF0000;   ///< Rejected regions.
    static constexpr Argb COL_GREEN = 0xFF00FF00; ///< Ground, until it is coloured.
    static constexpr Argb COL_GRASS = 0xFF0E872D;
    static constexpr Argb COL_GRASS_TOP = 0xFF06AA30;

    /// The depth of the lighter band along the top of the ground.
    static constexpr int GRASS_TOP_PIXELS = 10;

    /// Pockets of air that cross one of these lines are filled in.
    static constexpr int LEFT_WALL_COLUMN = 1;
    static constexpr int RIGHT_WALL_COLUMN = WIDTH_PIXELS - 1;
    static constexpr int FLOOR_ROW = 969;

private:
    struct Step;

    static constexpr int BLUR_PIXELS = 128;

    [[nodiscard]] static std::span<const Step> steps();

    bool runStep(int number, bool checkValid);
    bool search(int maxAttempts, const std::function<std::int32_t()>& drawSeed);

    void drawNoise();
    void replaceBlue(Comparison comparison, std::uint32_t level, Argb colour);
    void replace(Comparison comparison, Argb value, Argb colour);
    void pickAreas(int y, double chance);
    void blur();
    void growGround();
    void settleGround();
    void eliminateVIslands(int x, Argb badColour, Argb goodColour);
    void eliminateHIslands(int y, Argb badColour, Argb goodColour);
    void drawBase(int x);
    void dropShadow();

    /// The first row of a column that is ground, or -1.
    [[nodiscard]] int groundTop(int x) const;
    [[nodiscard]] bool isAllAir(int y) const;
    [[nodiscard]] bool isAllGround(int y) const;
    [[nodiscard]] bool hasOpenSky(int x) const;
    [[nodiscard]] bool hasNoNarrowGaps() const;

    int _noiseScale = 4;
    Matrix _noiseScaleMat = Matrix::scaling(_noiseScale, _noiseScale);
    Bitmap _terrain{WIDTH_PIXELS, HEIGHT_PIXELS, COL_CLEAR};
    Bitmap _noiseSmall{WIDTH_PIXELS / _noiseScale, HEIGHT_PIXELS / _noiseScale, COL_BLACK};
    Rectangle _bases{-100, 0, 200, 100}; ///< The ellipse of a mound, from the middle of its top.
    Matrix _basesMatrix;                 ///< Where the mound being drawn stands.
    BoxBlur _blur{BLUR_PIXELS, BLUR_PIXELS};
    FloodFill _floodFill;
    PsuedoRandom _random;
    int _currentStep = 0;
    bool _finished = false;
};

} // namespace pm
