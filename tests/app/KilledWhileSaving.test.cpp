/*
 * Checks that a save cut off by a sudden kill leaves either the old or the new best score. A
 * forked child saves rising scores and counts them in memory shared with the parent until its
 * timer sends SIGKILL. The parent waits for that death, reads slot 0 back and compares it with the
 * counter. It then sets the counter to the score it read, and the next child goes on from there.
 */
#include "app/game/SaveRecord.hpp"
#include "framework/save/LocalStoreSaveMethod.hpp"
#include "framework/save/SaveManager.hpp"
#include "framework/utils/CryptInt.hpp"
#include "platform/core/Random.hpp"
#include "platform/storage/Folders.hpp"
#include "support/TempFolder.hpp"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace pm {
namespace {

int storedBest() {
    // -1 stays if slot 0 gives no block, and it matches neither accepted score because the counter
    // starts at 0.
    SaveRecord record{.bestScore = -1};
    SaveManager::loadAllSlots();
    if (const ByteArrayPtr block = SaveManager::loadFromSlot(0)) {
        record.read(*block);
    }
    return record.bestScore;
}

/// Saves one new best after another, noting each once it is saved, until a timer kills the process.
[[noreturn]] void saveUntilKilled(std::atomic<int>& saved, long lifeNanoseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    // The empty interval makes the timer fire once. A zero value would leave it disarmed, hence
    // the 1 added where the life is drawn.
    const itimerspec life{.it_interval = {}, .it_value = {0, lifeNanoseconds}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &life, nullptr) != 0) {
        std::_Exit(EXIT_FAILURE);
    }
    // Counting follows saving: with 7 counted, a kill during the save of 8 or just before the
    // count leaves 7 or 8 stored.
    for (;; ++saved) {
        SaveManager::saveToSlot(SaveRecord{.bestScore = saved + 1}.write(), 0);
    }
}

TEST(KilledWhileSaving, NextStartReadsTheOldOrTheNewBest) {
    constexpr int KILLS = 200;
    constexpr int LONGEST_LIFE_NANOSECONDS = 10'000'000;

    const test::TempFolder folder;
    Folders::setUserData(folder.path());
    CryptInt::registerClass();
    SaveManager::saveMethod = std::make_unique<LocalStoreSaveMethod>();
    SaveManager::saveToSlot(SaveRecord{}.write(), 0);

    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    std::atomic<int>& saved = *std::construct_at(static_cast<std::atomic<int>*>(shared), 0);

    for (int kill = 0; kill < KILLS; ++kill) {
        const long life = 1 + Random::below(LONGEST_LIFE_NANOSECONDS);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            saveUntilKilled(saved, life);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const int best = storedBest();
        ASSERT_THAT(best, testing::AnyOf(saved.load(), saved + 1)) << "kill " << kill << " after " << life << " ns";
        saved = best;
    }
}

} // namespace
} // namespace pm
