/*
 * Takes assets from files in a temporary install folder through AssetManager, and checks the
 * paths, caches, sounds, pictures and packs on the way. An id is looked for in the special cache,
 * then in the asset cache, then by the file source, which puts the folder of its type in front. A
 * missing asset gives an empty result, while one that is there but unreadable throws. Pictures and
 * packs answer through callbacks once the manual clock moves. The manager's state is static, so
 * the fixture installs a new source for each test.
 */
#include "framework/assets/AssetManager.hpp"

#include "framework/assets/sources/FileAssetSource.hpp"
#include "platform/amf/Amf.hpp"
#include "platform/bitmap/Png.hpp"
#include "platform/core/FormatError.hpp"
#include "platform/display/BitmapView.hpp"
#include "platform/storage/File.hpp"
#include "platform/storage/Folders.hpp"
#include "support/ManualClock.hpp"
#include "support/RecordingSoundOutput.hpp"
#include "support/TempFolder.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsNull;
using testing::NotNull;
using testing::Pair;
using testing::ThrowsMessage;

// The two pictures differ in both sizes and in colour, so neither can pass for the other in a
// comparison.
const Bitmap RED(2, 1, 0xFFFF0000);
const Bitmap BLUE(1, 3, 0x800000FF);

// The cast to a reference throws std::bad_cast if the view is no BitmapView, which fails the test
// instead of reading through a null pointer.
const Bitmap& pictureOf(const display::DisplayObjectPtr& view) {
    return *dynamic_cast<const display::BitmapView&>(*view).bitmap();
}

class AssetManagerTest : public testing::Test {
protected:
    AssetManagerTest() {
        Folders::setInstall(install.path());
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
        AssetManager::addAssetTypeSource("xml", "xml/");
        AssetManager::addAssetTypeSource("png", "png/");
    }

    static ByteArrayPtr text(std::string_view content) { return blockOf({content.begin(), content.end()}); }

    test::TempFolder install;
    test::ManualClock clock;
};

TEST_F(AssetManagerTest, AnIdLeadsThroughTheFolderOfItsType) {
    // The type is decided by how the id ends, in lower case and even without a dot, so "png"
    // itself leads to "png/png". A type name further in, as in "hud.xml.atf" or "xml.d/plain",
    // does not count. The last id shows that %41 in an id is taken literally and not decoded to
    // "A".
    const std::pair<std::string, std::string> cases[] = {
        {"hud/hud.xml", "xml/hud/hud.xml"}, {"hud.XML", "hud.XML"}, {"hud.xml.atf", "hud.xml.atf"},
        {"xml.d/plain", "xml.d/plain"},     {"png", "png/png"},     {"a b/\u00E9%41.xml", "xml/a b/\u00E9%41.xml"},
    };
    for (const auto& [id, file] : cases) {
        EXPECT_FALSE(AssetManager::hasAsset(id)) << id;
        EXPECT_EQ(AssetManager::getStringFromBytes(id), std::nullopt) << id;
        install.write("assets/" + file, id);
        EXPECT_TRUE(AssetManager::hasAsset(id)) << id;
        EXPECT_EQ(AssetManager::getStringFromBytes(id), id);
    }
    // Only the path given out as a URL is escaped; the id keeps its plain space.
    EXPECT_EQ(AssetManager::getAssetPath("a b.xml"), "install:/assets/xml/a%20b.xml");
    // The folder xml.d was made by the "xml.d/plain" case above.
    EXPECT_THROW((void)AssetManager::getByteArray("xml.d"), std::system_error) << "a folder is there but is no file";
}

