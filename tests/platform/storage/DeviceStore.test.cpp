/*
 * Saves and reads small stores in temporary folders and checks what is left on disk and what is
 * logged when something goes wrong: full disks, damaged files, folders that vanish, locks held by
 * another game and descriptors that run out. A store reads its file when it is opened, changes are
 * kept in memory by set, and flush writes them and tells whether that worked. Writing depends on a
 * lock on the folder, so the order in which stores and other games open and close matters
 * throughout. Cases that would kill or cripple the process run in a child.
 */
#include "platform/storage/DeviceStore.hpp"

#include "platform/amf/Amf.hpp"
#include "platform/core/Timer.hpp"
#include "platform/storage/File.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/HeldFolder.hpp"
#include "support/AnotherGame.hpp"
#include "support/DiagnosticLog.hpp"
#include "support/FailingLocks.hpp"
#include "support/TempFolder.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>

namespace pm {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class DeviceStoreTest : public testing::Test {
protected:
    DeviceStoreTest() { Folders::setUserData(folder.path()); }

    // The store is closed again on return, so the folder is not kept locked by it and a later
    // store reads from disk what this one wrote.
    static bool save(std::string_view name, const amf::Value& value) {
        DeviceStore store(name);
        store.set("key", value);
        return store.flush();
    }

    /// While the call runs, a write of more than a few bytes raises `SIGXFSZ` half-way or, if that is ignored, fails
    /// as on a full disk.
    template <typename Call>
    static auto withNoRoom(Call call) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Just the soft limit is lowered. The hard limit stays as it was, because an ordinary
        // process could not raise it again afterwards.
        const rlimit tight{32, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        const auto result = call();
        setrlimit(RLIMIT_FSIZE, &usual);
        return result;
    }

    static bool saveWithNoRoom(std::string_view name) {
        // A hundred characters cannot fit below the limit of 32 bytes, so the write breaks off
        // part of the way.
        return withNoRoom([name] { return save(name, std::string(100, 'x')); });
    }

    [[nodiscard]] std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    test::TempFolder folder;
    test::DiagnosticLog log;
};

TEST_F(DeviceStoreTest, KeepsWhatWasFlushedAndNothingElse) {
    ASSERT_TRUE(save("scores", 0.5));
    DeviceStore store("scores");
    // An empty key is a key like others, and adding it must keep the one that was already stored.
    store.set("", "other");
    ASSERT_TRUE(store.flush());
    // This store is still open when the next ones are opened below. They read the file, so they
    // find 0.5 and not the value that was set here without a flush.
    store.set("key", "unflushed");

    EXPECT_EQ(DeviceStore("scores").get("key").asNumber(), 0.5);
    EXPECT_EQ(DeviceStore("scores").get("").asString(), "other");
    EXPECT_TRUE(DeviceStore("others").get("key").isNull());
    // One name in the listing also shows that no temporary file is left, and that merely reading
    // "others" made no file.
    EXPECT_THAT(fileNames(), ElementsAre("scores.store"));
    EXPECT_THAT(log.lines, ElementsAre());
}

TEST_F(DeviceStoreTest, EveryNameHasAFileOfItsOwnInsideTheFolder) {
    // These names hold separators, parent folders, nothing at all and a null byte, for which the
    // length of 3 must be given. "a/b" and "a~b" are both there so that replacing the slash by
    // another character could not give the two one file.
    const std::vector<std::string> names{"../up", "/root", "a/b", "a~b", "..", "", std::string("a\0b", 3), "a"};
    for (const std::string& name : names) {
        EXPECT_TRUE(save(name, name)) << name;
    }
    EXPECT_EQ(fileNames().size(), names.size());
}

TEST_F(DeviceStoreTest, AKillDuringTheWriteLeavesTheOldStoreWhole) {
    save("scores", 57);
    // The statement runs in a child process, so the signal kills that child while the folder on
    // disk is shared with this one.
    EXPECT_EXIT(saveWithNoRoom("scores"), testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(DeviceStore("scores").get("key").asInt(), 57);
    // The next save must work in spite of what the killed process left behind, and the listing
    // shows that nothing of it remains.
    EXPECT_TRUE(save("scores", 58));
    EXPECT_THAT(fileNames(), ElementsAre("scores.store"));
}

TEST_F(DeviceStoreTest, AFullDiskIsReportedAndLeavesTheOldStoreWhole) {
    save("scores", 57);
    // With the signal ignored, the write returns an error instead of ending the process, so flush
    // can report it.
    std::signal(SIGXFSZ, SIG_IGN);

    EXPECT_FALSE(saveWithNoRoom("scores"));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("scores.store")));
    EXPECT_EQ(DeviceStore("scores").get("key").asInt(), 57);
    EXPECT_THAT(fileNames(), ElementsAre("scores.store"));
}

