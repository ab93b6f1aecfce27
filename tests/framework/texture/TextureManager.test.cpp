/*
 * Checks how atlases are added, loaded, looked up and freed. The assets live in memory, so a test
 * decides which files exist, what they hold and how long reading takes. Adding an atlas reads its
 * descriptions, loading it reads the pictures, and the lookups then give images or null. Delayed
 * work goes on as the host runs frames or advances its clock, and a count of callbacks shows when
 * an answer came and that it came once.
 */
#include "framework/texture/TextureManager.hpp"

#include "framework/assets/AssetManager.hpp"
#include "platform/bitmap/Png.hpp"
#include "platform/gpu/CompressedPage.hpp"
#include "platform/gpu/Layer.hpp"
#include "support/EachRenderer.hpp"

#include <gmock/gmock.h>

#include <set>

namespace pm {
namespace {

using testing::ElementsAre;

/// Assets in memory, which can take time to read, or fail to.
struct Files final : AbstractAssetSource {
    StringMap<Bytes> contents;
    std::set<std::string, std::less<>> unreadable;
    std::vector<std::string> read;
    std::function<void()> onRead = [] {};

    // An unreadable file counts as present, so the manager goes on to open it and meets the
    // exception there. A missing file gives null instead, and the two must lead to different error
    // texts.
    [[nodiscard]] bool hasAsset(std::string_view id) const override {
        return contents.contains(id) || unreadable.contains(id);
    }

    ByteArrayPtr getByteArray(std::string_view id) override {
        if (unreadable.contains(id)) {
            throw std::system_error(EACCES, std::generic_category(), "Couldn't open " + std::string(id));
        }
        if (!hasAsset(id)) {
            return nullptr;
        }
        // Called before the read is noted. A test can move the clock here, as if reading took that
        // long.
        onRead();
        read.emplace_back(id);
        return std::make_shared<ByteArray>(ByteArray{contents.find(id)->second});
    }
};

class TextureManagerTest : public testing::Test {
protected:
    explicit TextureManagerTest(test::HostOptions options = {}) : host(std::move(options)) {
        auto source = std::make_unique<Files>();
        files = source.get();
        AssetManager::setAssetSource(std::move(source));
    }

    void write(const std::string& id, std::string_view text) { files->contents[id].assign(text.begin(), text.end()); }

    /// The pictures are told apart by their widths, which count up from `width`.
    void describe(const std::string& id, const std::vector<std::string>& names, int width = 1) {
        std::string text = "<TextureAtlas>";
        for (const std::string& name : names) {
            text += "<SubTexture name='" + name + "' x='0' y='0' height='1' width='" + std::to_string(width++) + "'/>";
        }
        write(id, text + "</TextureAtlas>");
    }

    void paint(const std::string& id, const Bitmap& picture = Bitmap(16, 16)) {
        files->contents[id] = id.ends_with(".atf") ? gpu::CompressedPage::encode(picture) : png::encode(picture);
    }

    // Both files are written before addAtlas, which reads the description during the call.
    void addSimple(const std::string& name, const std::string& type = ".png") {
        describe(name + ".xml", {"i0"});
        paint(name + type);
        TextureManager::addAtlas(name, name, {"i"});
    }

    // Sees a load through to its end. Running frames finishes one that does not end inside
    // loadAtlas.
    void load(const std::string& name) {
        TextureManager::loadAtlas(name, answer);
        host.runFrames();
    }

    // Follows the list without a check, so the atlas must be loaded and the prefix must be one it
    // was added with.
    static std::vector<double> widths(std::string_view atlas, std::string_view prefix) {
        std::vector<double> result;
        for (const gpu::ImagePtr& image : *TextureManager::getImageList(atlas, prefix)) {
            result.push_back(image->bounds().width);
        }
        return result;
    }

