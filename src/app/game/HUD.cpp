/*
 * Keeps the score, best score and shot counters and mirrors them onto named parts of one
 * animation, which also holds the end menu, hints and celebration. Setters store a value first and
 * then move the parts to matching frames, so helpers can read the counters back. Many changes only
 * alter parts, and a render at the end of the call draws them together. Clicks on the menu arrive
 * by part path in `onClickButton`, and a resize shifts the edge parts.
 */
#include "app/game/HUD.hpp"

#include "app/Atlases.hpp"
#include "app/PMConfig.hpp"
#include "app/audio/PMSfx.hpp"
#include "framework/apis/API.hpp"
#include "framework/audio/Audio.hpp"
#include "framework/base/GameBase.hpp"
#include "platform/core/Diagnostics.hpp"

#include <algorithm>
#include <array>

namespace pm {
namespace {

struct Button {
    const char* path;
    Rectangle area; ///< Design units.
};

constexpr Button PLAY_AGAIN{"menu.playAgainBtn", {-275, -120, 550, 150}};
constexpr Button ACHIEVEMENTS{"menu.achievementsBtn", {-170, 60, 340, 110}};
constexpr Button LEADERBOARDS{"menu.leaderboardsBtn", {-170, 180, 340, 110}};
constexpr Button CINDER{"menu.cinderBtn", {-620, -20, 270, 160}};
constexpr Button WRENFOLD{"menu.wfBtn", {-620, 130, 270, 150}};

// Lowest place first, so an index here counts digits from the right.
constexpr std::array DIGIT_PARTS{".units", ".tens", ".hundreds", ".thousands"};
constexpr int LARGEST_NUMBER = 9999;

// A whole digit's width keeps a number left-aligned, and half of one keeps it centred.
constexpr double TOP_DIGIT_SHIFT = 30;
constexpr double MENU_DIGIT_SHIFT = 15;

constexpr int CELEBRATION_MS = 2000;
constexpr double MUTED_BELOW_VOLUME = 0.5;

// The bottom corners. The mute icon is authored on the right at one and a half times its size, the logo on the left;
// the offsets are in each part's own units.
constexpr double MUTE_AUTHORED_SCALE = 1.5;
constexpr double MUTE_SCALE = 0.7;
constexpr double MUTE_LEFT_X = -787.3333333333334;
constexpr double MUTE_RIGHT_X = -4;
constexpr double MUTE_Y = 6;
constexpr double LOGO_RIGHT_X = 1115;

/// The frame of a part whose frame 1 stands for yes and frame 2 for no.
int frameFor(bool condition) {
    return condition ? 1 : 2;
}

/// The frame of a part that shows two, one or no shots.
int frameForCount(int shots) {
    // Two shots give frame 1, one gives 2 and none gives 3. A count of 3 would ask for frame 0, so
    // the setters cap at `MAX_SHOTS`.
    return HUD::MAX_SHOTS + 1 - shots;
}

void playTap() {
    PMSfx::play(PMSfx::ID_tapscreen);
}

} // namespace

HUD::HUD()
    : flAnPlayer("hud/hud" + PMConfig::LANG_UNDERSCORE + ".amf", atlases::HUD, "hud"),
      flAnClick(&flAnPlayer, GameBase::base->stage()) {
    flAnPlayer.onlyRenderWhenDirty = false;
    for (const std::string_view path : {"menu", "celebration", "generating"}) {
        flAnPlayer.setVisible(false, path);
    }
    flAnPlayer.gotoAndStop(1, "top.par");
    updateMuteIcon(/*force=*/false);
    updateLeaderboardButton();
    flAnPlayer.render();

    for (const auto& [path, area] : {PLAY_AGAIN, ACHIEVEMENTS, LEADERBOARDS, CINDER, WRENFOLD}) {
        flAnClick.addArea(path, std::bind_front(&HUD::onClickButton, this), area.x, area.y, area.width, area.height);
    }
    // This follows the menu: off here, and switched on by `setMenuOpen` while the menu is shown.
    flAnClick.soloEnabled = false;

    // The signal only tells of later changes, so the first layout is done by hand.
    resize();
    _resized = ResizableStage::resize.add([this] { resize(); });
}

void HUD::setScore(int score) {
    _score.setValue(score);
    setNum(score, "top.score", TOP_DIGIT_SHIFT);
    setNum(score, "menu", MENU_DIGIT_SHIFT);
    flAnPlayer.render();
}

void HUD::setBestScore(int bestScore) {
    _bestScore.setValue(bestScore);
    // The best is marked when it equals the current score, so the score has to be set before this
    // runs. `showMenu` calls the setter again for that reason.
    flAnPlayer.gotoAndStop(frameFor(bestScore == score()), "menu.best");
    setNum(bestScore, "top.best", TOP_DIGIT_SHIFT);
    setNum(bestScore, "menu.best", MENU_DIGIT_SHIFT);
    flAnPlayer.setVisible(bestScore != 0, "top.best");
    // A best score of 0 is hidden in both places. This last call also renders the changes made
    // above.
    show("menu.best", bestScore != 0);
}

void HUD::setShots(int shots) {
    _shots.setValue(std::min(shots, MAX_SHOTS));
    updateShotDisplay();
}

void HUD::setExtra(int extra) {
    _extra.setValue(std::min(extra, MAX_SHOTS));
    updateShotDisplay();
}

void HUD::updateShotDisplay() {
    // Frame 2 is for playing on banked shots: none left in the level and at least one extra. With
    // 0 shots and 1 extra, the three parts go to frames 2, 2 and 3.
    flAnPlayer.gotoAndStop(frameFor(shots() > 0 || extra() == 0), "top.par");
    flAnPlayer.gotoAndStop(frameForCount(extra()), "top.par.extra");
    flAnPlayer.gotoAndStop(frameForCount(shots()), "top.par.shots");
    flAnPlayer.render();
}

void HUD::setNum(int value, std::string_view path, double xPerDigit) {
    // Clamping keeps the text to four digits at most; a fifth would make the unsigned subtraction
    // below wrap round. Negative values show as 0.
    const std::string digits = std::to_string(std::clamp(value, 0, LARGEST_NUMBER));
    const auto leadingZeros = static_cast<double>(DIGIT_PARTS.size() - digits.size());
    for (std::size_t place = 0; place < DIGIT_PARTS.size(); ++place) {
        const std::string part = std::string(path) + DIGIT_PARTS[place];
        const bool isShown = place < digits.size();
        // For 42, units go to frame 3 and tens to frame 5, since frame 1 is the digit 0. The other
        // two are hidden, and all four parts move left by two shifts, 60 in the top bar. Nothing
        // is rendered here, so the caller must do it.
        const int digit = isShown ? digits[digits.size() - 1 - place] - '0' : 0;
        flAnPlayer.gotoAndStop(digit + 1, part);
        flAnPlayer.setVisible(isShown, part);
        flAnPlayer.setTransform(Matrix::translation(-leadingZeros * xPerDigit, 0), part);
    }
}

void HUD::showMenu() {
    updateLeaderboardButton();

    // Only now is the score final, which the menu compares the best with.
    setBestScore(bestScore());
    setMenuOpen(true);
}

void HUD::hideMenu() {
    setMenuOpen(false);
}

void HUD::setMenuOpen(bool isOpen) {
    flAnPlayer.setVisible(!isOpen, "top");
    // Renders too, so the top bar and the menu change places in one drawing.
    show("menu", isOpen);
    flAnClick.soloEnabled = isOpen;

    // The menu's shade lies over the whole game, which shows through it only dimly: what stirs beneath it is drawn
    // with the menu's own next change, and not a frame of its own.
    graphic->setCovering(isOpen);
}

void HUD::updateLeaderboardButton() {
    // Only the picture is hidden. The click area stays, so `onClickButton` tests the pointer
    // again.
    flAnPlayer.setVisible(API::highscores != nullptr, "menu.viewScoresBtn");
}

void HUD::showGenerating() {
    show("generating", true);
}

void HUD::hideGenerating() {
    show("generating", false);
}

void HUD::showTap() {
    flAnPlayer.setVisible(true, "tapToPlay");
    flAnPlayer.gotoAndStop(1, "teach");
    show("teach", true);
}

void HUD::showTeach() {
    flAnPlayer.setVisible(false, "tapToPlay");
    // Plays the same part that `showTap` holds still on its first frame.
    flAnPlayer.gotoAndPlay(1, "teach");
    show("teach", true);
}

void HUD::hideTeach() {
    show("teach", false);
}

void HUD::showCelebration() {
    // Shots and extras are read once, here. Changing either afterwards alters neither the frame
    // nor the prize, which shows only while there is room to bank another shot.
    flAnPlayer.gotoAndStop(frameFor(shots() == MAX_SHOTS), "celebration");
    flAnPlayer.setLooping(FlAnPlayer::LOOPING_NONE, "celebration.inner");
    flAnPlayer.gotoAndPlay(1, "celebration.inner");
    flAnPlayer.setVisible(extra() < MAX_SHOTS, "celebration.inner.prize");
    show("celebration", true);
    _timeout.start(CELEBRATION_MS, [this] { show("celebration", false); });
}

void HUD::show(std::string_view path, bool visible) {
    flAnPlayer.setVisible(visible, path);
    flAnPlayer.render();
}

bool HUD::isMuted() {
    return Audio::sfx && Audio::sfx->volume() < MUTED_BELOW_VOLUME;
}

void HUD::muteUnmute() {
    if (Audio::sfx) {
        // The volume becomes 1 or 0, so a level in between is not restored.
        Audio::sfx->setVolume(isMuted() ? 1 : 0);
        Diagnostics::print("sfx volume: ", Audio::sfx->volume());
    }
    updateMuteIcon(/*force=*/true);
}

void HUD::updateMuteIcon(bool force) {
    flAnPlayer.gotoAndStop(frameFor(!isMuted()), "mute", force);
}

void HUD::onClickButton(std::string_view path) {
    if (path == PLAY_AGAIN.path) {
        // The menu is closed before listeners run, so they start from the playing layout.
        hideMenu();
        onPlayAgain.dispatch();
        playTap();
    } else if (path == ACHIEVEMENTS.path && API::achievements) {
        API::achievements->showAchievements();
        playTap();
    } else if (path == LEADERBOARDS.path && API::highscores) {
        API::highscores->showHighscores(PMConfig::HISCORE_BOARD_ID);
        playTap();
    } else if (path == CINDER.path || path == WRENFOLD.path) {
        playTap();
        System::openURL(path == CINDER.path ? PMConfig::CINDER_URL : PMConfig::WRENFOLD_URL);
    }
}

void HUD::resize() {
    // How far the viewport's edge lies from the minimum area's: a top of -50 against 0 moves the
    // top parts up by 50.
    const double top = ResizableStage::viewport.top() - ResizableStage::minArea.top();
    const double bottom = ResizableStage::viewport.bottom() - ResizableStage::minArea.bottom();
    flAnPlayer.setTransform(Matrix::translation(0, top), "top");
    flAnPlayer.setTransform(Matrix::translation(0, top), "celebration");

    const double logoX = PMConfig::MUTE_ON_LEFT ? LOGO_RIGHT_X : 0;
    const double muteX = PMConfig::MUTE_ON_LEFT ? MUTE_LEFT_X : MUTE_RIGHT_X;
    flAnPlayer.setTransform(Matrix::translation(logoX, bottom), "logo");
    // The icon's own units are 1.5 times as large, so its shift is divided: a bottom offset of 30
    // becomes 20 here, while the logo takes the full 30.
    flAnPlayer.setTransform({MUTE_SCALE, 0, 0, MUTE_SCALE, muteX, MUTE_Y + bottom / MUTE_AUTHORED_SCALE}, "mute");
}

} // namespace pm