TEST_F(DeviceStoreTest, AMissingFolderIsMadeForTheUserAlone) {
    const fs::path below = folder.path() / "made" / "below";
    Folders::setUserData(below);
    EXPECT_TRUE(save("scores", 1));
    EXPECT_TRUE(fs::is_regular_file(below / "scores.store"));
    // Both levels were made by the save, so both are checked: access for the owner and for nobody
    // else.
    for (const fs::path& made : {below.parent_path(), below}) {
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    }
}

// Three saves are made for each cause, two of them to the same store, and together they may log
// one line. An ordinary file stands where a folder is wanted, once as the parent and once as the
// folder itself.
TEST_F(DeviceStoreTest, AFolderThatCannotBeUsedCostsOneLineARunForEachCause) {
    folder.write("file", "");
    struct Case {
        fs::path userData;
        std::vector<std::string> lineParts;
    };
    const Case cases[] = {
        {"", {"no folder"}},
        {folder.path() / "file" / "below", {(folder.path() / "file" / "below").string(), "Not a directory"}},
        {folder.path() / "file", {(folder.path() / "file").string(), "Not a directory"}},
    };
    for (const auto& [userData, lineParts] : cases) {
        Folders::setUserData(userData);
        // The fixture's log gathers lines over the whole test, so it is emptied to count those of
        // one case.
        log.lines.clear();
        for (const char* name : {"scores", "others", "scores"}) {
            EXPECT_FALSE(save(name, 1)) << userData << ": " << name;
        }
        ASSERT_EQ(log.lines.size(), 1U) << userData;
        for (const std::string& part : lineParts) {
            EXPECT_THAT(log.lines[0], HasSubstr(part)) << userData;
        }
    }
}

TEST_F(DeviceStoreTest, AFolderThatCannotBeWrittenCostsOneLineARun) {
    std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_FALSE(saveWithNoRoom("scores"));
    EXPECT_FALSE(saveWithNoRoom("others"));
    // The third failure repeats the first store, and the second was another store in the same
    // folder; neither adds a line, so the line names the file that failed first.
    EXPECT_FALSE(saveWithNoRoom("scores"));
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_THAT(log.lines[0], AllOf(HasSubstr(folder.path() / "scores.store"), HasSubstr("File too large")));
}

TEST_F(DeviceStoreTest, DamagedStoresAreSetAsideAndNeverOverwritten) {
    for (const char* damaged : {"garbage", "\x03"}) {
        folder.write("scores.store", damaged);
        // The save succeeds although the old file is unreadable, because that file is first moved
        // out of the way under the next free number.
        EXPECT_TRUE(save("scores", 1));
    }
    EXPECT_THAT(fileNames(), UnorderedElementsAre("scores.store", "scores.store.damaged1", "scores.store.damaged2"));
    EXPECT_EQ(asText(file::read(folder.path() / "scores.store.damaged1")), "garbage");
    EXPECT_EQ(log.lines.size(), 2U);
}

