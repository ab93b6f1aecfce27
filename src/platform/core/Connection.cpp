/*
 * Reaches the signal's record through a weak pointer, so a connection never keeps a handler's
 * record alive.
 */
#include "platform/core/Connection.hpp"

#include <utility>

namespace pm {

Connection::Connection(std::weak_ptr<Link> link) : _link(std::move(link)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        disconnect();
        _link = std::move(other._link);
    }
    return *this;
}

Connection::~Connection() {
    disconnect();
}

void Connection::disconnect() {
    // The member is emptied before `detach` runs, so a repeated call finds nothing left to do.
    if (const auto link = std::exchange(_link, {}).lock()) {
        link->detach();
    }
}

bool Connection::isConnected() const {
    const auto link = _link.lock();
    return link && link->isAttached();
}

} // namespace pm