TEST_F(AssetManagerTest, NoIdLeadsOutOfItsFolder) {
    install.write("secret", "secret");
    install.write("assets/inside", "inside");
    const std::string nativeRoot = (install.path() / "assets/").string();
    // The ids try a parent folder, plainly and escaped, then an embedded null, a byte that is not
    // valid UTF-8, and an absolute path. The length 11 keeps the null inside the string: 6 for
    // "inside", 1 for the null and 4 for ".atf". Cut off at the null, that id would find the file
    // "inside", which exists.
    const std::vector<std::string> ids{"../secret", "%2E%2E/secret", std::string("inside\0.atf", 11), "\xFF",
                                       (install.path() / "secret").string()};

    // The same root in three spellings: relative, as an install URL and as a native path. The ids
    // have to be refused for each of them, with or without escaping.
    const std::pair<std::string, bool> roots[] = {{"assets/", true}, {"install:/assets/", false}, {nativeRoot, false}};
    for (const auto& [root, escapePath] : roots) {
        FileAssetSource source(root, escapePath);
        // A dot segment that stays inside the folder is still allowed.
        EXPECT_NE(source.getByteArray("./inside"), nullptr) << root;
        EXPECT_THAT(source.listAssetsInPath(".."), ElementsAre()) << root;
        for (const std::string& id : ids) {
            EXPECT_FALSE(source.hasAsset(id) || source.getByteArray(id)) << root << id;
        }
    }
    // With an empty root nothing stands before the id, so the absolute path of a file that exists
    // would lead straight to it.
    EXPECT_FALSE(FileAssetSource("", false).hasAsset(ids.back()));
}