// Each case puts something that is not an ordinary store under the store's name. Reading it could
// wait for ever, as with a pipe that nobody writes to, or go on without end, as with /dev/zero.
// The save must move the thing aside unchanged, log one line with both paths and the reason, and
// then write a good store.
TEST_F(DeviceStoreTest, WhatIsNoStoreIsSetAsideAsItIsWithALineThatSaysWhy) {
    const fs::path store = folder.path() / "scores.store";
    const fs::path aside = folder.path() / "scores.store.damaged1";
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<bool()> isAside;
        const char* why;
    };
    const Case cases[] = {
        {"pipe", [&] { ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0); }, [&] { return fs::is_fifo(aside); },
         "it is a pipe"},
        {"link to a device", [&] { fs::create_symlink("/dev/zero", store); },
         [&] { return fs::read_symlink(aside) == "/dev/zero"; }, "it is a device"},
        {"folder", [&] { fs::create_directory(store); }, [&] { return fs::is_directory(aside); }, "Is a directory"},
        {"sparse file past the limit",
         [&] {
             file::write(store, {});
             // Growing the file this way gives it one byte more than the limit without filling the
             // disk, as the space is left as a hole.
             fs::resize_file(store, DeviceStore::MAX_BYTES + 1);
         },
         [&] { return fs::file_size(aside) == DeviceStore::MAX_BYTES + 1; }, "too large"},
    };
    for (const auto& [name, make, isAside, why] : cases) {
        // The previous round left a good store under this name, which would be in the way of the
        // next one. In the first round there is nothing to remove, and that is no error.
        fs::remove(store);
        make();
        log.lines.clear();
        EXPECT_TRUE(save("scores", 1)) << name;
        EXPECT_TRUE(isAside()) << name;
        EXPECT_THAT(log.lines,
                    ElementsAre(AllOf(HasSubstr(store.string() + ","), HasSubstr(aside.string()), HasSubstr(why))))
            << name;
        EXPECT_EQ(DeviceStore("scores").get("key").asInt(), 1) << name;
        // One of the cases is a folder, so the whole tree is removed. This also frees the number 1
        // that each round expects.
        fs::remove_all(aside);
    }
}

TEST_F(DeviceStoreTest, AStoreIsNotWrittenLargerThanItCanBeRead) {
    ASSERT_TRUE(save("scores", 57));
    // The text alone has as many bytes as a store may have, and the key and the encoding around it
    // bring the total above the limit. The write is refused, so that the old value can still be
    // read.
    EXPECT_FALSE(save("scores", std::string(DeviceStore::MAX_BYTES, 'x')));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("scores.store")));
    EXPECT_EQ(DeviceStore("scores").get("key").asInt(), 57);
}

TEST_F(DeviceStoreTest, WhileAnotherGameWritesInTheFolderNothingIsWrittenAndThatIsSaidOnce) {
    folder.write("scores.store", amf::encode(amf::Dictionary{{{"key", 57}}}));
    folder.write("damaged.store", "garbage");
    // Taken before the other game starts, so that the comparison at the end covers all that this
    // run does while it is locked out.
    const std::vector<std::string> before = fileNames();
    const test::AnotherGame other;

    DeviceStore store("scores");
    // Reading needs no lock: the stored value is available even though the flush below is refused.
    EXPECT_EQ(store.get("key").asInt(), 57);
    store.set("key", 58);
    EXPECT_FALSE(store.flush());
    // Setting aside would also write in the folder, so it is left undone here and adds no line of
    // its own.
    store.setAside("the key is damaged");
    EXPECT_FALSE(save("others", 1));
    // A damaged file reads as an empty store. It cannot be moved while the other game runs, so it
    // stays under its name and the log says that it does.
    EXPECT_TRUE(DeviceStore("damaged").isEmpty());

    EXPECT_EQ(fileNames(), before);
    EXPECT_EQ(DeviceStore("scores").get("key").asInt(), 57);
    EXPECT_THAT(log.lines, ElementsAre(AllOf(HasSubstr("Another game"), HasSubstr(folder.path().string())),
                                       HasSubstr("damaged.store, which is left as it is")));
}

