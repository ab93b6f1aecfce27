#pragma once

#include "platform/core/Signal.hpp"
#include "platform/extensions/Extension.hpp"

#include <string>

namespace pm::extensions {

/// Adverts that cover the screen until they are dismissed. It is created with an advert unit.
class Adverts : public Extension<Adverts, std::string> {
public:
    /// Asks for an advert, which is kept ready when it arrives and is not shown by itself.
    virtual void loadInterstitial(const std::string& unit) = 0;

    [[nodiscard]] virtual bool isInterstitialReady() const = 0;
    virtual void showPendingInterstitial() = 0;

    Signal<> screenDismissed;
    Signal<> leftApplication;
};

} // namespace pm::extensions