    test::TestHost host;
    // Owned by the AssetManager once the constructor has handed it over, so it is valid until
    // another source is set there.
    Files* files;
    int answers = 0;
    const TextureManager::Callback answer = [this] { ++answers; };
};

TEST_F(TextureManagerTest, ListsHoldTheNumberedNamesOfAllPagesInOrder) {
    // Only the numbers of a sorted list must run on without a gap: those of score and turf may skip. A picture that
    // pages share has one place, from the last page.
    describe("a0.xml", {"ply10", "ply", "plyBtn", "ply2", "score9", "tee", "ply0", "ply1", "ply5"});
    describe("a1.xml", {"ply007", "score1", "tee", "ply3", "ply4", "ply5", "ply6", "ply8", "ply9", "turf1", "turf3"},
             11);
    // There is no a2, so the row of pages ends with a1 and this one must not be read. Otherwise
    // ply4 would have the width 1 instead of 15.
    describe("a3.xml", {"ply4"});
    paint("a0.png", Bitmap(32, 16));
    paint("a1.png", Bitmap(32, 16));
    TextureManager::addAtlas("a", "a", {"ply", "score"});
    EXPECT_FALSE(TextureManager::getImageList("a", "ply"));
    load("a");
    ASSERT_FALSE(TextureManager::getLoadError("a")) << *TextureManager::getLoadError("a");

    // Entry n is the picture with the number n. So ply007 puts its 11 at place 7, and ply5, which
    // both pages have, brings 16 from a1 rather than 9 from a0. The names ply and plyBtn carry no
    // number and stay out.
    EXPECT_THAT(widths("a", "ply"), ElementsAre(7, 8, 4, 14, 15, 16, 17, 11, 18, 19, 1));
    EXPECT_THAT(widths("a", "score"), ElementsAre(5, 12)) << "a long prefix is not sorted";
    EXPECT_EQ(TextureManager::getTextureByName("a", "tee")->width(), 13) << "the last page wins";
    EXPECT_EQ(TextureManager::getTextureByID("a", 1), TextureManager::getTextureList("a", "ply")->at(1));
    // The score list has two entries, so 9 is no index into it and the picture is found as score9.
    EXPECT_EQ(TextureManager::getTextureByPrefixID("a", "score", 9)->width(), 5) << "beyond the list, by name";
    EXPECT_FALSE(TextureManager::getTextureByPrefixID("a", "ply", -1));
    // A picture outside the given prefixes can be found by its name but has no list.
    EXPECT_FALSE(TextureManager::getImageList("a", "tee"));
    EXPECT_FALSE(TextureManager::getTextureByName("b", "tee"));
}

TEST_F(TextureManagerTest, TheBestAllowedImageIsChosen) {
    struct Case {
        std::vector<std::string> present;
        int maxSize;
        std::string chosen;
    };
    const std::vector<std::string> all{".png", "FULL.png", "HALF.png", "QURT.png"};
    // The number caps the tier: 2 rules out FULL, 3 also HALF, and 4 leaves the plain page. An atf
    // goes before a png, even before FULL.png, and among the atfs of the last row the QURT tier
    // goes before the plain one.
    const std::vector<Case> cases{{all, 0, "FULL.png"},
                                  {all, 1, "FULL.png"},
                                  {all, 2, "HALF.png"},
                                  {all, 3, "QURT.png"},
                                  {all, 4, ".png"},
                                  {{"HALF.png", ".atf"}, 0, ".atf"},
                                  {{"QURT.atf", ".atf", "FULL.png"}, 0, "QURT.atf"}};
    for (const Case& each : cases) {
        files->contents.clear();
        describe("a.xml", {});
        for (const std::string& suffix : each.present) {
            paint("a" + suffix);
        }
        TextureManager::maxAutoSizedTexture = static_cast<TextureSize>(each.maxSize);
        TextureManager::addAtlas("a", "a");
        load("a");
        // The page is read after the description, so the last name read is the page that was
        // chosen.
        EXPECT_EQ(files->read.back(), "a" + each.chosen) << "largest tier " << each.maxSize;
        // Adding the same name and file again would otherwise leave the old atlas in place, with
        // the choice made for the case before.
        TextureManager::destroyAtlas("a");
    }
}

TEST_F(TextureManagerTest, OnlyCompressedPagesLoadDuringTheCall) {
    addSimple("png");
    addSimple("atf", ".atf");
    addSimple("forced", ".atf");
    // A png needs further frames, and true makes an atf wait as well. These two start first, so
    // the single answer after the third call can only come from the plain atf.
    TextureManager::loadAtlas("png", answer);
    TextureManager::loadAtlas("forced", answer, true);
    EXPECT_EQ(answers, 0);
    TextureManager::loadAtlas("atf", answer);
    EXPECT_EQ(answers, 1);

    host.runFrames();
    EXPECT_EQ(answers, 3);
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("forced"));
    TextureManager::loadAtlas("png", answer);
    EXPECT_EQ(answers, 4) << "a loaded atlas answers at once";
}

TEST_F(TextureManagerTest, ASecondLoadJoinsOneWithoutACallbackAndIsIgnoredByOneWith) {
    addSimple("a");
    // The first load has no callback, so the second can still attach its own. The third finds one
    // in place and is dropped, and its callback would fail the test. One read of a.png shows that
    // they share a load.
    TextureManager::loadAtlas("a");
    TextureManager::loadAtlas("a", answer);
    TextureManager::loadAtlas("a", [] { ADD_FAILURE(); });
    host.runFrames();
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(files->read, ElementsAre("a.xml", "a.png"));
}

TEST_F(TextureManagerTest, AFailedLoadAnswersOnceAndNamesTheFile) {
    // The system's wording differs between platforms, so it is asked for here rather than written
    // out.
    const std::string unreadable =
        ": the file cannot be read: " + std::make_error_code(std::errc::permission_denied).message();
    write("badXml.xml", "<TextureAtlas><SubT");
    write("badNumber.xml", "<TextureAtlas><SubTexture name='a' x='nan'/></TextureAtlas>");
    write("notANumber.xml", "<TextureAtlas><SubTexture name='i0' x='0' y='0' width='1' height='abc'/></TextureAtlas>");
    write("outside.xml", "<TextureAtlas><SubTexture name='i0' x='-500' y='0' width='1' height='1'/></TextureAtlas>");
    for (const char* id : {"noImage.xml", "badPng.xml", "badAtf.xml", "pages0.xml", "pages1.xml", "unreadablePng.xml",
                           "unreadableAtf.xml", "unreadablePage0.xml", "unreadablePage1.xml"}) {
        describe(id, {"i0"});
    }
    describe("smallPage.xml", {"i0"}, 16);
    // i_2 does not count as number 2, so this list jumps from i1 to i3. The two pages of
    // gapOnAPage hold 0, 1, 1 and 3 between them, where i1 may repeat because it is the same name,
    // but 2 is missing.
    describe("gap.xml", {"i0", "i1", "i3", "i_2", "i4"});
    describe("gapAtFirst.xml", {"i1"});
    describe("gapOnAPage0.xml", {"i0", "i1"});
    describe("gapOnAPage1.xml", {"i1", "i3"});
    for (const char* id : {"gap.png", "gapAtFirst.png", "gapOnAPage0.png", "gapOnAPage1.png"}) {
        paint(id);
    }
    write("badPng.png", "not a picture");
    write("badAtf.atf", "not a picture");
    // pages1.png is held back until the end of the test, so this atlas fails on its second page
    // with a sound first one.
    paint("pages0.png");
    paint("outside.png");
    paint("notANumber.png");
    paint("smallPage.png", Bitmap(1, 1));
    paint("unreadablePage0.png");
    // Here the error comes at different points: while the description is read for two of the
    // atlases, and while the picture is read, as a png and as an atf, for the others.
    files->unreadable = {"unreadableXml.xml", "unreadablePng.png", "unreadableAtf.atf", "unreadablePage1.xml"};

    const StringMap<std::string> culprits{
        {"nothing", "nothing.xml: the file is missing"},
        {"badXml", "badXml.xml"},
        {"badNumber", "badNumber.xml"},
        {"notANumber", "notANumber.xml: The atlas description gives the picture i0 a height that is not a number"},
        {"noImage", "noImage.png: the file is missing"},
        {"badPng", "badPng.png"},
        {"badAtf", "badAtf.atf"},
        {"pages", "pages1.png"},
        {"outside", "outside.png: the 16 x 16 page does not hold the picture i0 of outside.xml"},
        {"smallPage", "smallPage.png: the 1 x 1 page does not hold the picture i0 of smallPage.xml"},
        {"gap", "gap.xml: the picture i2 is missing, so i3 and those after it would each take the place of the one"},
        {"gapAtFirst", "gapAtFirst.xml: the picture i0 is missing, so i1"},
        {"gapOnAPage", "gapOnAPage1.xml: the picture i2 is missing, so i3"},
        {"unreadableXml", "unreadableXml.xml" + unreadable},
        {"unreadablePage", "unreadablePage1.xml" + unreadable},
        {"unreadablePng", "unreadablePng.png" + unreadable},
        {"unreadableAtf", "unreadableAtf.atf" + unreadable}};
    for (const auto& [name, file] : culprits) {
        SCOPED_TRACE(name);
        TextureManager::addAtlas(name, name, {"i"});
        load(name);
        // Takes the count and sets it back to 0, so each atlas has to answer exactly once by
        // itself.
        EXPECT_EQ(std::exchange(answers, 0), 1);
        EXPECT_FALSE(TextureManager::hasLoadedAtlas(name));
        EXPECT_THAT(TextureManager::getLoadError(name).value_or(""),
                    testing::StartsWith("Couldn't load texture " + file));
        // A failed load must also free the pages that were fine, such as pages0.png.
        EXPECT_EQ(gpu::Texture::liveCount(), 0);
    }

    // With the missing file in place the same atlas can be loaded without being added again, and
    // success clears the old error.
    paint("pages1.png");
    load("pages");
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("pages"));
    EXPECT_FALSE(TextureManager::getLoadError("pages"));
}

