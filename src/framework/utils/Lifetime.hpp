#pragma once

#include <memory>

namespace pm {

/// Held as a member, it lets others find out that its owner has gone, such as after a callback that may destroy it.
class Lifetime {
public:
    /// Can be kept for any time. Taking one allocates nothing.
    class Watch {
    public:
        /// A watch on nothing, which has ended.
        Watch() = default;

        explicit Watch(const Lifetime& lifetime) : _token(lifetime._token) {}

        [[nodiscard]] bool hasEnded() const { return _token.expired(); }

    private:
        std::weak_ptr<const void> _token;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Ends it ahead of its destruction.
    void end() { _token.reset(); }
    [[nodiscard]] bool hasEnded() const { return !_token; }

private:
    std::shared_ptr<const void> _token = std::make_shared<char>();
};

} // namespace pm
