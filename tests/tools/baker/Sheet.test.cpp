/*
 * Builds small SVG files in a temporary folder and checks what Sheet makes of them. One test draws
 * a picture into a bitmap and reads back its extent and colour, the other breaks the source in
 * five ways and reads the message. Both get their sheet through the fixture, which supplies the
 * outer svg element.
 */
#include "tools/baker/Sheet.hpp"

#include "support/TempFolder.hpp"
#include "tools/baker/Picture.hpp"

#include <gmock/gmock.h>

namespace pm::baker {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SheetTest : public testing::Test {
protected:
    [[nodiscard]] Sheet sheetOf(const std::string& content) const {
        _folder.write("sheet.svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 5 5">)" + content + "</svg>");
        return Sheet(_folder.path() / "sheet.svg");
    }

private:
    test::TempFolder _folder;
};

TEST_F(SheetTest, PictureIsItsGroupAloneAboutTheGroupsOrigin) {
    // The svg delimiter is needed because the text holds a bracket followed by a quote, after
    // translate(300 200).
    const Sheet sheet = sheetOf(R"svg(
        <defs><rect id="box" x="-4" y="-2" width="10" height="6" fill="currentColor"/></defs>
        <rect x="-50" y="-50" width="100" height="100"/>
        <g id="wanted" transform="translate(300 200)"><use href="#box"/></g>
        <g id="other"><circle r="20"/></g>)svg");
    const auto picture = sheet.magnified(1.5).tinted(GOLD).picture("wanted");
    EXPECT_EQ(dynamic_cast<const Picture&>(*picture).pixelsPerUnit(), 3);

    Bitmap bitmap(100, 100);
    picture->drawInto(bitmap, Matrix::scaling(3, 3).then(Matrix::translation(50, 50)));
    // The box spans -4 to 6 across and -2 to 4 down. At 3 pixels to a unit about (50, 50), its
    // corner lands on 50 - 12 = 38 and 50 - 6 = 44, and its size is 30 by 18.
    EXPECT_EQ(bitmap.visibleBounds(), (Rectangle{38, 44, 30, 18}));
    EXPECT_EQ(bitmap.pixel(38, 44), 0xFFFFC93C);
}

TEST_F(SheetTest, BrokenSourceIsNamed) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(<g id="part">)", "mismatch"},
        {R"(<g id="another"><circle r="1"/></g>)", R"("part": there is no such group)"},
        {R"(<g id="part"/>)", R"("part": it shows nothing)"},
        {R"(<g id="part" font-family="Absent Sans"><text>Hi</text></g>)", R"("Absent Sans" is not installed)"},
        {R"(<g id="part" font-family="League Spartan"><text font-weight="1000">Hi</text></g>)", "weight 1000"},
    };
    for (const auto& broken : cases) {
        // The sheet is built and the group picked inside the lambda, so the error may come from
        // either step.
        EXPECT_THAT([&] { (void)sheetOf(broken.first).picture("part"); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("sheet.svg"), HasSubstr(broken.second))))
            << broken.first;
    }
}

} // namespace
} // namespace pm::baker
