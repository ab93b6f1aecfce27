/*
 * Answers the game service's requests from a store on the device. Unlocks and scores are written
 * during the call itself, while the answers go out later through timers. Awards are held in memory
 * and mirrored in the store; boards are read from the store each time they are needed. Both ways
 * of writing first call `catchUp`, which also runs on a takeover and merges what this run won into
 * what another game wrote.
 */
#include "platform/extensions/device/DeviceGameServices.hpp"

#include "platform/core/FormatError.hpp"
#include "platform/extensions/device/StoredTime.hpp"

#include <algorithm>

namespace pm::extensions {
namespace {

std::string unlockKey(const std::string& id) {
    return "unlocked/" + id;
}

std::string boardKey(const std::string& boardID) {
    return "board/" + boardID;
}

std::vector<BoardEntry> entriesIn(const DeviceStore& store, const std::string& boardID) {
    const amf::Value stored = store.get(boardKey(boardID));
    if (!stored.ifArray()) {
        return {};
    }
    std::vector<BoardEntry> entries;
    for (const amf::Value& item : stored.asArray().items) {
        try {
            entries.push_back({item.asObject()["score"].asInt(), timeOf(item.asObject()["time"])});
        } catch (const FormatError&) {
            continue; // A garbled entry does not cost the player the others.
        }
    }
    return entries;
}

void setEntries(DeviceStore& store, const std::string& boardID, const std::vector<BoardEntry>& entries) {
    amf::Array stored;
    for (const BoardEntry& entry : entries) {
        stored.items.emplace_back(amf::Object{.members = {{"score", entry.score}, {"time", storedTime(entry.time)}}});
    }
    store.set(boardKey(boardID), std::move(stored));
}

/// The best of both, each entry once: both hold what was stored when this run read the board.
std::vector<BoardEntry> bestOfBoth(std::vector<BoardEntry> entries, const std::vector<BoardEntry>& others) {
    // Say this run read 90 and 70 and added 80, while the other game added 85: the shared 90 and
    // 70 are skipped and 80 joins, giving 90, 85, 80, 70 before the cut.
    for (const BoardEntry& other : others) {
        if (std::ranges::none_of(entries, [&other](const BoardEntry& entry) {
                return entry.score == other.score && entry.time == other.time;
            })) {
            entries.push_back(other);
        }
    }
    // Of equal scores, the earlier keeps the better place.
    std::ranges::stable_sort(entries, [](const BoardEntry& a, const BoardEntry& b) {
        return a.score != b.score ? a.score > b.score : a.time < b.time;
    });
    entries.resize(std::min(entries.size(), LeaderboardView::PLACES));
    return entries;
}

} // namespace

DeviceGameServices::DeviceGameServices(Overlay& overlay, std::vector<Award> catalogue)
    : _overlay(overlay), _awards(std::move(catalogue)) {
    for (Award& award : _awards) {
        // Any stored value counts as unlocked; only its presence matters.
        award.isUnlocked = !_store.get(unlockKey(award.id)).isNull();
    }
    _takeover = DeviceStore::takenOver().add([this] { catchUp(); });
}

void DeviceGameServices::signIn() {
    _answers.after(0, [this] { signInSucceeded.dispatch(); });
}

void DeviceGameServices::loadAchievements() {
    _answers.after(0, [this] {
        // Built when the timer fires, so an unlock made in the meantime is included. The span
        // handed out lasts only as long as this vector.
        std::vector<Achievement> achievements(_awards.size());
        std::ranges::transform(_awards, achievements.begin(), [](const Award& award) {
            return Achievement{award.id,
                               award.isUnlocked ? Achievement::State::UNLOCKED : Achievement::State::REVEALED};
        });
        loadSucceeded.dispatch(achievements);
    });
}

void DeviceGameServices::unlockAchievement(const std::string& id) {
    // The outcome is settled now and only the answer waits. The reference is to a member signal,
    // and the ID is copied because the caller's string may be gone by then.
    auto& answer = unlock(id) ? unlockSucceeded : unlockFailed;
    _answers.after(0, [&answer, id] { answer.dispatch(id); });
}

void DeviceGameServices::submitScore(const std::string& boardID, int score) {
    auto& answer = enter(boardID, score) ? submitSucceeded : submitFailed;
    _answers.after(0, [&answer] { answer.dispatch(); });
}

void DeviceGameServices::showAchievements() {
    show(AchievementsView{_awards}, achievementsViewDismissed);
}

void DeviceGameServices::showLeaderboard(const std::string& boardID) {
    show(LeaderboardView{entriesOf(boardID)}, leaderboardViewDismissed);
}

bool DeviceGameServices::unlock(const std::string& id) {
    const auto award = std::ranges::find(_awards, id, &Award::id);
    if (award == _awards.end()) {
        return false;
    }
    // Changes the flags but not the list, so `award` stays valid.
    catchUp();
    // After a failed flush, even an award already unlocked is written again; once saved, a repeat
    // succeeds without another write here.
    if (!award->isUnlocked || !_areUnlocksSaved) {
        award->isUnlocked = true;
        _store.set(unlockKey(id), true);
        _areUnlocksSaved = _store.flush();
    }
    return _areUnlocksSaved;
}

bool DeviceGameServices::enter(const std::string& boardID, int score) {
    catchUp();
    // Of equal scores, the earlier keeps the better place.
    std::vector<BoardEntry> entries = entriesOf(boardID);
    // The list runs from best to worst: 70 entered into 90, 70, 50 goes before the 50. A score
    // that falls off a full board is still answered as submitted if the flush works.
    const auto place = std::ranges::find_if(entries, [score](const BoardEntry& entry) { return entry.score < score; });
    entries.insert(place, {score, WallClock::now()});
    entries.resize(std::min(entries.size(), LeaderboardView::PLACES));
    setEntries(_store, boardID, entries);
    _boardsPosted.insert(boardID);
    return _store.flush();
}

std::vector<BoardEntry> DeviceGameServices::entriesOf(const std::string& boardID) const {
    return entriesIn(_store, boardID);
}

void DeviceGameServices::catchUp() {
    if (!_store.isBehind()) {
        return;
    }
    // Read again once the other game has ended, with what this run won while that one wrote put on top.
    DeviceStore stored(STORE_NAME);
    if (stored.isBehind()) {
        return;
    }
    for (Award& award : _awards) {
        if (award.isUnlocked) {
            stored.set(unlockKey(award.id), true);
        } else {
            award.isUnlocked = !stored.get(unlockKey(award.id)).isNull();
        }
    }
    for (const std::string& boardID : _boardsPosted) {
        // Only boards entered in this run need merging; the others stay as the other game left
        // them. `entriesOf` still reads the old store, so this must come before the move below.
        setEntries(stored, boardID, bestOfBoth(entriesIn(stored, boardID), entriesOf(boardID)));
    }
    _store = std::move(stored);
    _areUnlocksSaved = _store.flush();
}

void DeviceGameServices::show(Overlay::View view, Signal<>& dismissed) {
    // Forgets the views already closed, so that the list does not grow with each one shown.
    std::erase_if(_views, [](const Connection& shown) { return !shown.isConnected(); });
    _views.push_back(_overlay.show(std::move(view), [&dismissed](Overlay::Choice) { dismissed.dispatch(); }));
}

} // namespace pm::extensions
