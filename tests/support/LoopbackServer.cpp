/*
 * Plays the server's side of an HTTP exchange over a plain blocking socket, one step per call. The
 * constructor only binds, so that the URL is known early; `listen`, `receive` and `answer` then
 * follow in that order. Connections stay open until the destructor closes them.
 */
#include "support/LoopbackServer.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace pm::test {
namespace {

// Turns the negative result of a failed socket call into an exception that carries `errno`, a
// timeout included.
template <typename Result>
Result checked(Result result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), "The loopback server failed");
    }
    return result;
}

void readMore(int client, std::string& text) {
    std::array<char, 1024> buffer{};
    const auto count = checked(recv(client, buffer.data(), buffer.size(), 0));
    if (count == 0) {
        throw std::runtime_error("The client hung up in the middle of its request");
    }
    text.append(buffer.data(), static_cast<std::size_t>(count));
}

} // namespace

LoopbackServer::LoopbackServer() : _socket(checked(socket(AF_INET, SOCK_STREAM, 0))) {
    // Keeps a client that heeds proxy variables from sending its request to a proxy instead.
    setenv("no_proxy", "127.0.0.1", /*replace=*/1);
    const timeval patience{.tv_sec = 30, .tv_usec = 0};
    // Bounds the wait in `accept` too, so a client that never comes cannot hang the test.
    checked(setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience));

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    checked(bind(_socket, reinterpret_cast<sockaddr*>(&address), size));
    // The port was bound as 0, which lets the system pick a free one; this reads back which.
    checked(getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size));
    _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
}

LoopbackServer::~LoopbackServer() {
    for (const int client : _clients) {
        close(client);
    }
    close(_socket);
}

void LoopbackServer::listen() const {
    checked(::listen(_socket, SOMAXCONN));
}

std::string LoopbackServer::receive() {
    constexpr std::string_view END_OF_HEAD = "\r\n\r\n";
    constexpr std::string_view LENGTH = "Content-Length: ";
    // Stored before anything is read, so the connection is closed later even if reading throws.
    const int client = _clients.emplace_back(checked(accept(_socket, nullptr, nullptr)));
    std::string request;
    while (request.find(END_OF_HEAD) == std::string::npos) {
        readMore(client, request);
    }
    if (!request.starts_with("POST / ")) {
        throw std::runtime_error("Not a post: " + request);
    }
    const std::size_t length = std::stoul(request.substr(request.find(LENGTH) + LENGTH.size()));
    // The reads that completed the head may have brought some of the body along. With a length of
    // 5 and "ab" after the blank line, 3 bytes are still to come.
    std::string body = request.substr(request.find(END_OF_HEAD) + END_OF_HEAD.size());
    while (body.size() < length) {
        readMore(client, body);
    }
    return body;
}

void LoopbackServer::answer() const {
    constexpr std::string_view ANSWER = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    // Goes to the newest connection, so `receive` must have run. `MSG_NOSIGNAL` makes a client
    // that has gone an error here rather than a SIGPIPE that ends the process.
    checked(send(_clients.back(), ANSWER.data(), ANSWER.size(), MSG_NOSIGNAL));
}

} // namespace pm::test
