/*
 * Registers the embedded sounds under the ids of the header, each with a base volume, and offers
 * one static call to play them. The constructor fills the list and then decodes the two longest
 * sounds early. play needs no instance, since it goes through the shared `sfx` track.
 */
#include "app/audio/PMSfx.hpp"

#include "app/audio/EmbeddedSounds.hpp"
#include "framework/audio/Audio.hpp"

namespace pm {
namespace {

// The caller's factor multiplies these: at 0.5 an ordinary effect plays at 0.4 * 0.5 = 0.2, and
// the goal at 0.8 * 0.5 = 0.4.
constexpr double EFFECT_VOLUME = 0.4;
constexpr double CROWD_VOLUME = 0.2;
constexpr double GOAL_VOLUME = 0.8;

AudioClass embedded(std::string_view name) {
    return sound::Sound::fromCompressed(embeddedSound(name));
}

} // namespace

void PMSfx::play(AudioID id, double volume) {
    if (Audio::sfx) {
        Audio::sfx->playShortAudioID(id, volume);
    }
}

PMSfx::PMSfx() {
    // Id and recipe name meet only here, and some differ: ID_goal takes `goal2`, and ID_runup
    // takes `run_up`. Renaming a recipe means changing its string too.
    addAudioClass(ID_bounce1, embedded("bounce1"), EFFECT_VOLUME);
    addAudioClass(ID_bounce2, embedded("bounce2"), EFFECT_VOLUME);
    addAudioClass(ID_bounce3, embedded("bounce3"), EFFECT_VOLUME);
    addAudioClass(ID_cart, embedded("cart"), EFFECT_VOLUME);
    addAudioClass(ID_crowd, embedded("crowd"), CROWD_VOLUME);
    addAudioClass(ID_goal, embedded("goal2"), GOAL_VOLUME);
    addAudioClass(ID_hitpost, embedded("hit_post"), EFFECT_VOLUME);
    addAudioClass(ID_jog1, embedded("jog1"), EFFECT_VOLUME);
    addAudioClass(ID_jog2, embedded("jog2"), EFFECT_VOLUME);
    addAudioClass(ID_jog3, embedded("jog3"), EFFECT_VOLUME);
    addAudioClass(ID_joghigh1, embedded("joghigh1"), EFFECT_VOLUME);
    addAudioClass(ID_joghigh2, embedded("joghigh2"), EFFECT_VOLUME);
    addAudioClass(ID_joghigh3, embedded("joghigh3"), EFFECT_VOLUME);
    addAudioClass(ID_joglow1, embedded("joglow1"), EFFECT_VOLUME);
    addAudioClass(ID_joglow2, embedded("joglow2"), EFFECT_VOLUME);
    addAudioClass(ID_joglow3, embedded("joglow3"), EFFECT_VOLUME);
    addAudioClass(ID_jogmid1, embedded("jogmid1"), EFFECT_VOLUME);
    addAudioClass(ID_jogmid2, embedded("jogmid2"), EFFECT_VOLUME);
    addAudioClass(ID_jogmid3, embedded("jogmid3"), EFFECT_VOLUME);
    addAudioClass(ID_kick, embedded("kick"), EFFECT_VOLUME);
    addAudioClass(ID_lose, embedded("lose"), EFFECT_VOLUME);
    addAudioClass(ID_runup, embedded("run_up"), EFFECT_VOLUME);
    addAudioClass(ID_tapscreen, embedded("tap_screen"), EFFECT_VOLUME);
    addAudioClass(ID_touchscreen, embedded("touch_screen"), EFFECT_VOLUME);

    // These two are long and start together: decoding them at the first goal would take most of its frame.
    for (const AudioID id : {ID_goal, ID_crowd}) {
        // Looks up entries that the calls above added, so the loop has to stay after them.
        // std::get throws if an entry holds something other than an AudioClass.
        std::get<AudioClass>(audio.at(id))->preload();
    }
}

} // namespace pm