TEST_F(TextureManagerTest, ASortedListIsItsPrefixAndTheNumbersFromZeroWithoutAGapOrARepeat) {
    struct Case {
        std::string name;
        std::vector<std::vector<std::string>> pages;
        std::string fault; ///< Where the line begins, and then what it says; empty for a list that loads.
        std::vector<double> widths{};
    };
    // A digit right after the prefix makes a picture part of the list, so i1x and i1+ are faults,
    // while ix, i_1 and i+1 are left out. The long number in lastRenamed does not fit a 64-bit
    // integer and must still count as a gap. A number may also repeat under another spelling, as
    // with i1 and i001, which is a fault even across pages.
    const std::vector<Case> cases{
        {"inOrder", {{"i0", "i1", "i2"}}, "", {1, 2, 3}},
        {"reordered", {{"i2", "i0", "i1"}}, "", {2, 3, 1}},
        {"overPages", {{"i1", "i3"}, {"i2", "i0"}}, "", {4, 1, 3, 2}},
        {"leadingZero", {{"i01", "i0"}}, "", {2, 1}},
        {"outsideTheRun", {{"i0", "i+1", "ix", "i_1", "i", "turf3"}}, "", {1}},
        {"notANumber", {{"i0", "i1x", "i2"}}, "notANumber.xml: the picture i1x has a name that is not i and a number"},
        {"numberThenSign", {{"i0", "i1+"}}, "numberThenSign.xml: the picture i1+ has a name that is not i and"},
        {"lastRenamed",
         {{"i0", "i1", "i99999999999999999999999"}},
         "lastRenamed.xml: the picture i2 is missing, so i99999999999999999999999 and those after it"},
        {"repeat",
         {{"i0", "i1", "i01", "i2"}},
         "repeat.xml: the pictures i1 and i01 have the same number, so one of them would take the other's place"},
        {"repeatOverPages", {{"i0", "i1"}, {"i2", "i001"}}, "repeatOverPages1.xml: the pictures i1 and i001"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        for (std::size_t page = 0; page < each.pages.size(); ++page) {
            // A single page goes by the plain name, while several carry their number at the end.
            const std::string id = each.pages.size() == 1 ? each.name : each.name + std::to_string(page);
            // Widths start at 1 on the first page and at 3 on the second. In overPages i1 and i3
            // get 1 and 2, i2 and i0 get 3 and 4, which in order of number reads 4, 1, 3, 2.
            describe(id + ".xml", each.pages[page], 1 + 2 * static_cast<int>(page));
            paint(id + ".png");
        }
        TextureManager::addAtlas(each.name, each.name, {"i"});
        load(each.name);
        EXPECT_EQ(std::exchange(answers, 0), 1);
        if (each.fault.empty()) {
            ASSERT_TRUE(TextureManager::hasLoadedAtlas(each.name)) << *TextureManager::getLoadError(each.name);
            EXPECT_EQ(widths(each.name, "i"), each.widths);
        } else {
            EXPECT_FALSE(TextureManager::hasLoadedAtlas(each.name));
            EXPECT_THAT(TextureManager::getLoadError(each.name).value_or(""),
                        testing::StartsWith("Couldn't load texture " + each.fault));
        }
    }
}

TEST_F(TextureManagerTest, PicturesUpToTheEdgesOfTheirPageLoadTrimmedTurnedOrFromASmallerTier) {
    // Each picture reaches exactly to 15, the far edge of the page: 14 + 1 for i1, 3 + 12 for i2,
    // 9 + 6 for i3 and 15 + 0 for the empty i4. The spelling of i1 also checks that signs, blanks,
    // fractions and exponents are read as numbers.
    write("a.xml", R"(<TextureAtlas>
        <SubTexture name="i0" x="0" y="0" width="15" height="15"/>
        <SubTexture name="i1" x="+14" y=" 14 " width="1.0" height="1e0"/>
        <SubTexture name="i2" x="3" y="0" width="12" height="6" rotated="true"/>
        <SubTexture name="i3" x="0" y="9" width="6" height="6" frameX="-4" frameY="-3" frameWidth="10" frameHeight="9"/>
        <SubTexture name="i4" x="15" y="15" width="0" height="0"/></TextureAtlas>)");

    // A smaller tier may have lost a part of a pixel to rounding.
    const std::pair<std::string, int> pages[] = {{".png", 15}, {".atf", 15}, {"HALF.png", 7}, {"QURT.atf", 3}};
    // The description stays in units of the full page. Half of 15 is 7.5 and a quarter is 3.75, so
    // pages of 7 and 3 pixels fall just short of the pictures and must still be accepted.
    for (const auto& [suffix, side] : pages) {
        SCOPED_TRACE(suffix);
        for (const auto& [other, unused] : pages) {
            // Without the pages of the other rounds, the one painted next is the only one to
            // choose.
            files->contents.erase("a" + other);
        }
        paint("a" + suffix, Bitmap(side, side));
        TextureManager::addAtlas("a", "a", {"i"});
        load("a");
        EXPECT_EQ(TextureManager::getLoadError("a"), std::nullopt);
        // These are the widths as shown: i2 lies turned on the page and gives 6 instead of 12, and
        // the trimmed i3 gives the 10 of its frame instead of 6.
        EXPECT_THAT(widths("a", "i"), ElementsAre(15, 1, 6, 10, 0));
        TextureManager::destroyAtlas("a");
    }
}

TEST_F(TextureManagerTest, UnloadingFreesThePagesAndCancelsALoad) {
    addSimple("a");
    load("a");
    // Kept across the unloading: the list and its images live on, but their texture is disposed
    // of.
    const ImageList before = TextureManager::getImageList("a", "i");
    TextureManager::unloadAtlas("a");
    EXPECT_TRUE(before->front()->texture()->isDisposed());
    EXPECT_FALSE(TextureManager::getTextureByName("a", "i0"));

    TextureManager::loadAtlas("a", answer);
    // Unloading right after the call must cancel the load: the one answer counted below is from
    // the first load, and no texture may be left from the second.
    TextureManager::unloadAtlas("a");
    host.runFrames();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(gpu::Texture::liveCount(), 0);

    load("a");
    EXPECT_FALSE(TextureManager::getImageList("a", "i")->front()->texture()->isDisposed());
}

TEST_F(TextureManagerTest, OnlyAnotherFileReplacesAnAtlasAndWhatWasTakenFromItLasts) {
    addSimple("a");
    addSimple("b");
    // The same name with the same file changes nothing, so the list for i is still there
    // afterwards and the new prefix is ignored.
    TextureManager::addAtlas("a", "a", {"other"});
    load("a");
    const ImageList images = TextureManager::getImageList("a", "i");
    ASSERT_TRUE(images);

    // Another file does replace the atlas. Unlike unloading, this leaves the texture of images
    // already handed out usable.
    TextureManager::addAtlas("a", "b");
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("a"));
    EXPECT_FALSE(images->front()->texture()->isDisposed());

    TextureManager::loadAtlas("a", answer);
    TextureManager::addAtlas("a", "a");
    host.runFrames();
    EXPECT_EQ(answers, 2) << "the load of a replaced atlas still answers";
}