TEST_F(DeviceStoreTest, WhileAnotherGameRunsNothingIsWrittenWhateverLiesInTheFolder) {
    // Each case in a folder of its own, so that this run meets another game in each.
    struct Case {
        const char* name;
        // Puts something into the folder before the other game starts there.
        std::function<void(const fs::path&)> plant;
    };
    const Case cases[] = {
        {"nothing more", [](const fs::path&) {}},
        {"a folder where a lock file would go", [](const fs::path& at) { fs::create_directory(at / "game.lock"); }},
        {"a file there that nobody may open",
         [](const fs::path& at) {
             // The thing called game.lock is planted in three of the cases. Whatever it is, the
             // other game must still be noticed, so the outcome may not depend on opening that
             // name.
             file::write(at / "game.lock", {});
             fs::permissions(at / "game.lock", fs::perms::none);
         }},
        {"a link there that leads nowhere",
         [](const fs::path& at) { fs::create_symlink(at / "nowhere", at / "game.lock"); }},
    };
    for (const auto& [name, plant] : cases) {
        const fs::path userData = folder.path() / name;
        fs::create_directory(userData);
        plant(userData);
        // A good store lies there from the start, so that a save that went through by mistake
        // would show as 58.
        file::write(userData / "scores.store", amf::encode(amf::Dictionary{{{"key", 57}}}));
        Folders::setUserData(userData);
        log.lines.clear();

        // Ends with each round, so the folder of the next case starts without a game in it.
        const test::AnotherGame other;
        EXPECT_FALSE(save("scores", 58)) << name;
        EXPECT_EQ(DeviceStore("scores").get("key").asInt(), 57) << name;
        EXPECT_THAT(log.lines, ElementsAre(AllOf(HasSubstr("Another game"), HasSubstr(userData.string())))) << name;
    }
}

TEST_F(DeviceStoreTest, OnceTheOtherGameHasEndedAStoreOpenedAfterwardsIsWrittenOnTopOfWhatItLeft) {
    test::AnotherGame other;
    DeviceStore early("scores");
    early.set("mine", 1);
    // The refused flush leaves "mine" in memory. The store has read the folder as it was before
    // the other game's write, which is what makes it unfit for writing later.
    EXPECT_FALSE(early.flush());
    // What the other game wrote after this one had read the store.
    folder.write("scores.store", amf::encode(amf::Dictionary{{{"theirs", 2}}}));
    other.end();

    // The lock is free now, but writing what this store holds would wipe out "theirs". So it stays
    // refused, and only a store opened after the end of the other game may write.
    EXPECT_FALSE(early.flush());
    DeviceStore later("scores");
    // The later store has read the other game's value, and its flush keeps that value beside its
    // own.
    EXPECT_EQ(later.get("theirs").asInt(), 2);
    later.set("mine", 1);
    EXPECT_TRUE(later.flush());
    EXPECT_TRUE(save("others", 3));

    const DeviceStore stored("scores");
    EXPECT_EQ(stored.get("theirs").asInt(), 2);
    EXPECT_EQ(stored.get("mine").asInt(), 1);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Another game is running"),
                                       AllOf(HasSubstr("has ended"), HasSubstr(folder.path().string()))));
}

TEST_F(DeviceStoreTest, AStoreWhoseFolderIsRemovedOrReplacedIsNeverWrittenAndNothingWaits) {
    const fs::path userData = folder.path() / "data";
    struct Case {
        const char* name;
        std::function<void()> takeAway;
    };
    const Case cases[] = {
        {"removed", [&] { fs::remove_all(userData); }},
        {"renamed", [&] { fs::rename(userData, folder.path() / "moved"); }},
    };
    for (const auto& [name, takeAway] : cases) {
        Folders::setUserData(userData);
        // Makes the folder anew in each round, and leaves a store there for "mine" to read.
        ASSERT_TRUE(save("scores", 57)) << name;
        // This store is open when its folder goes away, so what it has read belongs to a folder
        // that is no longer at that path.
        DeviceStore mine("scores");
        takeAway();
        // Another game starts meanwhile, makes the folder anew, and saves there.
        test::AnotherGame other;
        file::write(userData / "scores.store", amf::encode(amf::Dictionary{{{"key", 99}}}));
        log.lines.clear();

        mine.set("key", 58);
        EXPECT_FALSE(mine.flush()) << name;
        // Being behind means that the store holds older contents than the folder may have by now,
        // and that it will not write.
        EXPECT_TRUE(mine.isBehind()) << name;
        EXPECT_FALSE(save("scores", 59)) << name;
        // 99 was written for the other game. Neither the old store nor a new one may replace it
        // while that game runs.
        EXPECT_EQ(DeviceStore("scores").get("key").asInt(), 99) << name;
        EXPECT_THAT(log.lines, ElementsAre(AllOf(HasSubstr("Another game is running"), HasSubstr(userData.string()))))
            << name;

        other.end();
        EXPECT_FALSE(mine.flush()) << name << ": what was read in the old folder is never written";
        // A store opened after the end of the other game writes again, into the new folder, and
        // the 99 beside it is untouched.
        EXPECT_TRUE(save("others", 1)) << name;
        EXPECT_EQ(DeviceStore("scores").get("key").asInt(), 99) << name;
        EXPECT_THAT(log.lines, testing::Contains(HasSubstr("has ended"))) << name;
        fs::remove_all(userData);
        // Only the renaming case leaves this folder; for the other there is nothing to remove.
        fs::remove_all(folder.path() / "moved");
    }
}

