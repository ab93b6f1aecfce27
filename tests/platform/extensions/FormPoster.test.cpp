/*
 * Runs a poster against a local server that the test makes listen, receive and answer step by
 * step. The poster sends one form at a time and takes up the next after an answer, a refusal or a
 * time-out, while further posts wait in a bounded queue.
 */
#include "platform/extensions/FormPoster.hpp"

#include "support/LoopbackServer.hpp"

#include <gtest/gtest.h>

namespace pm::extensions {
namespace {

using namespace std::chrono_literals;

/// With this time-out, whatever waited for the network would hang its test.
constexpr auto FOR_EVER = 24h;

TEST(FormPoster, PostsFormsInOrderAndEscaped) {
    test::LoopbackServer server;
    server.listen();
    FormPoster poster(server.url());
    poster.post({{"a b", "x&y=é"}, {"c", ""}});
    poster.post({{"n", "2"}});
    // A space becomes %20 and not a plus, é is escaped as its two UTF-8 bytes, and an empty value
    // keeps its equals sign.
    EXPECT_EQ(server.receive(), "a%20b=x%26y%3D%C3%A9&c=");
    server.answer();
    EXPECT_EQ(server.receive(), "n=2");
}

TEST(FormPoster, GoesOnAfterRefusals) {
    test::LoopbackServer server;
    FormPoster poster(server.url(), FOR_EVER);

    // Nothing tells of a refusal, so the poster is given many chances to meet one.
    for (int form = 0; form < 20000; ++form) {
        poster.post({{"n", "early"}});
    }
    server.listen();
    poster.post({{"n", "last"}});
    for (std::size_t late = 0; server.receive() != "n=last"; ++late) {
        // Early forms may still be queued, but no more than a full queue and one in hand.
        ASSERT_LT(late, FormPoster::MAX_WAITING_FORMS + 1);
        server.answer();
    }
}

TEST(FormPoster, SilentServerHoldsUpNeitherPostsNorTheEndAndOnlyTheNewestFormsWait) {
    test::LoopbackServer server;
    server.listen();
    FormPoster poster(server.url(), FOR_EVER);
    poster.post({{"n", "first"}});
    // The first form must have left the queue before it is filled. Then 0 to 4 are pushed out by
    // the five forms too many, and 5 is the oldest left.
    server.receive();
    for (std::size_t form = 0; form < FormPoster::MAX_WAITING_FORMS + 5; ++form) {
        poster.post({{"n", std::to_string(form)}});
    }
    server.answer();
    EXPECT_EQ(server.receive(), "n=5");
}

TEST(FormPoster, GivesUpAFormThatIsNeverAnswered) {
    test::LoopbackServer server;
    server.listen();
    FormPoster poster(server.url(), 1s);
    poster.post({{"n", "1"}});
    poster.post({{"n", "2"}});
    EXPECT_EQ(server.receive(), "n=1");
    EXPECT_EQ(server.receive(), "n=2");
}

} // namespace
} // namespace pm::extensions
