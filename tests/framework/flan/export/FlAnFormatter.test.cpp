/*
 * Writes a clip to bytes and reads it back, directly and through the asset manager and the player,
 * and then does the same with damaged data. The fixture registers the record classes first and
 * points the asset source at a temporary folder, so a test can write a file and load it by its
 * relative name. Bad data must come out as a FormatError, which names the file when a player was
 * loading one.
 */
#include "framework/flan/export/FlAnFormatter.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/assets/sources/FileAssetSource.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "platform/amf/Amf.hpp"
#include "platform/core/FormatError.hpp"
#include "platform/storage/Folders.hpp"
#include "support/ClipBuilder.hpp"
#include "support/TempFolder.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using testing::HasSubstr;

class FlAnFormatterTest : public testing::Test {
protected:
    FlAnFormatterTest() {
        FlAnFormatter::registerClasses();
        Folders::setInstall(folder.path());
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>());

        test::ClipBuilder build;
        // The numbers all differ, so a field that is read into another's place shows up in the
        // comparison.
        FlAnLayer shadow = build.image("instance3", 1, {1.5, -2, 3, 4, 5.25, -6});
        shadow.pivotX = 7.5;
        shadow.pivotY = -8;
        shadow.alpha = 0.25;
        clip = build.clip({{build.flipBook("ball", 3, {{"spin", 2}, {"rest", 3}}), shadow}, {}});
        clip->originalTransform = Matrix::translation(9, 10);
    }

    test::TempFolder folder;
    FlAnClipPtr clip;
};

TEST_F(FlAnFormatterTest, ClipComesBackEqual) {
    for (const bool compressed : {true, false}) {
        EXPECT_EQ(*FlAnFormatter::getFromAmfBytes(FlAnFormatter::getAmfFile(*clip, compressed), compressed), *clip);
        EXPECT_THROW((void)FlAnFormatter::getFromAmfBytes(FlAnFormatter::getAmfFile(*clip, compressed), !compressed),
                     FormatError);
    }
}

TEST_F(FlAnFormatterTest, LongStillAnimationIsNotTakenForABomb) {
    test::ClipBuilder build;
    // 2000 equal frames of 20 equal layers shrink to very little, so a limit on how far data may
    // grow when unpacked must leave room for this.
    clip = build.clip(std::vector(2000, test::ClipBuilder::Layers(20, build.image("part"))));
    // Compared inside EXPECT_TRUE so that a failure does not print two huge clips.
    EXPECT_TRUE(*FlAnFormatter::getFromAmfBytes(FlAnFormatter::getAmfFile(*clip)) == *clip);
}

TEST_F(FlAnFormatterTest, RecordsAreTypedObjectsInTypedVectors) {
    const amf::Value value = amf::decode(FlAnFormatter::getAmfFile(*clip, false));
    const amf::Object& object = value.asObject();
    EXPECT_EQ(object.alias, "com.kelvane.flan.data.FlAnClip");
    EXPECT_EQ(object["pathLibrary"].asVector().items.back().asString(), "");

    const amf::Vector& timelines = object["timelineLibrary"].asVector();
    EXPECT_EQ(timelines.itemAlias, "com.kelvane.flan.data.FlAnTimeline");
    EXPECT_FALSE(timelines.isFixed);

    const amf::Vector& frames = timelines.items.at(0).asObject()["frames"].asVector();
    EXPECT_EQ(frames.itemAlias, "com.kelvane.flan.data.FlAnFrame");
    EXPECT_TRUE(frames.isFixed);
    // Frames count from 1, so the first slot stays empty.
    EXPECT_TRUE(frames.items.at(0).isNull());

    const amf::Vector& layers = frames.items.at(1).asObject()["layers"].asVector();
    EXPECT_EQ(layers.itemAlias, "com.kelvane.flan.data.FlAnLayer");
    EXPECT_TRUE(layers.isFixed);
    EXPECT_EQ(layers.items.at(0).asObject()["type"].asInt(), 1);
}

TEST_F(FlAnFormatterTest, CachedAssetCanBeReadAgain) {
    folder.write("ball/ball.amf", FlAnFormatter::getAmfFile(*clip));
    AssetManager::cacheAsset("ball/ball.amf");
    EXPECT_EQ(*FlAnFormatter::getFromAmfFile("ball/ball.amf"), *clip);
    // A second read shows that the first did not use up or change the cached bytes.
    EXPECT_EQ(*FlAnFormatter::getFromAmfFile("ball/ball.amf"), *clip);
}

TEST_F(FlAnFormatterTest, PlayerOfABadFileFailsWithItsName) {
    const Bytes whole = FlAnFormatter::getAmfFile(*clip);
    folder.write("cut.amf", ByteSpan(whole).first(whole.size() / 2));
    folder.write("empty.amf", "");
    // This file is whole, unlike the others, but its root points to a timeline that does not
    // exist.
    clip->root.libraryID = 99;
    folder.write("inconsistent.amf", FlAnFormatter::getAmfFile(*clip));

    for (const std::string file : {"missing.amf", "cut.amf", "empty.amf", "inconsistent.amf"}) {
        EXPECT_THAT([&] { FlAnPlayer player(file); }, testing::ThrowsMessage<FormatError>(HasSubstr(file)));
    }
}

TEST_F(FlAnFormatterTest, FileWithAnyOneByteChangedIsRefusedOrPlays) {
    // Left uncompressed, so that a changed byte hits the records themselves and not the packing.
    const Bytes sound = FlAnFormatter::getAmfFile(*clip, false);
    const std::vector<FlAnImage> pictures = test::squarePictures(2);
    int refused = 0;
    for (std::size_t index = 0; index < sound.size(); ++index) {
        for (const int flip : {0x01, 0x02, 0x80}) {
            Bytes damaged = sound;
            damaged[index] ^= static_cast<std::uint8_t>(flip);
            try {
                // An exception other than FormatError escapes the catch and fails the test, and so
                // does a crash while an accepted clip plays.
                FlAnPlayer player(FlAnFormatter::getFromAmfBytes(damaged, false));
                player.setTestImages(pictures);
                for (int frame = 0; frame < 4; ++frame) {
                    player.render();
                    player.update(40);
                }
            } catch (const FormatError&) {
                ++refused;
            }
        }
    }
    // Both outcomes must occur among the three tries per byte; a reader that refused everything
    // would otherwise pass.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 3 * std::ssize(sound));
}

} // namespace
} // namespace pm
