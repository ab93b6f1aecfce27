/*
 * Runs the link opener against a shell script named xdg-open in a temporary folder that is the
 * whole of PATH. A test may install such a script; it then opens a URL, waits for the child
 * process to end and advances the manual clock, which lets the opener collect the exit status and
 * call back on failure.
 */
#include "platform/host/posix/LinkOpener.hpp"

#include "platform/storage/File.hpp"
#include "support/ManualClock.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

namespace pm {
namespace {

struct LinkOpenerTest : testing::Test {
    test::ManualClock clock;
    test::TempFolder programs;
    LinkOpener opener;

    LinkOpenerTest() { setenv("PATH", programs.path().c_str(), 1); }

    void installOpener(const std::string& script) const {
        programs.write("xdg-open", "#!/bin/sh\n" + script);
        std::filesystem::permissions(programs.path() / "xdg-open", std::filesystem::perms::owner_all);
    }

    int failuresOpening(const std::string& url) {
        int failures = 0;
        opener.open(url, [&] { ++failures; });

        // Waits for the opener to end, but leaves its status to be collected.
        siginfo_t ended{};
        waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT);
        clock.advance(1000);
        EXPECT_EQ(Timer::pendingCount(), 0U);
        return failures;
    }
};

TEST_F(LinkOpenerTest, LinkArrivesAsOneArgumentThatNoShellHasRead) {
    // The script writes beside itself, since $0 is its own path, and puts the argument count
    // first: "1:" shows that the URL was not split at its spaces.
    installOpener(R"(printf '%s:%s' $# "$1" >"$0.arguments")");
    const std::string url = "https://example.com/?a=$(exit 1); b='c d'";
    EXPECT_EQ(failuresOpening(url), 0);
    EXPECT_EQ(asText(file::read(programs.path() / "xdg-open.arguments")), "1:" + url);
}

TEST_F(LinkOpenerTest, MissingOpenerAndRefusedLinkAreFailures) {
    EXPECT_EQ(failuresOpening("market://details"), 1);
    installOpener("exit 3");
    EXPECT_EQ(failuresOpening("market://details"), 1);
}

} // namespace
} // namespace pm
