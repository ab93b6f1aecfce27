// The play screen's save record: read once at entry, and written whole whenever a part of it changes.
#include "app/PMConfig.hpp"
#include "app/game/SaveRecord.hpp"
#include "app/screens/GameScreen.hpp"
#include "framework/audio/Audio.hpp"
#include "framework/save/SaveManager.hpp"
#include "platform/core/Random.hpp"

namespace pm {
namespace {

constexpr int SAVE_SLOT = 0;

// A first run draws each mode from three.
constexpr int MODE_CHOICES = 3;
constexpr int FIRST_AD_MODE = 1;
constexpr int FIRST_RATE_MODE = 3;

} // namespace

void GameScreen::loadSave() {
    SaveRecord record{.adMode = FIRST_AD_MODE + Random::below(MODE_CHOICES),
                      .rateMode = FIRST_RATE_MODE + Random::below(MODE_CHOICES),
                      .isMuted = HUD::isMuted()};
    if (const ByteArrayPtr block = SaveManager::loadFromSlot(SAVE_SLOT)) {
        // The record is written over at once, with the defaults in place of what could not be read.
        if (const auto damage = record.read(*block)) {
            SaveManager::setAside("slot 0: " + *damage);
        }
    }
    _bestScore.setValue(record.bestScore);
    PMConfig::ADMODE = record.adMode;
    PMConfig::RATEMODE = record.rateMode;
    _storedMute = record.isMuted;
    if (Audio::sfx) {
        Audio::sfx->setVolume(record.isMuted ? 0 : 1);
    }
}

void GameScreen::saveSave() {
    // Without an effects track there is no switch, and the choice made in an earlier run is kept.
    const bool isMuted = Audio::sfx ? HUD::isMuted() : _storedMute;
    SaveRecord record{_bestScore.value(), PMConfig::ADMODE, PMConfig::RATEMODE, isMuted};
    if (SaveManager::isBehind()) {
        // Another game saved while this one could not, or the folder was replaced. Once this one has taken over, this
        // record goes on top of the one that is stored, and the better of the two best scores is kept.
        SaveManager::loadAllSlots();
        const ByteArrayPtr block = SaveManager::isBehind() ? nullptr : SaveManager::loadFromSlot(SAVE_SLOT);
        if (SaveRecord stored; block) {
            if (const auto damage = stored.read(*block)) {
                SaveManager::setAside("slot 0: " + *damage);
            }
            if (stored.bestScore > record.bestScore) {
                record.bestScore = stored.bestScore;
                _bestScore.setValue(record.bestScore);
                if (hud) {
                    hud->setBestScore(record.bestScore);
                }
            }
        }
    }
    SaveManager::saveToSlot(record.write(), SAVE_SLOT);
}

void GameScreen::catchUpSave() {
    if (SaveManager::isBehind()) {
        saveSave();
    }
}

} // namespace pm
