/*
 * Takes an advert through load, show and tap twice, once declining and once following its link.
 * Loading completes only when frames run, and showing uses up what was loaded, so each round has
 * to load again.
 */
#include "platform/extensions/device/DeviceAdverts.hpp"

#include "support/OpenView.hpp"
#include "support/SignalLog.hpp"

#include <gmock/gmock.h>

namespace pm::extensions {
namespace {

TEST(DeviceAdverts, EachLoadIsGoodForOneCardWhoseLinkOpensOnlyOnRequest) {
    test::TestHost host;
    Overlay overlay(host.host());
    DeviceAdverts adverts(overlay, {"Headline", "Message", "https://example.com/"});
    const test::SignalCount dismissed(adverts.screenDismissed);
    const test::SignalCount left(adverts.leftApplication);

    for (const auto& [button, visits] : {std::pair("Play on", 0), std::pair("Take a look", 1)}) {
        adverts.loadInterstitial("unit");
        EXPECT_FALSE(adverts.isInterstitialReady());
        host.runFrames();
        EXPECT_TRUE(adverts.isInterstitialReady());

        adverts.showPendingInterstitial();
        // The second call must do nothing: after a single tap no view may be left.
        adverts.showPendingInterstitial();
        tapInView(host, button);
        EXPECT_THAT(textsInView(host), testing::IsEmpty());
        // The count runs on over both rounds, from 0 to 1.
        EXPECT_EQ(left.count, visits);
    }
    EXPECT_EQ(dismissed.count, 2);
    EXPECT_THAT(host.openedURLs(), testing::ElementsAre("https://example.com/"));
}

} // namespace
} // namespace pm::extensions
