/*
 * Looks up export options by dotted path: quality multiplies along the way from the root, some
 * options cascade from the deepest matching entry, and others hold for the named path alone.
 */
#include "framework/flan/export/FlAnExportOptions.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

TEST(FlAnExportOptions, QualityMultipliesAlongThePathAndAnExactEntryBeatsTheWildcard) {
    FlAnExportOptions options(1, 4);
    options.addQuality("A", 0.5);
    options.addQuality("A.*", 0.5);
    options.addQuality("A.B.C", 2);
    options.addQuality("A.D", 3);
    options.addQuality("*", 100);

    // A gives 4 * 0.5 = 2 and "A.*" halves that once for the whole subtree, so A.B.C ends at 2 *
    // 0.5 * 2 = 2, while A.D uses its own 3 and gives 6.
    for (const auto& [path, quality] :
         {std::pair{"", 4}, {"A", 2}, {"A.B", 1}, {"A.B.C", 2}, {"A.X.Y", 1}, {"A.D", 6}, {"Z", 4}, {"AB", 4}}) {
        EXPECT_EQ(options.getQuality(path), quality) << path;
    }
}

TEST(FlAnExportOptions, TheDeepestEntryOfACascadingOptionDecides) {
    FlAnExportOptions options;
    options.addAllowAlpha("A", true);
    options.addAllowAlpha("A.*", false);
    options.addFlattenLayers("A.*");

    EXPECT_TRUE(options.getAllowAlpha("A"));
    EXPECT_FALSE(options.getAllowAlpha("A.B.C"));
    EXPECT_FALSE(options.getFlattenLayers("A"));
    EXPECT_TRUE(options.getFlattenLayers("A.B.C"));
}

TEST(FlAnExportOptions, ExactOptionsAreNotInherited) {
    FlAnExportOptions options(1, 1, 3, 9);
    options.addStartFrame("A", 2);
    options.addEndFrame("A", 7.9);

    EXPECT_EQ(options.getStartFrame(""), 3);
    EXPECT_EQ(options.getStartFrame("A.B"), 1);
    EXPECT_EQ(options.getEndFrame("A"), 7);
    // Without an entry the end is 0, not the root's 9.
    EXPECT_EQ(options.getEndFrame("B"), 0);
    EXPECT_TRUE(options.getBreakApart(""));
    EXPECT_FALSE(options.getBreakApart("A"));
}

} // namespace
} // namespace pm