TEST_F(DeviceStoreTest, AThousandFoldersOpenedInTurnLeaveFewDescriptorsOpen) {
    const auto openDescriptors = [] {
        // Listing the folder takes a descriptor itself, but it does so in both counts and drops
        // out of the comparison.
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    };
    const auto before = openDescriptors();
    constexpr int FOLDERS = 1000;
    for (int number = 0; number < FOLDERS; ++number) {
        Folders::setUserData(folder.path() / std::to_string(number));
        EXPECT_FALSE(DeviceStore("scores").isBehind()) << number;
    }
    // Two more than before are allowed, as against a thousand if each folder stayed open after its
    // store was closed.
    EXPECT_LE(openDescriptors(), before + 2);
    EXPECT_THAT(log.lines, ElementsAre());
}

TEST_F(DeviceStoreTest, TheFolderIsLockedWhileAStoreIsOpenInItAndLetGoWithTheLast) {
    // The probe opens the folder for itself and lets go of it at the end of the call. It meets the
    // stores' lock although both are in one process, so the lock belongs to the open folder and
    // not to the process.
    const auto tryLock = [this] { return file::HeldFolder(folder.path()).tryLock(); };
    std::optional<DeviceStore> first("scores");
    std::optional<DeviceStore> second("others");
    EXPECT_EQ(tryLock(), file::HeldFolder::Lock::ELSEWHERE);
    first.reset();
    EXPECT_TRUE(second->flush());
    // The first store is closed by now. The lock must last as long as the second, or another game
    // could write between its flushes.
    EXPECT_EQ(tryLock(), file::HeldFolder::Lock::ELSEWHERE);
    second.reset();
    EXPECT_EQ(tryLock(), file::HeldFolder::Lock::TAKEN);
}

// ENOLCK and EOPNOTSUPP mean that the folder offers no locks, and refusing to save there would
// lose scores for good, so saving goes on with a warning. EIO says nothing of whether another game
// holds the lock, so nothing is written.
TEST_F(DeviceStoreTest, WithoutLocksEachGameSavesAndALockThatFailsSavesNothing) {
    struct Case {
        int error;
        bool isSaved;
        const char* line;
    };
    const Case cases[] = {
        {ENOLCK, true, "Saving without a lock"},
        {EOPNOTSUPP, true, "Saving without a lock"},
        {EIO, false, "Input/output error"},
    };
    for (const auto& [error, isSaved, line] : cases) {
        // A folder for each, so that each is met anew.
        const fs::path userData = folder.path() / std::to_string(error);
        file::makeFolder(userData);
        file::write(userData / "scores.store", amf::encode(amf::Dictionary{{{"key", 57}}}));
        Folders::setUserData(userData);
        log.lines.clear();
        // Locks fail with this error until the end of the round, for the setting up of the stores
        // as well as for their writing.
        const test::FailingLocks failing(error);

        EXPECT_EQ(save("scores", 1), isSaved) << error;
        EXPECT_EQ(save("others", 1), isSaved) << error;
        EXPECT_EQ(DeviceStore("scores").get("key").asInt(), isSaved ? 1 : 57) << error;
        // Two saves and a read meet the same error in the same folder, and share one line.
        EXPECT_THAT(log.lines, ElementsAre(AllOf(HasSubstr(line), HasSubstr(userData.string())))) << error;
    }
}

