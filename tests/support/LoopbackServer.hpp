#pragma once

#include <string>
#include <vector>

namespace pm::test {

/// A web server on a port of its own, which does only what the test tells it. Until it listens it refuses connections.
/// What does not arrive within half a minute throws.
class LoopbackServer {
public:
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    [[nodiscard]] const std::string& url() const { return _url; }

    void listen() const;

    /// Waits for the next connection and gives the body that it posts, without answering.
    std::string receive();

    /// Answers the request that was received last, and has the client hang up.
    void answer() const;

private:
    int _socket;
    std::vector<int> _clients;
    std::string _url;
};

} // namespace pm::test
