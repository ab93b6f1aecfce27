/*
 * Makes a score submission throw on the base, so a service that takes scores must override it.
 */
#include "framework/apis/abstracts/AbstractHighscores.hpp"

#include "framework/apis/abstracts/AbstractImplementationError.hpp"

namespace pm {

Signal<bool>& AbstractHighscores::submitHighscore(int /*score*/, const std::string& /*boardID*/) {
    throw AbstractImplementationError("AbstractHighscores.submitHighscore");
}

} // namespace pm