// Follows one counter through three takeovers. The first two, after another game's end and after
// the folder was made anew, are told by Timer::runDue. The third is told by endRun, since no
// further round of events would come.
TEST_F(DeviceStoreTest, ATakeoverIsToldOnceWithTheNextRoundOfEventsOrAtOnceAtTheEnd) {
    int told = 0;
    const Connection counting = DeviceStore::takenOver().add([&told] { ++told; });
    {
        test::AnotherGame other;
        const DeviceStore behind("scores");
        other.end();
        // Opening this store after the other game's end takes the folder over. The next one finds
        // it taken already, so the two together give a single notice.
        const DeviceStore taken("scores");
        const DeviceStore again("others");
        EXPECT_TRUE(behind.isBehind());
        EXPECT_FALSE(taken.isBehind());
        EXPECT_EQ(told, 0) << "told during the call";
        Timer::runDue();
        // The second round shows that the notice does not come again.
        Timer::runDue();
        EXPECT_EQ(told, 1) << "the other game ended";
    }
    {
        DeviceStore read("scores");
        fs::remove_all(folder.path());
        read.set("key", 1);
        // This store read a folder that is gone, so it may not write. The attempt still makes the
        // folder anew, which is the takeover that is told further down.
        EXPECT_FALSE(read.flush());
        EXPECT_TRUE(fs::is_directory(folder.path()));
        EXPECT_TRUE(save("scores", 2));
        Timer::runDue();
        EXPECT_EQ(told, 2) << "the folder was made anew";
    }
    {
        test::AnotherGame other;
        const DeviceStore behind("scores");
        // With the other game still running there is nothing to take over, so the count stays at
        // 2.
        DeviceStore::endRun();
        EXPECT_EQ(told, 2) << "the other game still runs";
        other.end();
        // The other game has ended since, and no store was opened after that. endRun finds it out
        // by itself and tells before it returns.
        DeviceStore::endRun();
        EXPECT_EQ(told, 3) << "the other game ended before this one";
        // Neither a later round of events nor a second endRun may tell the same takeover again.
        Timer::runDue();
        DeviceStore::endRun();
        EXPECT_EQ(told, 3);
    }
}

