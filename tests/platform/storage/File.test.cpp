/*
 * Checks whole-file reads and atomic writes against real entries on disk. Both tests run a table
 * in the fixture's temporary folder: a case plants one awkward entry, the function under test
 * meets it, and the expectations look at what came of it.
 */
#include "platform/storage/File.hpp"

#include "support/TempFolder.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

namespace pm {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class FileTest : public testing::Test {
protected:
    [[nodiscard]] fs::path at(const char* name) const { return folder.path() / name; }

    test::TempFolder folder;
};

TEST_F(FileTest, ReadsOnlyRegularFilesOfAtMostTheLimit) {
    folder.write("file", "abcd");
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::error_code refusal;
    };
    // A pipe with no writer blocks a plain open for reading, and /dev/zero never ends, so a read
    // that did not refuse them could hang or fill the memory.
    const Case cases[] = {
        {"pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, file::Refusal::PIPE},
        {"link to a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
         file::Refusal::DEVICE},
        {"sparse file past the limit",
         [](const fs::path& path) {
             // The file must exist before it can be resized; growing it this way takes next to no
             // disk, yet its size is one byte past the limit.
             file::write(path, {});
             fs::resize_file(path, file::MAX_READ_BYTES + 1);
         },
         file::Refusal::TOO_LARGE},
        {"folder", [](const fs::path& path) { fs::create_directory(path); },
         std::make_error_code(std::errc::is_a_directory)},
    };
    for (const auto& [name, make, refusal] : cases) {
        const fs::path path = at(name);
        make(path);
        EXPECT_THAT([&] { (void)file::read(path); },
                    testing::Throws<std::system_error>(
                        testing::AllOf(testing::Property(&std::system_error::code, refusal),
                                       testing::Property(&std::system_error::what, HasSubstr(path.string())))))
            << name;
    }

    // The limit is inclusive: four bytes pass a limit of 4 and fail one of 3.
    EXPECT_EQ(asText(file::read(at("file"), 4)), "abcd");
    EXPECT_THROW((void)file::read(at("file"), 3), std::system_error);
    EXPECT_EQ(std::error_code(file::Refusal::PIPE).message(), "it is a pipe, not a regular file");
}

TEST_F(FileTest, TheTemporaryFileIsMadeAnewWhateverIsInItsPlace) {
    const fs::path target = at("store");
    const fs::path temporary = at("store.tmp");
    const fs::path players = at("players");
    struct Case {
        const char* name;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"symbolic link", [&] { fs::create_symlink(players, temporary); }},
        {"hard link", [&] { fs::create_hard_link(players, temporary); }},
        {"link that leads nowhere", [&] { fs::create_symlink(at("nowhere"), temporary); }},
        {"file left by a kill", [&] { folder.write("store.tmp", "half a sto"); }},
    };
    for (const auto& [name, plant] : cases) {
        folder.write("players", "the player's own");
        plant();
        file::writeAtomically(target, asBytes(name));

        EXPECT_EQ(asText(file::read(target)), name);
        EXPECT_EQ(asText(file::read(players)), "the player's own") << name;
        // symlink_status does not follow links, so even a link that leads nowhere would count as
        // still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary))) << name;
        EXPECT_FALSE(fs::exists(at("nowhere"))) << name;
        // A count of 2 would mean that the hard link lives on, for instance renamed over the
        // target.
        EXPECT_EQ(fs::hard_link_count(players), 1U) << name;
    }
}

} // namespace
} // namespace pm
