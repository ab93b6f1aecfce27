#pragma once

#include "framework/audio/AudioList.hpp"

namespace pm {

/// The game's sound effects, played by these ids on the `sfx` track.
class PMSfx : public AudioList {
public:
    /// Plays the effect on the `sfx` track at its base volume times `volume`. Without that track nothing plays.
    static void play(AudioID id, double volume = 1);

    static constexpr AudioID ID_bounce1 = 0;
    static constexpr AudioID ID_bounce2 = 1;
    static constexpr AudioID ID_bounce3 = 2;
    static constexpr AudioID ID_cart = 3;
    static constexpr AudioID ID_crowd = 4;
    static constexpr AudioID ID_goal = 5;
    static constexpr AudioID ID_hitpost = 6;
    static constexpr AudioID ID_jog1 = 7;
    static constexpr AudioID ID_jog2 = 8;
    static constexpr AudioID ID_jog3 = 9;
    static constexpr AudioID ID_joghigh1 = 10;
    static constexpr AudioID ID_joghigh2 = 11;
    static constexpr AudioID ID_joghigh3 = 12;
    static constexpr AudioID ID_joglow1 = 13;
    static constexpr AudioID ID_joglow2 = 14;
    static constexpr AudioID ID_joglow3 = 15;
    static constexpr AudioID ID_jogmid1 = 16;
    static constexpr AudioID ID_jogmid2 = 17;
    static constexpr AudioID ID_jogmid3 = 18;
    static constexpr AudioID ID_kick = 19;
    static constexpr AudioID ID_lose = 20;
    static constexpr AudioID ID_runup = 21;
    static constexpr AudioID ID_tapscreen = 22;
    static constexpr AudioID ID_touchscreen = 23;

    PMSfx();
};

} // namespace pm
