/*
 * Checks that a track meets its keys, holds the end values outside them and eases in between.
 */
#include "tools/baker/Track.hpp"

#include <gtest/gtest.h>

namespace pm::baker {
namespace {

TEST(Track, MeetsItsKeysAndEasesTowardsEach) {
    const Track<double> track{{2, 0}, {4, 8, Ease::IN}, {6, 0, Ease::OUT}, {8, 8, Ease::OVERSHOOT}};
    // Halfway up to 8, easing in has covered a quarter, which is 2. Halfway down to 0, easing out
    // has covered three quarters, which leaves 2.
    const std::vector<std::pair<double, double>> valuesByFrame = {{-5, 0}, {2, 0}, {3, 2}, {4, 8},
                                                                  {5, 2},  {6, 0}, {8, 8}, {99, 8}};
    for (const auto& [frame, value] : valuesByFrame) {
        EXPECT_NEAR(track.at(frame), value, 1e-9) << "frame " << frame;
    }
    EXPECT_GT(track.at(7.2), 8);
}

} // namespace
} // namespace pm::baker
