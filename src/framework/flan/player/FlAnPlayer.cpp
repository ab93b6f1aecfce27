// A player's construction, update and end. Its render and its operations have files of their own.

#include "framework/flan/player/FlAnPlayer.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/flan/player/FlAnPlayerController.hpp"

#include <stdexcept>
#include <utility>

namespace pm {

struct FlAnPlayer::CheckedClip {
    FlAnClipPtr clip;
    std::string name;

    CheckedClip(FlAnClipPtr unchecked, std::string clipName) : clip(std::move(unchecked)), name(std::move(clipName)) {
        if (!clip) {
            throw std::invalid_argument("A player needs a clip");
        }
        FlAnClipCheck::prepare(*clip, name);
    }
};

FlAnPlayer::FlAnPlayer(FlAnClipPtr clip, const std::string& textureName, const std::string& prefix)
    : FlAnPlayer(CheckedClip(std::move(clip), "in memory"), textureName, prefix) {}

FlAnPlayer::FlAnPlayer(const std::string& file, const std::string& textureName, const std::string& prefix,
                       bool compressed)
    : FlAnPlayer(CheckedClip(FlAnFormatter::getFromAmfFile(file, compressed), AssetManager::getSystemPath(file)),
                 textureName, prefix) {}

FlAnPlayer::FlAnPlayer(CheckedClip checked, const std::string& textureName, const std::string& prefix)
    : _name(std::move(checked.name)),
      _flAnClip(std::move(checked.clip)),
      _imageNumbers(FlAnClipCheck::imageNumbers(*_flAnClip)),
      _states(*_flAnClip) {
    for (int pathID = 0; pathID < std::ssize(_flAnClip->pathLibrary); ++pathID) {
        _pathIDLookup[_flAnClip->pathLibrary[pathID]] = pathID;
    }
    _states.rebuild(resetTimelineOnSwitch);
    maxImages = _flAnClip->timelineLibrary[_flAnClip->root.libraryID].maxImages;
    graphic->touchable = false;
    setImageList(textureName, prefix);

    // Last, because no destructor would take the player off the clock if anything above threw.
    FlAnPlayerController::addPlayer(*this);
}

FlAnPlayer::~FlAnPlayer() {
    destroy();
}

void FlAnPlayer::update(double elapsedMs) {
    _isDisplayListDirty = false;
    if (!enabled) {
        return;
    }
    const Lifetime::Watch self(_lifetime);
    FlAnStateTree::TimelineList::Walk walk(_states.timelineStates());
    while (walk.advance()) {
        stepTimeline(walk, elapsedMs);
    }
    if (!self.hasEnded()) {
        _states.rebuild(resetTimelineOnSwitch);
        _states.sweep();
    }
}

/// A listener can take the state from the player, or end the player with all its states. The walk then has no
/// current state, and neither is touched again.
void FlAnPlayer::stepTimeline(const FlAnStateTree::TimelineList::Walk& walk, double elapsedMs) {
    using enum FlAnPlayerTimelineState::Progress;

    FlAnPlayerTimelineState& state = *walk.current();
    const auto progress = state.step(elapsedMs);
    if (progress == SAME_FRAME) {
        return;
    }
    _isDisplayListDirty = true;
    if (progress == PAST_THE_END) {
        state.completeListener();
    }
    if (!walk.current() || !state.hasFrameListeners) {
        return;
    }
    if (const FrameListener listener = state.takeFrameListener(state.currentFrame)) {
        const FlAnClipPtr clip = _flAnClip; // Keeps the path whole for a listener that destroys the player.
        listener(clip->pathLibrary[state.pathID]);
    }
}

void FlAnPlayer::destroy() {
    if (_lifetime.hasEnded()) {
        return;
    }
    _lifetime.end();
    FlAnPlayerController::removePlayer(*this);
    _states.clear();
    _pathIDLookup.clear();
    _drawInterrupts.clear();
    _flAnClip.reset();
    _imageList.reset();
    graphic->dispose();
}

} // namespace pm