TEST_F(AssetManagerTest, AnAssetThatIsThereButCannotBeReadSaysWhyAndWhereItsFileIs) {
    namespace fs = std::filesystem;
    install.write("assets/xml/hud/hud.xml/inside", "a folder in the place of the asset");
    install.write("assets/xml/locked.xml", "locked");
    install.write("assets/xml/closed/inside.xml", "in a folder that cannot be searched");
    fs::permissions(install.path() / "assets/xml/locked.xml", fs::perms::none);
    // Without the execute permission a folder can be listed but not searched, so even the status
    // of the file inside is denied.
    fs::permissions(install.path() / "assets/xml/closed", fs::perms::owner_read);

    // Opening a pipe that has no writer can block forever, and /dev/zero never ends. Both must be
    // refused by their kind and not by trying to read them through.
    ASSERT_EQ(::mkfifo((install.path() / "assets/xml/pipe.xml").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", install.path() / "assets/xml/zero.xml");
    install.write("assets/xml/huge.xml", "");
    // One byte over the limit. Growing the file this way sets its size without writing the
    // content.
    fs::resize_file(install.path() / "assets/xml/huge.xml", file::MAX_READ_BYTES + 1);

    std::vector<std::tuple<std::string, std::string, std::error_code>> cases{
        {"hud/hud.xml", "assets/xml/hud/hud.xml", std::make_error_code(std::errc::is_a_directory)},
        {"pipe.xml", "assets/xml/pipe.xml", file::Refusal::PIPE},
        {"zero.xml", "assets/xml/zero.xml", file::Refusal::DEVICE},
        {"huge.xml", "assets/xml/huge.xml", file::Refusal::TOO_LARGE}};
    if (::access((install.path() / "assets/xml/locked.xml").c_str(), R_OK) != 0) { // Not so for the superuser.
        cases.emplace_back("locked.xml", "assets/xml/locked.xml", std::make_error_code(std::errc::permission_denied));
        cases.emplace_back("closed/inside.xml", "assets/xml/closed/inside.xml",
                           std::make_error_code(std::errc::permission_denied));
    }
    for (const auto& [id, file, reason] : cases) {
        const std::string path = (install.path() / file).string();
        EXPECT_EQ(AssetManager::getSystemPath(id), path);
        // An unreadable asset still counts as there, so that the caller meets the reason when
        // reading it and does not take it for missing.
        EXPECT_TRUE(AssetManager::hasAsset(id)) << id;
        EXPECT_THAT([&] { (void)AssetManager::getStringFromBytes(id); },
                    testing::Throws<std::system_error>(
                        testing::AllOf(testing::Property(&std::system_error::code, reason),
                                       testing::Property(&std::system_error::what, HasSubstr(path)))))
            << id;
    }
    EXPECT_EQ(AssetManager::getByteArray("hud/missing.xml"), nullptr);
    // Gives the permissions back so that the temporary folder can be emptied and removed.
    fs::permissions(install.path() / "assets/xml/closed", fs::perms::owner_all);
}

TEST_F(AssetManagerTest, TheSpecialCacheComesFirstThenTheCacheThenTheFile) {
    install.write("assets/a", "file");
    install.write("assets/b", "file");
    // The special cache is itself an asset, so it is written to a file first and loaded by its id.
    install.write("assets/special", AssetManager::getCacheBytes({{"a", text("special")}})->bytes);
    AssetManager::setAssetCache({{"a", text("cached")}, {"b", text("cached")}});
    AssetManager::loadSpecialCache("special");
    EXPECT_EQ(AssetManager::getStringFromBytes("a"), "special");
    EXPECT_EQ(AssetManager::getStringFromBytes("b"), "cached");

    AssetManager::uncacheAsset("b");
    EXPECT_EQ(AssetManager::getStringFromBytes("b"), "file");
    // Clearing drops only the ordinary cache; "a" still comes from the special one and not from
    // its file.
    AssetManager::clearAssetCache();
    EXPECT_EQ(AssetManager::assetCache(), nullptr);
    EXPECT_EQ(AssetManager::getStringFromBytes("a"), "special");
}

TEST_F(AssetManagerTest, ACachedAssetIsOneBlockThatOutlivesItsFile) {
    for (const char* file : {"xml/z.xml", "xml/hud/b.xml", "png/hud/a.png", "top.atf"}) {
        install.write(std::string("assets/") + file, "content");
    }
    // Listed ids leave out the type folder, as they have to work as ids again. The file top.atf
    // lies in no type folder and is not listed here, which is why three of the four files end up
    // in the cache.
    EXPECT_THAT(AssetManager::listAssetsInPath("", true), ElementsAre("hud/a.png", "hud/b.xml", "z.xml"));
    EXPECT_THAT(AssetManager::listAssetsInPath("xml"), ElementsAre("hud/b.xml", "z.xml"));
    EXPECT_THAT(AssetManager::listAssetsInPath("top.atf"), ElementsAre());

    AssetManager::cacheAllAssetsInPath("", true);
    AssetManager::cacheAsset("missing");
    // From here on content can only come from the cache.
    remove_all(install.path() / "assets");

    EXPECT_EQ(AssetManager::assetCache()->size(), 3U);
    ASSERT_TRUE(AssetManager::hasAsset("hud/b.xml"));
    const ByteArrayPtr block = AssetManager::getByteArray("hud/b.xml");
    // Callers share one block, and getting it again rewinds it from 3 to 0. Code that is still
    // reading the block would lose its place.
    block->position = 3;
    EXPECT_EQ(AssetManager::getByteArray("hud/b.xml"), block);
    EXPECT_EQ(block->position, 0U);
}

TEST_F(AssetManagerTest, ACacheFileReplacesTheCacheUnlessItIsMissingOrDamaged) {
    install.write("assets/cache", AssetManager::getCacheBytes({{"new", text("new")}}, true)->bytes);
    // Valid AMF, but a number and not a set of assets.
    install.write("assets/number", amf::encode(1));
    AssetManager::setAssetCache({{"old", text("old")}});

    AssetManager::loadAssetCache("missing");
    // The error names the id, and it must be raised before the old cache is touched.
    EXPECT_THAT([] { AssetManager::loadAssetCache("number", true); }, ThrowsMessage<FormatError>(HasSubstr("number")));
    EXPECT_TRUE(AssetManager::hasAsset("old"));

    AssetManager::loadAssetCache("cache", true);
    EXPECT_THAT(*AssetManager::assetCache(), ElementsAre(Pair("new", NotNull())));
    // Without the flag the same bytes can be decoded. What they hold is no set of assets, so the
    // cache ends up null and nothing is thrown.
    AssetManager::loadAssetCache("number");
    EXPECT_EQ(AssetManager::assetCache(), nullptr);
}

TEST_F(AssetManagerTest, OnlyAnIdThatEndsInWavIsRawSamplesAndNoMoreThanItHolds) {
    test::RecordingSoundOutput output;
    for (const char* id : {"a.wav", "awav", "a.WAV"}) {
        // Read as 16-bit samples with the low byte first, these are 1 and 2, the two channels of
        // one frame. The fifth byte is half a sample and must be dropped, not completed from
        // beyond the end.
        install.write(std::string("assets/") + id, Bytes{1, 0, 2, 0, 3});
    }
    for (const char* id : {"a.wav", "awav"}) {
        AssetManager::loadSound(id)->play();
        EXPECT_THAT(output.last().passage.frames, ElementsAre(sound::Frame{1, 2})) << id;
    }
    AssetManager::loadSound("a.WAV")->play();
    // The count covers all three sounds, so it also shows that the two raw ones never went through
    // the decoder.
    EXPECT_EQ(output.decodeCount, 1);
    EXPECT_EQ(AssetManager::loadSound("missing.wav"), nullptr);
}

TEST_F(AssetManagerTest, AListOfSoundsKeepsTheNamesOfThoseThatAreMissing) {
    install.write("assets/a.wav", Bytes{1, 0, 2, 0});
    EXPECT_THAT(FileAssetSource("assets/").loadSoundList({{"here", "a.wav"}, {"lost", "b.wav"}}),
                ElementsAre(Pair("here", NotNull()), Pair("lost", IsNull())));
}

TEST_F(AssetManagerTest, AListAnswersOnceWhenEveryEntryHas) {
    install.write("assets/png/red.png", png::encode(RED));
    install.write("assets/png/damaged.png", "not a picture");
    std::vector<LoadedAssets> answers;
    const auto keep = [&](LoadedAssets assets) { answers.push_back(std::move(assets)); };

    // An empty list never calls back, neither now nor after the clock has moved.
    AssetManager::loadImageList({}, keep);
    AssetManager::loadImageList({{"a", "missing.png"}, {"b", "red.png"}, {"c", "damaged.png"}}, keep);
    AssetManager::loadImageList({{"x", "missing.png"}, {"y", "missing.png"}}, keep);
    // The list asked for last answers first and during the call, because both its entries are
    // missing. The list before it has to wait for the pictures that do have files.
    ASSERT_THAT(answers, ElementsAre(ElementsAre(Pair("x", IsNull()), Pair("y", IsNull()))));

    clock.advance(100);
    ASSERT_EQ(answers.size(), 2U);
    // The damaged picture counts as answered with null; otherwise the whole list would wait
    // forever.
    ASSERT_THAT(answers[1], ElementsAre(Pair("a", IsNull()), Pair("b", NotNull()), Pair("c", IsNull())));
    EXPECT_EQ(pictureOf(answers[1]["b"]->content()), RED);
}

TEST_F(AssetManagerTest, APackGivesItsClassesUntilItIsUnloaded) {
    // The same bitmap is used for two frames, and both have to share one bitmap again after
    // encoding and decoding. The class without frames shows that an empty one does not spoil the
    // pack.
    const auto red = std::make_shared<Bitmap>(RED);
    const AssetPack pack{{{"Lamp", {red, std::make_shared<Bitmap>(BLUE), red}}, {"Empty", {}}}};
    install.write("assets/lamps.pack", pack.encode());
    LoadedAssetPtr loaded;
    AssetManager::loadImage(
        "lamps.pack", [&](LoadedAssetPtr asset, const std::string&) { loaded = std::move(asset); }, "lamps", true);
    // Loading answers only after the clock has moved, so the pack is not available before this.
    clock.advance(1);

    const AssetClass lamp = AssetManager::getClassFromAssetPack("lamps", "Lamp").value();
    EXPECT_EQ(lamp.frames.at(0), lamp.frames.at(2));
    const display::TimelineClipPtr clip = lamp.create();
    // Frames of a clip count from 1, so 2 is the blue one at index 1 of the pack.
    clip->gotoAndStop(2);
    EXPECT_EQ(pictureOf(clip->children()[0]), BLUE);
    EXPECT_FALSE(AssetManager::getClassFromAssetPack("lamps", "Torch"));

    // Holding a shared pointer keeps the clip alive past the unloading, so that its state can
    // still be read afterwards.
    const auto first = std::dynamic_pointer_cast<display::TimelineClip>(
        dynamic_cast<display::Container&>(*loaded->content()).children()[0]);
    EXPECT_EQ(first->name(), "Lamp");
    EXPECT_TRUE(first->isPlaying());
    AssetManager::unloadAssetPack("lamps");
    // Unloading a name that is no longer loaded has to do nothing.
    AssetManager::unloadAssetPack("lamps");
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(loaded->content(), nullptr);
    EXPECT_FALSE(AssetManager::getClassFromAssetPack("lamps", "Lamp"));
}

TEST(AssetPack, OneThatIsCutShortAnywhereIsRefused) {
    const Bytes whole = AssetPack{{{"Lamp", {std::make_shared<Bitmap>(RED)}}}}.encode();
    // Tries each shorter length from 0 up to one byte less than the whole, so a cut at any field
    // has to end in a FormatError and not in a partly filled pack.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW((void)AssetPack::decode(ByteSpan(whole).first(length)), FormatError) << length;
    }
}

} // namespace
} // namespace pm