TEST_F(TextureManagerTest, ACallbackMayDestroyItsAtlas) {
    for (const char* type : {".png", ".atf"}) {
        addSimple("a", type);
        // The atlas goes away inside the answer to its own load, so whatever the load does after
        // the callback must not rely on the atlas.
        TextureManager::loadAtlas(
            "a", [] { TextureManager::destroyAtlas("a"); }, true);
        host.runFrames();
        EXPECT_FALSE(TextureManager::hasAddedAtlas("a")) << type;
        EXPECT_EQ(gpu::Texture::liveCount(), 0) << type;
    }
}

TEST_F(TextureManagerTest, AnAddBatchWorksInSlicesWithPausesBetween) {
    const std::vector<std::string> names{"a", "b", "c", "d", "e"};
    for (const std::string& name : names) {
        describe(name + ".xml", {});
    }
    // Each read costs 4 ms. The first slice stops after the third, when 12 ms are used up, and d
    // and e have to wait for the pause to pass: they are still unread after 19 ms and done after
    // one more.
    files->onRead = [this] { host.clock().skip(std::chrono::milliseconds(4)); };
    TextureManager::addAtlasBatch(names, names, {}, {}, answer);
    host.advance(19);
    EXPECT_THAT(files->read, ElementsAre("a.xml", "b.xml", "c.xml"));
    EXPECT_EQ(answers, 0);

    host.advance(1);
    EXPECT_TRUE(TextureManager::hasAddedAtlas("e"));
    EXPECT_EQ(answers, 1);
}

