/*
 * Keeps a list of touching body pairs from step to step and derives events from how it changes.
 * The start of a step marks pairs as apart unless both bodies are immobile, the reports during the
 * step mark them as touching again or add new ones, and the end of the step announces those that
 * are new or still marked as apart. Pairs that merely go on touching cause no event.
 */
#include "platform/physics/chipmunk/ContactTracker.hpp"

#include "platform/physics/chipmunk/NativeBody.hpp"

#include <algorithm>

namespace pm::physics {

namespace {

/// Room for so many is made at the start, so that a step need not allocate.
constexpr std::size_t USUAL_PAIR_COUNT = 16;

// Each contact has a point on either shape, so two contacts give four points and a division by 4.
// There must be at least one contact.
Point meanContactPoint(const cpArbiter* arbiter) {
    const int count = cpArbiterGetCount(arbiter);
    cpVect sum = cpvzero;
    for (int i = 0; i < count; ++i) {
        sum = sum + cpArbiterGetPointA(arbiter, i) + cpArbiterGetPointB(arbiter, i);
    }
    return toPoint(sum) / (2 * count);
}

bool isImmobile(const cpBody* body) {
    const NativeBody& native = NativeBody::of(body);
    return native.owner().type() == BodyType::STATIC || native.isFrozen();
}

} // namespace

// The types may match either way round, whichever body Chipmunk names first.
bool ContactTracker::Listener::selects(const cpBody* a, const cpBody* b) const {
    const Body& one = NativeBody::of(a).owner();
    const Body& other = NativeBody::of(b).owner();
    return (one.hasCallbackType(first) && other.hasCallbackType(second)) ||
           (other.hasCallbackType(first) && one.hasCallbackType(second));
}

ContactEvent ContactTracker::Pair::event() const {
    if (isSensing) {
        return isTouching ? ContactEvent::SENSING_BEGINS : ContactEvent::SENSING_ENDS;
    }
    return isTouching ? ContactEvent::COLLISION_BEGINS : ContactEvent::COLLISION_ENDS;
}

ContactTracker::ContactTracker() {
    _pairs.reserve(USUAL_PAIR_COUNT);
    _reports.reserve(USUAL_PAIR_COUNT);
}

Signal<const Contact&>& ContactTracker::signal(ContactEvent event, CallbackType first, CallbackType second) {
    // The order of the types counts here: asking with the two swapped gives a separate signal,
    // though it selects the same pairs.
    for (Listener& listener : _listeners) {
        if (listener.event == event && listener.first == first && listener.second == second) {
            return listener.signal;
        }
    }
    Listener& listener = _listeners.emplace_back();
    listener.event = event;
    listener.first = first;
    listener.second = second;
    return listener.signal;
}

void ContactTracker::beginStep() {
    for (Pair& pair : _pairs) {
        pair.isNew = false;
        // Chipmunk says nothing of bodies at rest, which go on touching.
        pair.isTouching = isImmobile(pair.a) && isImmobile(pair.b);
    }
}

void ContactTracker::noteSensing(const cpArbiter* arbiter) {
    touch(arbiter, true);
}

void ContactTracker::noteCollision(const cpArbiter* arbiter) {
    Pair* pair = touch(arbiter, false);
    // Two bodies may touch with several shapes, each with its own arbiter. The strongest impulse
    // of the first step is kept: after 3 and 5, a 4 is ignored. Later steps leave it alone, so the
    // event for the end carries the contact of the beginning.
    if (pair && pair->isNew) {
        const double impulse = cpvlength(cpArbiterTotalImpulse(arbiter));
        if (impulse >= pair->contact.impulse) {
            pair->contact = {impulse, meanContactPoint(arbiter)};
        }
    }
}

// The same two bodies can have one pair for sensing and another for colliding. The pointer is good
// only until the next pair is added, which may move the vector's contents.
ContactTracker::Pair* ContactTracker::touch(const cpArbiter* arbiter, bool isSensing) {
    const cpBody* a = arbiter->body_a;
    const cpBody* b = arbiter->body_b;
    for (Pair& pair : _pairs) {
        if (pair.has(a) && pair.has(b) && pair.isSensing == isSensing) {
            pair.isTouching = true;
            return &pair;
        }
    }
    // An unheard pair is not stored and is checked again at its next report, so a listener that
    // comes during the contact sees it begin then.
    if (std::ranges::none_of(_listeners, [&](const Listener& listener) { return listener.selects(a, b); })) {
        return nullptr;
    }
    return &_pairs.emplace_back(Pair{.a = a, .b = b, .isSensing = isSensing});
}

void ContactTracker::endStep() {
    // The events are gathered first, because their handlers may change the pairs and destroy the bodies.
    _reports.clear();
    for (const Pair& pair : _pairs) {
        if (pair.isNew || !pair.isTouching) {
            gatherReports(pair);
        }
    }
    // Pairs that ended go before any handler runs. The reports stay valid, as they hold copies of
    // the contacts and point into the deque, where adding listeners moves nothing.
    std::erase_if(_pairs, [](const Pair& pair) { return !pair.isTouching; });

    // A handler must not step the space, because that would clear this list while it is being
    // read.
    for (const Report& report : _reports) {
        report.listener->signal.dispatch(report.contact);
    }
}

void ContactTracker::gatherReports(const Pair& pair) {
    for (Listener& listener : _listeners) {
        if (listener.event == pair.event() && listener.selects(pair.a, pair.b)) {
            _reports.push_back({&listener, pair.contact});
        }
    }
}

void ContactTracker::forget(const cpBody* body) {
    // The pairs hold plain pointers, which must not outlast the body. If it touches again later,
    // that counts as a new contact.
    std::erase_if(_pairs, [&](const Pair& pair) { return pair.has(body); });
}

} // namespace pm::physics