TEST_F(DeviceStoreTest, WithNoDescriptorLeftAStoreSavesNothingAndSaysSo) {
    ASSERT_TRUE(save("scores", 57));
    folder.write("file", "");
    // The descriptors run out in a child process, so this one keeps its own. The child uses them
    // up by opening /dev/null until that fails, then tries a save and passes its findings on in
    // the exit status. It ends by _Exit, which runs no destructors, so the shared folder is still
    // there for the check that follows.
    EXPECT_EXIT(
        {
            // The undefined-behaviour checker looks at the first virtual call on each type through a pipe, which it
            // cannot make once the descriptors have run out, and then reports the call as wrong. So the same path is
            // taken once before, in a folder that cannot be made.
            Folders::setUserData(folder.path() / "file" / "below");
            (void)save("scores", 58);
            Folders::setUserData(folder.path());
            log.lines.clear();
            while (::open("/dev/null", O_RDONLY | O_CLOEXEC) >= 0) {
            }
            const bool isSaved = save("scores", 58);
            const bool isSaid = log.lines.size() == 1 && log.lines[0].find("Too many open files") != std::string::npos;
            std::_Exit(!isSaved && isSaid ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
    EXPECT_EQ(DeviceStore("scores").get("key").asInt(), 57);
}

TEST_F(DeviceStoreTest, AStoreThatCannotBeReadIsNotOverwritten) {
    const fs::path store = folder.path() / "scores.store";
    // A link that leads to itself cannot be followed, so opening it fails although something is
    // there. Taking that for an empty store would let the save replace it.
    fs::create_symlink(store, store);

    EXPECT_FALSE(save("scores", 1));
    EXPECT_TRUE(fs::is_symlink(store));
    EXPECT_EQ(log.lines.size(), 1U);
}

TEST_F(DeviceStoreTest, AStoreWithADamagedValueKeepsACopyOfItsBytes) {
    ASSERT_TRUE(save("scores", 57));
    const Bytes stored = file::read(folder.path() / "scores.store");
    DeviceStore store("scores");
    store.setAside("the key is damaged");
    // The second call makes a second copy under the next number and does not overwrite the first.
    store.setAside("the key is damaged");
    store.set("key", 0);
    ASSERT_TRUE(store.flush());

    EXPECT_THAT(fileNames(), UnorderedElementsAre("scores.store", "scores.store.damaged1", "scores.store.damaged2"));
    // The first copy holds the bytes as they were stored, while the store itself goes on under its
    // own name and takes the new value.
    EXPECT_EQ(file::read(folder.path() / "scores.store.damaged1"), stored);
    EXPECT_EQ(DeviceStore("scores").get("key").asInt(), 0);
    EXPECT_THAT(log.lines, ElementsAre(AllOf(HasSubstr("scores.store.damaged1"), HasSubstr("the key is damaged")),
                                       HasSubstr("scores.store.damaged2")));
}

TEST_F(DeviceStoreTest, TheCopyHoldsTheBytesThatWereReadWhateverWasWrittenSince) {
    // Another encoder may write 57 in two bytes where one will do.
    Bytes stored = amf::encode(amf::Dictionary{{{"key", 57}}});
    // Finds the number by its type marker, 0x04, followed by the value, so that the byte goes in
    // between the two.
    const auto number = std::ranges::search(stored, Bytes{0x04, 57});
    ASSERT_FALSE(number.empty());
    // The high bit of 0x80 says that another byte follows, and its lower bits are zero, so the
    // pair reads as 0 * 128 + 57 = 57.
    stored.insert(number.begin() + 1, 0x80);
    folder.write("scores.store", stored);

    DeviceStore store("scores");
    ASSERT_EQ(store.get("key").asInt(), 57);
    ASSERT_TRUE(store.flush());
    // The flush wrote 57 in its short form, so the original bytes are no longer in the file. The
    // copy made next can only match them if the store has kept what it read.
    ASSERT_NE(file::read(folder.path() / "scores.store"), stored);
    store.setAside("the key is damaged");

    EXPECT_EQ(file::read(folder.path() / "scores.store.damaged1"), stored);
}

TEST_F(DeviceStoreTest, AStoreThatCannotBeSetAsideIsNotOverwritten) {
    ASSERT_TRUE(save("scores", std::string(100, 'x')));
    const Bytes stored = file::read(folder.path() / "scores.store");
    std::signal(SIGXFSZ, SIG_IGN);
    // The file is longer than the 32 bytes allowed, so copying it fails half-way. The call returns
    // a value because withNoRoom keeps the result until the limit is restored.
    withNoRoom([] {
        DeviceStore("scores").setAside("the key is damaged");
        return true;
    });

    // There is room again, but the bytes that were to be kept have no copy. The refusal therefore
    // outlasts the store that failed and holds for this new one too.
    EXPECT_FALSE(save("scores", 1));
    EXPECT_EQ(file::read(folder.path() / "scores.store"), stored);
    // The half-written copy is gone as well.
    EXPECT_THAT(fileNames(), ElementsAre("scores.store"));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("scores.store")));
}

TEST_F(DeviceStoreTest, AStoreThatIsNotThereHasNothingToSetAside) {
    DeviceStore("scores").setAside("the key is damaged");
    EXPECT_THAT(fileNames(), ElementsAre());
    EXPECT_THAT(log.lines, ElementsAre());
}

/// The stores' folder that the system names when the environment holds these values; null for one that is unset.
std::string userDataWith(const char* dataHome, const char* home) {
    // Both variables are set or removed on each call, so nothing of an earlier case can show
    // through.
    for (const auto& [name, value] : {std::pair("XDG_DATA_HOME", dataHome), std::pair("HOME", home)}) {
        EXPECT_EQ(value ? setenv(name, value, 1) : unsetenv(name), 0);
    }
    return Folders::userData();
}

// XDG_DATA_HOME counts if it is an absolute path, then HOME with .local/share below it, then the
// account's own home folder. Empty and relative values are passed over as if they were unset, so
// "./data" with HOME at /home/user gives a folder below /home/user.
TEST(DeviceStore, LiesInTheUsersDataFolderByTheXdgRules) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/data", "/home/user", "/data/Kelvane/Pitchmoor"},
        {nullptr, "/home/user", "/home/user/.local/share/Kelvane/Pitchmoor"},
        {"", "/home/user", "/home/user/.local/share/Kelvane/Pitchmoor"},
        {"relative", "/home/user", "/home/user/.local/share/Kelvane/Pitchmoor"},
        {"./data", "/home/user", "/home/user/.local/share/Kelvane/Pitchmoor"},
        {"/data", nullptr, "/data/Kelvane/Pitchmoor"},
        {nullptr, nullptr, "~/.local/share/Kelvane/Pitchmoor"},
        {"", "", "~/.local/share/Kelvane/Pitchmoor"},
        {"relative", "relative", "~/.local/share/Kelvane/Pitchmoor"},
    };
    // "~" stands for the account's home folder, as the system keeps it.
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    for (const auto& [dataHome, home, folder] : cases) {
        // With an account home of /home/user, "~/.local/share" becomes /home/user/.local/share:
        // the sign is skipped and the rest appended.
        const std::string expected = folder[0] == '~' ? account->pw_dir + std::string(folder + 1) : folder;
        EXPECT_EQ(userDataWith(dataHome, home), expected)
            << "XDG_DATA_HOME " << (dataHome ? dataHome : "unset") << ", HOME " << (home ? home : "unset");
    }
}