TEST_F(TextureManagerTest, ALoadBatchPausesBetweenAtlasesButNotAfterTheLast) {
    for (const char* name : {"a", "b", "c"}) {
        addSimple(name, ".atf");
    }
    TextureManager::loadAtlas("b");
    // Three atlases have two pauses between them, 40 ms in all. c loads as the second one ends and
    // the batch answers in the same step, which a pause after the last atlas would delay. b is
    // already loaded and must not upset the batch.
    TextureManager::loadAtlasBatch({"a", "b", "c"}, answer);
    host.advance(39);
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("c"));
    host.advance(1);
    EXPECT_EQ(answers, 1);
}

TEST_F(TextureManagerTest, ALoadBatchReadsEveryPictureAtOnceAndStillAnswersInTurn) {
    for (const char* name : {"a", "b", "c"}) {
        addSimple(name);
    }
    // A page that cannot be decoded must not stop the batch: c still gets its turn, and the batch
    // still answers once.
    write("b.png", "not a picture");
    // Drops the descriptions that addAtlas read, so the list shows only what the batch reads.
    files->read.clear();
    TextureManager::loadAtlasBatch({"a", "b", "c"}, answer);
    // All three files are read inside the call, but each becomes an atlas at its own turn.
    EXPECT_THAT(files->read, ElementsAre("a.png", "b.png", "c.png"));
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("a"));

    host.advance(100);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("a"));
    EXPECT_THAT(TextureManager::getLoadError("b").value_or(""), testing::StartsWith("Couldn't load texture b.png"));
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("c"));
    EXPECT_EQ(files->read.size(), 3) << "no picture is read twice";
}

