#pragma once

#include "platform/core/Signal.hpp"
#include "platform/extensions/Extension.hpp"

#include <string>

namespace pm::extensions {

/// What a rate prompt says, and when it comes: with the first launch notice or event at which all four numbers allow
/// it. It does not come again once the player has chosen to rate, or never to. A day is 24 hours.
struct RatePromptSettings {
    std::string storeID;
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string laterLabel;
    std::string neverLabel;
    int minLaunches = 0; ///< Launch notices that must have been given, in all runs together.
    int minEvents = 0;   ///< Events that must have been counted since the prompt last showed.
    int minDays = 0;     ///< Days that must have passed since the first launch.
    int coolOffDays = 0; ///< Days that must have passed since the player last chose "later".
};

/// Asks the player, at a good moment, to rate the game in its store.
class RatePrompt : public Extension<RatePrompt, RatePromptSettings> {
public:
    virtual void useAmazonAppStore() = 0;
    virtual void onLaunch() = 0;
    virtual void incrementEventCount() = 0;

    Signal<> promptShown;
    Signal<> rateChosen;
    Signal<> laterChosen;
    Signal<> neverChosen;
};

} // namespace pm::extensions
