/*
 * Checks how a folder is held and locked against other holders, both in this process and in
 * another one. A held folder is tied to the directory itself and not to its path, so the tests
 * rename, replace and respell paths and see which answers change. Lock errors are injected, as a
 * real file system would seldom give them on demand.
 */
#include "platform/storage/HeldFolder.hpp"

#include "platform/storage/Folders.hpp"
#include "support/AnotherGame.hpp"
#include "support/FailingLocks.hpp"
#include "support/TempFolder.hpp"

#include <gmock/gmock.h>

#include <optional>

namespace pm::file {
namespace {

namespace fs = std::filesystem;
using Lock = HeldFolder::Lock;

TEST(HeldFolder, OneHoldsTheLockAtATimeUntilItGoes) {
    const test::TempFolder folder;
    // Set before the other game is forked, which inherits the setting and opens its store there.
    Folders::setUserData(folder.path());
    test::AnotherGame other;
    EXPECT_EQ(HeldFolder(folder.path()).tryLock(), Lock::ELSEWHERE);
    other.end();

    std::optional<HeldFolder> first(folder.path());
    // Another spelling of the same folder, so the two compete for one lock; the holder itself may
    // ask again and still gets TAKEN.
    HeldFolder second(folder.path() / ".");
    EXPECT_EQ(first->tryLock(), Lock::TAKEN);
    EXPECT_EQ(first->tryLock(), Lock::TAKEN);
    EXPECT_EQ(second.tryLock(), Lock::ELSEWHERE);
    first.reset();
    EXPECT_EQ(second.tryLock(), Lock::TAKEN);
}

TEST(HeldFolder, TellsItsFolderFromOneThatTookItsPlace) {
    const test::TempFolder folder;
    const fs::path path = folder.path() / "data";
    const fs::path moved = folder.path() / "moved";
    fs::create_directory(path);
    const HeldFolder held(path);
    EXPECT_TRUE(held.isInPlace());
    EXPECT_TRUE(held.isAt(folder.path() / "data" / "." / ""));

    fs::rename(path, moved);
    EXPECT_FALSE(held.isInPlace()) << "gone";
    EXPECT_TRUE(held.isAt(moved));
    // The moved folder still exists, so the new one at the old path cannot share its identity.
    fs::create_directory(path);
    EXPECT_FALSE(held.isInPlace()) << "replaced";
    fs::remove(path);
    fs::rename(moved, path);
    EXPECT_TRUE(held.isInPlace()) << "back";
    EXPECT_EQ(held.identity(), HeldFolder(path).identity());
    EXPECT_NE(held.identity(), HeldFolder(folder.path()).identity());
}

TEST(HeldFolder, AFileSystemWithoutLocksIsToldFromALockThatFails) {
    const test::TempFolder folder;
    struct Case {
        int error;
        std::optional<Lock> lock; ///< None for a failure.
    };
    for (const auto& [error, lock] : {Case{ENOLCK, Lock::UNSUPPORTED}, Case{EOPNOTSUPP, Lock::UNSUPPORTED},
                                      Case{EIO, std::nullopt}, Case{EBADF, std::nullopt}}) {
        HeldFolder held(folder.path());
        const test::FailingLocks failing(error);
        if (lock) {
            EXPECT_EQ(held.tryLock(), *lock) << error;
        } else {
            EXPECT_THAT([&held] { (void)held.tryLock(); },
                        testing::Throws<std::system_error>(
                            testing::Property(&std::system_error::what, testing::HasSubstr(folder.path().string()))))
                << error;
        }
    }
}

TEST(HeldFolder, WhatIsNoFolderCannotBeHeld) {
    const test::TempFolder folder;
    folder.write("file", "");
    for (const fs::path& path : {folder.path() / "file", folder.path() / "nothing"}) {
        // Braces make a temporary; with parentheses this statement would declare a variable named
        // path instead.
        EXPECT_THROW(HeldFolder{path}, std::system_error) << path;
    }
}

} // namespace
} // namespace pm::file
