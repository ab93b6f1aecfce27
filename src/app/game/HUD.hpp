#pragma once

#include "framework/flan/control/FlAnClick.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "framework/utils/CryptInt.hpp"
#include "platform/core/Timer.hpp"

namespace pm {

/// The top bar, the hints and the end menu, drawn by one animation. It also holds the game's four counters.
class HUD {
public:
    /// The shots of a level, and also the most extra shots that can be banked.
    static constexpr int MAX_SHOTS = 2;

    HUD();

    /// Levels scored in a row.
    [[nodiscard]] int score() const { return _score.value(); }
    void setScore(int score);

    [[nodiscard]] int bestScore() const { return _bestScore.value(); }
    void setBestScore(int bestScore);

    /// Shots left in this level.
    [[nodiscard]] int shots() const { return _shots.value(); }
    void setShots(int shots);

    /// Banked shots, which are spent when a level's own are gone.
    [[nodiscard]] int extra() const { return _extra.value(); }
    void setExtra(int extra);

    /// Shows up to four digits under `path`, moved left by `xPerDigit` for each leading zero. More show as 9999.
    void setNum(int value, std::string_view path, double xPerDigit);

    void showMenu();
    void hideMenu();
    void showGenerating();
    void hideGenerating();
    void showTap();
    void showTeach();
    void hideTeach();

    /// Grander for a goal with the level's first shot. It hides itself.
    void showCelebration();

    /// Without an effects track there is no switch: nothing is muted, and the toggle changes nothing.
    [[nodiscard]] static bool isMuted();
    void muteUnmute();

    void onClickButton(std::string_view path);

    FlAnPlayer flAnPlayer;
    FlAnClick flAnClick;
    const gpu::QuadBatchPtr graphic = flAnPlayer.graphic;
    Signal<> onPlayAgain;

private:
    void show(std::string_view path, bool visible);
    void setMenuOpen(bool isOpen);
    void updateShotDisplay();
    void updateMuteIcon(bool force);
    void updateLeaderboardButton();

    /// Keeps the top and bottom parts at the edges of the viewport. The play screen draws them there.
    void resize();

    CryptInt _score;
    CryptInt _bestScore;
    CryptInt _shots;
    CryptInt _extra;
    Timer _timeout; ///< Hides the celebration.
    Connection _resized;
};

} // namespace pm