TEST_F(TextureManagerTest, AnAtlasThatIsUnloadedBeforeItsTurnForgetsThePictureItHadRead) {
    addSimple("a");
    addSimple("b");
    TextureManager::loadAtlasBatch({"a", "b"}, answer);
    TextureManager::unloadAtlas("b");
    // The batch call has already read b.png while it was a good picture. Now the file is bad, so b
    // could load only from the old bytes, which unloading should have dropped.
    write("b.png", "not a picture");
    host.advance(100);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("b")) << "the file as it is at its turn is read";
}

TEST_F(TextureManagerTest, NoBatchHangs) {
    addSimple("busy");
    addSimple("doomed");
    TextureManager::addAtlas("missing", "missing");
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"nothing to add", [&] { TextureManager::addAtlasBatch({}, {}, {}, {}, answer); }},
        {"no time, uneven lists",
         [&] {
             // Three names but two files, and a time of 0 for a slice, must still come to an end.
             TextureManager::addAtlasBatch({"x", "y", "z"}, {"x", "y"}, {}, {}, answer, 0);
         }},
        {"nothing to load", [&] { TextureManager::loadAtlasBatch({}, answer); }},
        {"unknown and missing",
         [&] {
             TextureManager::loadAtlasBatch({"unknown", "missing"}, answer);
         }},
        {"loading elsewhere",
         [&] {
             // This load has a callback of its own, so one passed by the batch would be ignored.
             // The batch must learn in some other way that the atlas is done.
             TextureManager::loadAtlas("busy", [] {});
             TextureManager::loadAtlasBatch({"busy"}, answer);
         }},
        {"destroyed meanwhile",
         [&] {
             TextureManager::loadAtlasBatch({"doomed"}, answer);
             // The batch has already begun when its one atlas disappears, and it still owes its
             // answer.
             TextureManager::destroyAtlas("doomed");
         }},
    };
    for (const auto& [name, start] : cases) {
        start();
        host.advance(100);
        // Counts for one case at a time: 0 would mean that the batch hangs, 2 that it answered
        // twice.
        EXPECT_EQ(std::exchange(answers, 0), 1) << name;
    }
}

