#pragma once

#include "platform/core/Signal.hpp"
#include "platform/physics/Contact.hpp"
#include "platform/physics/chipmunk/Chipmunk.hpp"

#include <deque>
#include <vector>

namespace pm::physics {

/// Turns what Chipmunk reports of pairs of shapes during a step into events of pairs of bodies after it.
class ContactTracker {
public:
    ContactTracker();

    [[nodiscard]] Signal<const Contact&>& signal(ContactEvent event, CallbackType first, CallbackType second);

    void beginStep();
    void noteSensing(const cpArbiter* arbiter);

    /// For an arbiter that has been solved.
    void noteCollision(const cpArbiter* arbiter);

    /// Dispatches the step's events.
    void endStep();

    /// Drops a body's contacts without an event.
    void forget(const cpBody* body);

private:
    struct Listener {
        ContactEvent event{};
        CallbackType first{};
        CallbackType second{};
        Signal<const Contact&> signal;

        [[nodiscard]] bool selects(const cpBody* a, const cpBody* b) const;
    };

    /// Two bodies that touch, and that somebody listens to.
    struct Pair {
        const cpBody* a = nullptr;
        const cpBody* b = nullptr;
        bool isSensing = false;
        bool isNew = true;
        bool isTouching = true;
        Contact contact{};

        [[nodiscard]] bool has(const cpBody* body) const { return a == body || b == body; }
        [[nodiscard]] ContactEvent event() const;
    };

    struct Report {
        Listener* listener = nullptr;
        Contact contact;
    };

    /// Null when nobody listens.
    Pair* touch(const cpArbiter* arbiter, bool isSensing);
    void gatherReports(const Pair& pair);

    /// A deque, because the signals are handed out and must stay where they are.
    std::deque<Listener> _listeners;
    std::vector<Pair> _pairs;
    std::vector<Report> _reports;
};

} // namespace pm::physics