TEST(DeviceStore, WithoutAnAbsoluteDataHomeOrHomeOrAnAccountNothingIsSavedAndThatIsSaidOnce) {
    // Only the superuser can run as an account that the system does not know.
    constexpr uid_t UNKNOWN_ACCOUNT = 0x7FFFFF17;
    // Checked before the child starts, since changing to the unknown account would fail there for
    // an ordinary user.
    if (geteuid() != 0 || getpwuid(UNKNOWN_ACCOUNT)) {
        GTEST_SKIP() << "needs the superuser, and an account number that nobody has";
    }
    // A process that has given up all three of its user ids cannot take them back, so this happens
    // in a child.
    EXPECT_EXIT(
        {
            const test::DiagnosticLog log;
            bool isAsExpected = setresuid(UNKNOWN_ACCOUNT, UNKNOWN_ACCOUNT, UNKNOWN_ACCOUNT) == 0;
            for (const char* home : {static_cast<const char*>(nullptr), "", "relative"}) {
                // The folder has to be refused with an exception; reaching the next line means
                // that one was found. The call also leaves the environment set for the store that
                // is opened after it.
                try {
                    (void)userDataWith("", home);
                    isAsExpected = false;
                } catch (const std::runtime_error&) {
                }
                DeviceStore store("scores");
                store.set("key", 57);
                // For a store the same lack is no exception: it opens, takes values and fails to
                // flush. Three such rounds may log one line between them.
                isAsExpected = isAsExpected && !store.flush();
            }
            isAsExpected =
                isAsExpected && log.lines.size() == 1 && log.lines[0].find("XDG_DATA_HOME") != std::string::npos;
            std::_Exit(isAsExpected ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

// No folder is set through Folders here, so the environment decides. The two folders below the
// new, empty data folder have to be made by the store itself.
TEST(DeviceStore, IsWrittenInTheFolderThatTheSystemNames) {
    const test::TempFolder dataHome;
    ASSERT_EQ(setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1), 0);
    DeviceStore store("scores");
    store.set("key", 57);
    ASSERT_TRUE(store.flush());

    EXPECT_TRUE(fs::is_regular_file(dataHome.path() / "Kelvane" / "Pitchmoor" / "scores.store"));
    EXPECT_EQ(DeviceStore("scores").get("key").asInt(), 57);
}

} // namespace
} // namespace pm