class TextureManagerDrawn : public TextureManagerTest, public test::OnEachRenderer {
protected:
    TextureManagerDrawn() : TextureManagerTest(drawn({.width = 32, .height = 32})) {}
};

INSTANTIATE_TEST_SUITE_P(Renderers, TextureManagerDrawn, test::EACH_RENDERER, test::nameOfRenderer);

TEST_P(TextureManagerDrawn, EveryTierAndScaleShowsTheSamePictureAlsoAfterALostContext) {
    constexpr Argb RED = 0xFFFF0000;
    gpu::Layer::handleLostContext = true;
    gpu::Layer layer(host.stage(), std::make_shared<gpu::Sprite>());
    layer.start();

    // At an atlas scale of 2 the region is 16 units square. It is the page's bottom right quarter, which is red.
    for (const auto& [suffix, side] : StringMap<int>{{".png", 64}, {"HALF.png", 32}, {"QURT.atf", 16}}) {
        SCOPED_TRACE(suffix);
        Bitmap page(side, side, 0xFF00FF00);
        page.fillRect({side / 2.0, side / 2.0, side / 2.0, side / 2.0}, RED);
        files->contents.clear();
        paint("a" + suffix, page);
        // The description is the same for all three pages. Its 32 is the middle of the page at 64
        // pixels, and so has to mean pixel 16 on HALF and pixel 8 on QURT.
        write("a.xml", "<TextureAtlas><SubTexture name='i0' x='32' y='32' width='32' height='32'/></TextureAtlas>");
        TextureManager::addAtlas("a", "a", {"i"}, 2);
        load("a");
        layer.root()->addChild(TextureManager::getImageList("a", "i")->front());
        // The context goes after the image has been put on the layer and before it is drawn there,
        // so red can appear only if the texture was restored.
        host.loseContext();
        host.runFrames();

        const Bitmap shot = host.screenshot();
        // The first two points lie inside the square of 16 units, the third just outside it on the
        // black background. Green would mean that a wrong part of the page was taken.
        EXPECT_THAT((std::array{shot.pixel(2, 2), shot.pixel(15, 15), shot.pixel(16, 16)}),
                    ElementsAre(RED, RED, 0xFF000000));
        TextureManager::destroyAtlas("a");
    }
}

} // namespace
} // namespace pm
