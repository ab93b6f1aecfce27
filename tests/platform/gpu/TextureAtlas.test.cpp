/*
 * Feeds short XML texts to TextureAtlas and checks which it takes, which it refuses with a
 * FormatError and how the message names the fault. Faults in the text come out in the constructor,
 * before there is a page; the sizes of pictures are read after setTexture(). Whether regions fit
 * their page is a separate question, put to findRegionOutside() with the size of the page.
 */
#include "platform/gpu/TextureAtlas.hpp"

#include "platform/core/FormatError.hpp"

#include <gmock/gmock.h>

namespace pm::gpu {
namespace {

using testing::HasSubstr;

// The attributes go in as they stand, so a test can leave one out or misspell its value.
std::string describe(std::string_view attributes) {
    return "<TextureAtlas><SubTexture name='a' " + std::string(attributes) + "/></TextureAtlas>";
}

TEST(TextureAtlas, EveryMeasureIsANumberAndNoSizeIsNegative) {
    // Spaces around the number, a plus sign and an exponent are all taken, and a missing attribute
    // counts as 0.
    const std::pair<const char*, double> numbers[] = {
        {"width='12'", 12}, {"width=' 12 '", 12}, {"width='+12'", 12}, {"width='1.2e1'", 12}, {"", 0},
    };
    for (const auto& [attribute, width] : numbers) {
        TextureAtlas atlas(describe(attribute));
        atlas.setTexture(Texture::fromColor(100, 100));
        EXPECT_EQ(atlas.getTexture("a")->width(), width) << attribute;
    }
    // The height reported is the frame's 9, not the 8 of the region on the page.
    TextureAtlas offset(describe("width='8' height='8' frameX='-4' frameY='-500' frameWidth='16' frameHeight='9'"));
    offset.setTexture(Texture::fromColor(100, 100));
    EXPECT_EQ(offset.getTexture("a")->height(), 9) << "a trimmed picture's offsets may be negative";

    // The last four values but two read as numbers and are refused for their size or sign; the
    // text must name the attribute or the kind of fault.
    const std::pair<const char*, const char*> refused[] = {
        {"height='abc'", "a height that is not a number"},
        {"x=''", "a x that is not a number"},
        {"frameX='12px'", "a frameX that is not a number"},
        {"y='1,5'", "a y that is not a number"},
        {"width='+-12'", "a width that is not a number"},
        {"width='0x0C'", "a width that is not a number"},
        {"width='nan'", "an impossible width"},
        {"frameWidth='1e7'", "an impossible frameWidth"},
        {"width='-12'", "a negative size"},
        {"height='-0.5'", "a negative size"},
    };
    for (const auto& [attribute, fault] : refused) {
        EXPECT_THAT([&] { TextureAtlas atlas(describe(attribute)); },
                    testing::ThrowsMessage<FormatError>(HasSubstr(std::string("picture a ") + fault)))
            << attribute;
    }
}

TEST(TextureAtlas, EveryPictureHasANameOfItsOwn) {
    const std::pair<const char*, const char*> refused[] = {
        {"<SubTexture width='1'/>", "a picture without a name"},
        {"<SubTexture name='' width='1'/>", "a picture without a name"},
        {"<SubTexture name='a' width='1'/><SubTexture name='b'/><SubTexture name='a' width='2'/>",
         "the name a to two pictures"},
    };
    for (const auto& [pictures, fault] : refused) {
        EXPECT_THAT([&] { TextureAtlas atlas("<TextureAtlas>" + std::string(pictures) + "</TextureAtlas>"); },
                    testing::ThrowsMessage<FormatError>(HasSubstr(fault)))
            << pictures;
    }
    // Names differ by case. They come in the order of the text, where sorting by character code
    // would put A first.
    const TextureAtlas names("<TextureAtlas><SubTexture name='a'/><SubTexture name='A'/></TextureAtlas>");
    EXPECT_EQ(names.names(), (std::vector<std::string>{"a", "A"}));
}

TEST(TextureAtlas, ARegionThatPassesAnEdgeOfItsPageByAPixelIsFound) {
    struct Case {
        const char* region;
        bool isOutside;
    };
    // The page is 16 by 16 pixels. Half a pixel over the edge passes, a whole one does not: 8 + 9
    // = 17 is found. Width and height are those on the page even if rotated, so 8 + 8 = 16 fits in
    // the fourth case, where swapped sides would reach 24.
    const Case cases[] = {
        {"x='0' y='0' width='16' height='16'", false},     {"x='15' y='15' width='1' height='1'", false},
        {"x='16' y='16' width='0' height='0'", false},     {"x='8' y='0' width='8' height='16' rotated='true'", false},
        {"x='-0.5' y='0' width='16.5' height='1'", false}, {"x='-500' y='0' width='1' height='1'", true},
        {"x='0' y='-1' width='1' height='1'", true},       {"x='16' y='0' width='1' height='1'", true},
        {"x='0' y='8' width='1' height='9'", true},        {"x='0' y='0' width='17' height='16' rotated='true'", true},
    };
    for (const Case& each : cases) {
        for (const double scale : {1.0, 2.0}) {
            // The first region fits, so the answer has to name the second.
            const TextureAtlas atlas("<TextureAtlas><SubTexture name='first' x='0' y='0' width='1' height='1'/>"
                                     "<SubTexture name='tested' " +
                                         std::string(each.region) + "/></TextureAtlas>",
                                     scale);
            // At scale 2 the page measures 8 by 8 and a pixel is 0.5, so the same regions must
            // give the same answers.
            const std::optional<std::string> found = atlas.findRegionOutside({16 / scale, 16 / scale}, 1 / scale);
            EXPECT_EQ(found, each.isOutside ? std::optional<std::string>("tested") : std::nullopt)
                << each.region << " at scale " << scale;
        }
    }
}

} // namespace
} // namespace pm::gpu
