#pragma once

#include <memory>

namespace pm {

/// Keeps one handler attached to a signal, and detaches it when it is destroyed or overwritten.
/// Held as a member, it cannot outlive the object that the handler calls; the signal may die first.
class [[nodiscard]] Connection {
public:
    /// A signal's record of one handler.
    class Link {
    public:
        virtual ~Link() = default;
        virtual void detach() = 0;
        [[nodiscard]] virtual bool isAttached() const = 0;
    };

    Connection() = default;
    explicit Connection(std::weak_ptr<Link> link);
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection();

    void disconnect();
    [[nodiscard]] bool isConnected() const;

private:
    std::weak_ptr<Link> _link;
};

} // namespace pm
