/*
 * Checks saving and loading of XML, CSV, text, bytes and AMF against real files in a temporary
 * folder. Files are addressed by folder and name, by a path string or by a complete file path.
 * What was written is read back through the matching loader or as raw text and bytes, and messages
 * are compared with those gathered in a DiagnosticLog. A missing file loads as an empty result,
 * while malformed content and failed writes throw.
 */
#include "framework/files/FileManager.hpp"

#include "platform/bitmap/Png.hpp"
#include "platform/core/FormatError.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Location.hpp"
#include "support/DiagnosticLog.hpp"
#include "support/TempFolder.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using Rows = FileManager::Rows;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

class FileManagerTest : public testing::Test {
protected:
    [[nodiscard]] std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root)) {
            // Lists direct children only, in no fixed order, which is why tests with several
            // entries compare them unordered.
            names.push_back(entry.path().filename());
        }
        return names;
    }

    test::TempFolder folder;
    // Must stay below folder, from which it is initialised.
    const std::filesystem::path root = folder.path();
    test::DiagnosticLog log;
};

TEST_F(FileManagerTest, EachFamilyReadsBackWhatItWroteIntoANewFolder) {
    const auto below = root / "new" / "folder";
    pugi::xml_document xml;
    // parse_full keeps the declaration as a node of the document. The saved text must still hold a
    // single declaration, now with an encoding.
    xml.load_string("<?xml version='1.0'?><a b='&lt;'/>", pugi::parse_full);
    // The position starts at 2 to show that saving writes all three bytes, not just those from the
    // position on, and leaves it at 0.
    ByteArray block{{0, 1, 2}, 2};

    EXPECT_EQ(FileManager::saveXMLFolder(below, "f", xml), below / "f.xml");
    EXPECT_EQ(FileManager::saveCSVFolder(below, "f", {{"a", "b"}, {"c,d"}}), below / "f.csv");
    EXPECT_EQ(FileManager::saveTextFolder(below, "f", "\u00E9"), below / "f.txt");
    EXPECT_EQ(FileManager::saveBytesFolder(below, "f", block, "bin"), below / "f.bin");
    EXPECT_EQ(FileManager::saveAMFFolder(below, "f", 12), below / "f.amf");

    EXPECT_EQ(FileManager::loadTextFolder(below, "f", "xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a b=\"&lt;\" />\n");
    EXPECT_STREQ(FileManager::loadXMLFolder(below, "f").child("a").attribute("b").value(), "<");
    // Cells are joined without quoting, so the single cell "c,d" would come back as two.
    EXPECT_EQ(FileManager::loadTextFolder(below, "f", "csv"), "a,b\r\nc,d");
    EXPECT_EQ(FileManager::loadTextFolder(below, "f"), "\u00E9");
    EXPECT_EQ(FileManager::loadBytesFolder(below, "f", "bin")->bytes, block.bytes);
    EXPECT_EQ(block.position, 0U);
    // In AMF3 0x04 marks an integer, and 12 fits into the one byte that follows.
    EXPECT_EQ(FileManager::loadBytesFolder(below, "f", "amf")->bytes, (Bytes{0x04, 0x0C}));
    EXPECT_EQ(FileManager::loadAMFFolder(below, "f").asInt(), 12);
}

TEST_F(FileManagerTest, APathIsNativeOrInTheInstallFolder) {
    Folders::setInstall(root);
    const std::string marker = location::inInstallFolder("dev.txt");
    EXPECT_FALSE(FileManager::existsPath(marker));

    FileManager::saveTextPath(marker, "a longer first content");
    // Shorter than the first content, so a save that did not truncate the file would leave a tail.
    // The leading byte order mark is dropped on loading.
    FileManager::saveTextPath(marker, "\uFEFFmarked");
    EXPECT_TRUE(FileManager::existsPath(marker));
    EXPECT_TRUE(FileManager::existsFolder(root, "dev.txt"));
    EXPECT_EQ(FileManager::loadTextPath((root / "dev.txt").string()), "marked");
}

TEST_F(FileManagerTest, MissingFilesAreEmptyAndOnlyBytesSaySo) {
    const auto missing = root / "missing";
    EXPECT_TRUE(FileManager::loadXMLFile(missing).first_child().empty());
    EXPECT_EQ(FileManager::loadCSVFile(missing, 0), Rows{});
    EXPECT_EQ(FileManager::loadTextFile(missing), "");
    EXPECT_TRUE(FileManager::loadAMFFile(missing).isNull());
    EXPECT_EQ(FileManager::loadBytesFile(missing), nullptr);
    EXPECT_THAT(log.lines, ElementsAre("[FileManager.loadBytesFile] Failed to load file: " + missing.string()));
}

TEST_F(FileManagerTest, FailuresNameTheFile) {
    folder.write("bad", "<a>");
    EXPECT_THAT([&] { return FileManager::loadXMLFile(root / "bad"); }, ThrowsMessage<FormatError>(HasSubstr("/bad")));
    EXPECT_THAT([&] { return FileManager::loadAMFFile(root / "bad"); }, ThrowsMessage<FormatError>(HasSubstr("/bad")));
    // Unlike the folder variants, saving to a complete path does not create the parent folder.
    EXPECT_THAT([&] { FileManager::saveTextFile(root / "absent/file", ""); },
                ThrowsMessage<std::system_error>(HasSubstr("absent/file")));
}

TEST_F(FileManagerTest, ANameCannotLeaveItsFolder) {
    // The second name leads to a sibling whose path also starts with the text of the inner folder,
    // so comparing plain prefixes would let it pass. The third is absolute and would replace the
    // folder when joined to it.
    for (const std::string& name : {std::string("../out"), std::string("../inner-twin/x"), (root / "out").string()}) {
        EXPECT_THROW(FileManager::saveTextFolder(root / "inner", name, ""), std::invalid_argument) << name;
    }
    // The names are refused before anything is created, even the inner folder.
    EXPECT_THAT(entries(), ElementsAre());
}

TEST_F(FileManagerTest, CsvSplitsAtEveryCommaAndOnlyAtFullLineBreaks) {
    const struct {
        const char* text;
        std::size_t stripHeader;
        Rows rows;
    } cases[] = {
        {"a,b\r\nc, d\r\n", 1, {{"c", " d"}, {""}}},
        {"a,b\nc\rd", 0, {{"a", "b\nc\rd"}}},
        {"\"a,b\"", 0, {{"\"a", "b\""}}},
        {" head ,x\r\nb", 3, {}},
    };
    for (const auto& [text, stripHeader, rows] : cases) {
        folder.write("table.csv", text);
        EXPECT_EQ(FileManager::loadCSVFolder(root, "table", stripHeader), rows) << text;
    }
    // A cell with a space in front is reported once, one with spaces at both ends twice. Header
    // rows are checked too, although they are stripped from the result.
    EXPECT_THAT(log.lines, ElementsAre("[FileManager.loadCSVFile] Blank   d --- c, d",
                                       "[FileManager.loadCSVFile] Blank   head  ---  head ,x",
                                       "[FileManager.loadCSVFile]  head  ---  head ,x"));
}

TEST_F(FileManagerTest, LibrariesAreSavedAsNumberedPictures) {
    folder.write("old.png", "");
    std::vector<FlAnImage> library(3);
    for (int i = 0; i < 3; ++i) {
        // The widths 1, 2 and 3 tell the pictures apart, so a wrong number in a file name would
        // show.
        library[i].image = Bitmap(i + 1, 1, 0x80FF0000);
    }
    // With true the folder is emptied first, so old.png is gone. The second save leaves that out
    // and keeps the pictures of the first.
    FileManager::saveFlAnLibrary(root, library, "i", true);
    FileManager::saveBmdLibrary(root, std::vector{Bitmap(1, 1)}, "b");

    EXPECT_THAT(entries(), UnorderedElementsAre("i0.png", "i1.png", "i2.png", "b0.png"));
    EXPECT_EQ(png::decode(FileManager::loadBytesFile(root / "i2.png")->bytes), library[2].image);
}

TEST_F(FileManagerTest, ClearingSparesExactExtensionsAndFolders) {
    // The match is on the exact ending with its dot: a.PNG, png and a.png.old go. The name .png
    // stays, although std::filesystem sees no extension in it.
    for (const char* name : {"a.png", ".png", "a.PNG", "png", "a.png.old", "sub/b.txt"}) {
        folder.write(name, "");
    }
    FileManager::clearFolder(root, {"png"});
    // Clearing a folder that does not exist is not an error.
    FileManager::clearFolder(root / "absent");

    EXPECT_THAT(entries(), UnorderedElementsAre("a.png", ".png", "sub"));
    EXPECT_TRUE(FileManager::existsFile(root / "sub/b.txt"));
}

} // namespace
} // namespace pm
