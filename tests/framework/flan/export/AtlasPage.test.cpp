/*
 * Packs small drawn pictures onto one page and checks the page's pixels and the two text
 * descriptions of it. The order matters: the pictures get their names, packImages trims them and
 * returns their places, and those places then go, with the same library, to the functions that
 * paint or describe the page.
 */
#include "framework/flan/export/FlAnExporter.hpp"
#include "support/Authoring.hpp"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace pm {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr const char* CHECKSUMS = R"(\$TexturePacker:SmartUpdate(:[0-9a-f]{32}){3}\$)";

/// A red area whose top-left pixel is blue, with 4 clear pixels around it.
FlAnImage picture(int width, int height, int group = 0) {
    FlAnImage image;
    image.image.emplace(width + 8, height + 8);
    image.image->fillRect(image.image->rect().inflated(-4, -4), RED);
    // The odd pixel tells the corners apart, so a picture turned the wrong way cannot match.
    image.image->setPixel(4, 4, BLUE);
    image.groupIDs = {group};
    return image;
}

std::string text(const Bytes& bytes) {
    return std::string(asText(bytes));
}

TEST(AtlasPage, ARangeIsNamedFromZero) {
    FlAnExporter::ImageLibrary library(4);
    FlAnExporter::prefixImageRange(library, "a");
    // Renames the pictures 1 and 2, as the end of the range is left out, and counts from zero
    // again; picture 3 keeps its a3.
    FlAnExporter::prefixImageRange(library, "b", 1, 3);

    std::vector<std::string> names;
    std::ranges::transform(library, std::back_inserter(names), &FlAnImage::prefixedName);
    EXPECT_THAT(names, ElementsAre("a0", "b0", "b1", "a3"));
}

TEST(AtlasPage, BothDescriptionsListTheChosenGroup) {
    FlAnExporter::ImageLibrary library{picture(5, 5), picture(92, 42, 2)};
    FlAnExporter::prefixImageRange(library, "ply");
    const auto places = FlAnExporter::packImages(library, 4096, 4, false, 2);
    // Half the border of 4 stays on each side of the visible 92 by 42, which leaves 96 by 46
    // starting at 2.
    EXPECT_EQ(library[1].trimRect, (Rectangle{2, 2, 96, 46}));

    EXPECT_THAT(text(FlAnExporter::getPackedDataGpu(library, places, "page", 4096, 2)),
                MatchesRegex(std::string("<\\?xml version=\"1.0\" encoding=\"UTF-8\"\\?>\r\n"
                                         "<!-- Created with TexturePacker [^ ]+-->\r\n<!-- ") +
                             CHECKSUMS +
                             " -->\r\n<TextureAtlas imagePath=\"page.png\">\r\n"
                             "<SubTexture name=\"ply1\" x=\"0\" y=\"0\" width=\"96\" height=\"46\" frameX=\"-4\" "
                             "frameY=\"-4\" frameWidth=\"100\" frameHeight=\"50\"/>\r\n</TextureAtlas>\r\n"));
    // Here y counts from the bottom, 4096 - 46 = 4050. The pivot is the untrimmed picture's
    // top-left corner as a fraction of the trimmed size: -2 / 96 across and 48 / 46 up.
    EXPECT_THAT(text(FlAnExporter::getPackedDataUnity(library, places, "page", "sprite", 4096, 2)),
                MatchesRegex(std::string("#\r\n# Sprite sheet data for Unity.\r\n#\r\n# To import [^\r]+\r\n"
                                         "# [^ ]+\r\n#\r\n# ") +
                             CHECKSUMS +
                             "\r\n#\r\n:format=40000\r\n:texture=page.png\r\n:size=4096x4096\r\n"
                             ":pivotpoints=enabled\r\n\r\n"
                             "sprite1;0;4050;96;46;-0.020833333333333332;1.0434782608695652\r\n"));
}

TEST(AtlasPage, ATurnedPictureHasItsTopEdgeOnTheRight) {
    FlAnExporter::ImageLibrary library{picture(28, 16), picture(6, 26)};
    const auto places = FlAnExporter::packImages(library, 32, 4, true);
    // Below the first picture 12 rows are left, so the second, 10 by 30 with its border, must lie
    // on its side; its place has the turned size.
    ASSERT_THAT(places, ElementsAre(Rectangle{0, 0, 32, 20}, Rectangle{0, 20, 30, 10}));

    Bitmap expected(32, 32);
    expected.fillRect({2, 2, 28, 16}, RED);
    expected.setPixel(2, 2, BLUE);
    expected.fillRect({2, 22, 26, 6}, RED);
    expected.setPixel(27, 22, BLUE);
    EXPECT_EQ(FlAnExporter::getPackedTexture(library, places, 32), expected);
    EXPECT_THAT(text(FlAnExporter::getPackedDataGpu(library, places, "page", 32)),
                HasSubstr(R"(x="0" y="20" rotated="true" width="30" height="10" frameX="-4")"));
}

TEST(AtlasPage, AnOddBorderOrABlankPictureLosesNoPixel) {
    for (const int border : {0, 1, 11}) {
        FlAnExporter::ImageLibrary library{picture(6, 6), picture(6, 6), picture(7, 3)};
        library[1].image = Bitmap(4, 4);
        const auto places = FlAnExporter::packImages(library, 64, border);
        const Bitmap page = FlAnExporter::getPackedTexture(library, places, 64);
        // The visible areas hold 36 and 21 pixels, one of them blue in each, and the blank picture
        // adds none.
        EXPECT_EQ(std::ranges::count(page.pixels(), RED), 35 + 20) << border;
    }
}

TEST(AtlasPage, APictureThatDoesNotFitIsNamed) {
    FlAnExporter::ImageLibrary library{picture(20, 20), picture(20, 20)};
    library[1].setFullName("menu.title");
    EXPECT_THAT([&] { FlAnExporter::packImages(library, 32); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("menu.title0001")));
    EXPECT_THROW((void)FlAnExporter::getPackedTexture(library, {}, 32), std::invalid_argument);
}

TEST(AtlasPage, AnyNameCanBeReadBackFromTheXml) {
    // The name already looks escaped, so its ampersand must be escaped once more, and a tab in an
    // attribute is read back as a space unless it is written as a character reference.
    const std::string name = "a&amp;<b>\"c\"\tü";
    FlAnExporter::ImageLibrary library{picture(2, 2)};
    FlAnExporter::prefixImageRange(library, name);
    const Bytes xml = FlAnExporter::getPackedDataGpu(library, FlAnExporter::packImages(library), name);

    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(xml.data(), xml.size()));
    EXPECT_EQ(document.child("TextureAtlas").attribute("imagePath").value(), name + ".png");
    EXPECT_EQ(document.child("TextureAtlas").child("SubTexture").attribute("name").value(), name + "0");
}

} // namespace
} // namespace pm
