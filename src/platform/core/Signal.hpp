#pragma once

#include "platform/core/Connection.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pm {

/// Calls its handlers synchronously: higher priorities first, otherwise in the order they were added.
///
/// A handler may add and remove handlers, dispatch again or destroy the signal. One that is added during a
/// dispatch is first called by the next; one that is removed is not called any more. Only adding and removing allocate.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    ~Signal() {
        if (_slots) {
            for (const auto& slot : *_slots) {
                slot->signal = nullptr;
            }
        }
    }

    Connection add(Handler handler, int priority = 0) { return attach(std::move(handler), priority, false); }

    /// Adds a handler for the next dispatch only.
    Connection addOnce(Handler handler) { return attach(std::move(handler), 0, true); }

    void dispatch(Args... args) {
        dispatchUntil([] { return false; }, args...);
    }

    /// Dispatches, but leaves out the remaining handlers as soon as `isStopped()` holds.
    template <typename Predicate>
    void dispatchUntil(Predicate isStopped, Args... args) {
        const auto slots = _slots;
        if (!slots) {
            return;
        }
        for (const auto& slot : *slots) {
            if (isStopped()) {
                return;
            }
            if (slot->isAttached()) {
                if (slot->isOnce) {
                    slot->detach();
                }
                slot->handler(args...);
            }
        }
    }

    [[nodiscard]] std::size_t handlerCount() const { return _slots ? _slots->size() : 0; }

private:
    struct Slot final : Connection::Link {
        Signal* signal = nullptr;
        Handler handler;
        int priority = 0;
        bool isOnce = false;

        void detach() override {
            if (signal) {
                std::exchange(signal, nullptr)->dropDetached();
            }
        }

        [[nodiscard]] bool isAttached() const override { return signal != nullptr; }
    };

    using Slots = std::vector<std::shared_ptr<Slot>>;

    Connection attach(Handler handler, int priority, bool isOnce) {
        auto slot = std::make_shared<Slot>();
        slot->signal = this;
        slot->handler = std::move(handler);
        slot->priority = priority;
        slot->isOnce = isOnce;

        auto slots = _slots ? std::make_shared<Slots>(*_slots) : std::make_shared<Slots>();
        const auto place = std::ranges::find_if(*slots, [&](const auto& other) { return other->priority < priority; });
        slots->insert(place, slot);
        _slots = std::move(slots);
        return Connection(slot);
    }

    void dropDetached() {
        auto slots = std::make_shared<Slots>(*_slots);
        std::erase_if(*slots, [](const auto& slot) { return !slot->isAttached(); });
        _slots = std::move(slots);
    }

    /// Replaced, never changed, so that a dispatch under way keeps walking the list it began with.
    std::shared_ptr<const Slots> _slots;
};

} // namespace pm
