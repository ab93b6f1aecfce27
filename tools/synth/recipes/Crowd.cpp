// The crowd at a goal: single voices in front, a roar behind them, applause, and somebody who can whistle.

#include "tools/synth/Recipes.hpp"
#include "tools/synth/Sources.hpp"

#include <array>
#include <cmath>

namespace pm::synth {
namespace {

constexpr double SECONDS = 2.8; ///< Over before the next level begins.
constexpr int VOICE_COUNT = 36;
constexpr int CLAPPER_COUNT = 14;

/// The three lowest resonances of a man's mouth, in Hz.
using Vowel = std::array<double, 3>;
constexpr Vowel EE = {350, 2100, 2800};
constexpr Vowel EH = {620, 1750, 2550};
constexpr Vowel AH = {800, 1250, 2600};
constexpr Vowel OH = {540, 900, 2500};
constexpr Vowel OO = {370, 800, 2400};
constexpr Vowel FORMANT_DB = {0, 5, 2}; ///< A shout is brighter than speech.
constexpr Vowel FORMANT_Q = {5, 8, 10};

/// The vowels that a shout opens with, holds and closes on.
using Word = std::array<Vowel, 3>;
constexpr Word YEAH = {EE, EH, AH};
constexpr Word HEY = {EH, EH, EE};
constexpr Word WHOA = {OO, OH, AH};
constexpr Word WOW = {OH, AH, OH};
constexpr std::array WORDS = {YEAH, WOW, HEY, WHOA, WOW};

/// Passes a sound through a mouth that says the word.
/// `shift` multiplies its resonances, which are higher in a smaller head.
Wave pronounce(const Wave& source, const Word& word, double shift) {
    const double seconds = secondsAt(source.samples.size());
    Wave speech;
    for (std::size_t i = 0; i < FORMANT_DB.size(); ++i) {
        const Curve hz = through({{0, word[0][i] * shift}, {0.2, word[1][i] * shift}, {seconds, word[2][i] * shift}});
        speech.add(Wave(source).sweep(hz, FORMANT_Q[i]), fromDecibels(FORMANT_DB[i]));
    }
    return speech;
}

/// The pitch leaps up, wavers, and sags as the breath runs out.
Wave shout(Dice& dice, const Word& word, bool isHigh, double seconds) {
    const double hz = isHigh ? dice.between(340, 520) : dice.between(180, 310);
    const double shift = isHigh ? dice.between(1.1, 1.25) : dice.between(0.92, 1.08);
    const Curve pitch = through({{0, hz * 0.72},
                                 {dice.between(0.12, 0.3), hz},
                                 {seconds * 0.5, hz * dice.between(0.93, 1.08)},
                                 {seconds, hz * dice.between(0.62, 0.85)}});
    const double waverRate = dice.between(25, 45);
    const Curve wavering = [&](double now) { return pitch(now) * (1 + 0.015 * std::sin(waverRate * now)); };
    const Wave throat = buzz(dice, wavering, 0.018, seconds);
    return pronounce(noise(dice, seconds).scale(0.3).add(throat), word, shift)
        .shape(through({{0, 0}, {0.14, 1}, {seconds * 0.45, 0.85}, {seconds, 0}}));
}

/// Most shout at once; the stragglers are further off.
void addVoices(Mix& mix, Dice& dice) {
    for (int voice = 0; voice < VOICE_COUNT; ++voice) {
        const double at = 1.4 * std::pow(dice.between(0, 1), 2.5);
        const double seconds = dice.between(0.55, 0.95) * (SECONDS - at);
        const Placing placing = {dice.between(-7, 0) - 3 * at, at, 0.8 * dice.bipolar()};
        mix.add(shout(dice, WORDS[voice % WORDS.size()], voice % 3 == 0, seconds), placing);
    }
}

/// The few who stand close enough to be heard as persons, which is what tells a crowd from a wind.
void addFrontRow(Mix& mix, Dice& dice) {
    mix.add(shout(dice, YEAH, false, 1.3), {.db = 6, .at = 0.06, .pan = -0.4});
    mix.add(shout(dice, WHOA, true, 0.9), {.db = 4, .at = 0.3, .pan = 0.55});
    mix.add(shout(dice, YEAH, true, 1.1), {.db = 3, .at = 0.75, .pan = -0.65});
    mix.add(shout(dice, HEY, false, 0.7), {.db = 0, .at = 1.15, .pan = 0.3});
}

/// Those too far away to be told apart.
void addRoar(Mix& mix, Dice& dice) {
    const Curve swell = through({{0, 0}, {0.45, 1}, {1.2, 0.85}, {SECONDS, 0}});
    for (const double pan : {-0.9, 0.9}) {
        Wave roar = pronounce(noise(dice, SECONDS), {EH, AH, OH}, 1 + 0.08 * pan);
        roar.add(noise(dice, SECONDS).bandPass(420, 0.8)).lowPass(2600);
        mix.add(roar.shape(swell), {.db = 1, .pan = pan});
    }
}

/// Each pair of hands keeps its own pitch and pace.
void addApplause(Mix& mix, Dice& dice) {
    const Curve eagernessDb = through({{0.3, -8}, {1.2, 3}, {1.8, 1}, {SECONDS, -20}});
    for (int clapper = 0; clapper < CLAPPER_COUNT; ++clapper) {
        const double hz = dice.between(900, 2400);
        const double pace = dice.between(0.17, 0.27);
        const double pan = 0.9 * dice.bipolar();
        double at = dice.between(0.3, 0.8);
        while (at < SECONDS) {
            const double db = eagernessDb(at) + dice.between(-6, 0);
            mix.add(burst(dice, hz, 2, 0.045), {db, at, pan});
            at += pace * dice.between(0.9, 1.1);
        }
    }
}

Wave whistle(Dice& dice) {
    const Curve hz = through({{0, 1700}, {0.13, 2650}, {0.24, 2150}, {0.42, 2800}, {0.7, 1900}});
    return tone(hz, 0.7)
        .add(noise(dice, 0.7).sweep(hz, 20), 2)
        .shape(through({{0, 0}, {0.08, 1}, {0.45, 1}, {0.7, 0}}));
}

Mix crowd(Dice& dice) {
    Mix mix;
    addVoices(mix, dice);
    addFrontRow(mix, dice);
    addRoar(mix, dice);
    addApplause(mix, dice);
    return mix.add(whistle(dice), {.db = -4, .at = 0.7, .pan = 0.5}).room(0.9, -6);
}

} // namespace

Recipe crowdRecipe() {
    return {"crowd", -11.5, crowd};
}

} // namespace pm::synth
