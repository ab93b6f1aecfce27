#pragma once

#include "app/DeploymentSettings.hpp"
#include "framework/local/Localisation.hpp"

#include <array>
#include <string>
#include <string_view>

namespace pm {

namespace extensions {
class Analytics;
}

/// The game's configuration. An edition overwrites the identifiers with its own when it is constructed.
struct PMConfig {
    /// An achievement, and the best score that earns it.
    struct Milestone {
        std::string_view key;
        int score;
    };

    static inline std::string HISCORE_BOARD_ID = "pitchmoorMain";
    static inline std::string CINDER_URL{settings::CINDER_URL};
    static inline std::string WRENFOLD_URL{settings::WRENFOLD_URL};
    static inline std::string ADMOB_INTER;
    static inline bool USE_AMAZON = false;
    static inline bool MUTE_ON_LEFT = true;

    static constexpr std::string_view ACHIEV_10_GOLES = "goles10";
    static constexpr std::string_view ACHIEV_20_GOLES = "goles20";
    static constexpr std::string_view ACHIEV_30_GOLES = "goles30";
    static constexpr std::string_view ACHIEV_40_GOLES = "goles40";
    static constexpr std::string_view ACHIEV_50_GOLES = "goles50";
    static constexpr std::string_view ACHIEV_60_GOLES = "goles60";
    static constexpr std::string_view ACHIEV_70_GOLES = "goles70";
    static constexpr std::string_view ACHIEV_80_GOLES = "goles80";
    static constexpr std::string_view ACHIEV_90_GOLES = "goles90";
    static constexpr std::string_view ACHIEV_100_GOLES = "goles100";
    static constexpr std::string_view ACHIEV_150_GOLES = "goles150";
    static constexpr std::string_view ACHIEV_200_GOLES = "goles200";

    static constexpr std::array<Milestone, 12> MILESTONES{{
        {ACHIEV_10_GOLES, 10},
        {ACHIEV_20_GOLES, 20},
        {ACHIEV_30_GOLES, 30},
        {ACHIEV_40_GOLES, 40},
        {ACHIEV_50_GOLES, 50},
        {ACHIEV_60_GOLES, 60},
        {ACHIEV_70_GOLES, 70},
        {ACHIEV_80_GOLES, 80},
        {ACHIEV_90_GOLES, 90},
        {ACHIEV_100_GOLES, 100},
        {ACHIEV_150_GOLES, 150},
        {ACHIEV_200_GOLES, 200},
    }};

    static constexpr std::array AVAILABLE_LANGS{
        Localisation::LANG_EN, Localisation::LANG_FR,    Localisation::LANG_IT, Localisation::LANG_DE,
        Localisation::LANG_ES, Localisation::LANG_PT_BR, Localisation::LANG_JP, Localisation::LANG_ZH_HANS};
    static inline std::string_view LANG = Localisation::LANG_EN;

    /// Ends the names of the assets that hold text. There is one set of them, whatever `LANG` is.
    static inline std::string LANG_UNDERSCORE = "_en";

    // Drawn on the first run and kept in the save record. Neither has an effect on play.
    static inline int ADMODE = 0;
    static inline int RATEMODE = 0;

    /// Toggled by the key P.
    static inline bool PAUSED = false;

    static inline extensions::Analytics* tracker = nullptr;

    /// Reports a screen view, if there is a tracker.
    static void screenview(std::string_view screen);
};

} // namespace pm
