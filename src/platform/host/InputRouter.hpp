#pragma once

#include "platform/host/EventSource.hpp"
#include "platform/host/Stage.hpp"

#include <vector>

namespace pm {

/// Makes the stage's pointer, touch and key events of the system's reports.
///
/// Much of the game looks at the input only once a frame, so every press and every release must be there to be seen
/// for one: a report that would undo what this frame has already delivered has to wait for the next.
class InputRouter {
public:
    explicit InputRouter(Stage& stage) : _stage(stage) {}

    void beginFrame();
    [[nodiscard]] bool mustWait(const Report& report) const;

    void deliver(const ContactReport& report);
    void deliver(const KeyReport& report);

    /// Lifts every finger where it is, for when the real release may never be reported.
    void endContacts();

private:
    void press(const ContactReport& report);
    void release(const ContactReport& report);
    void dispatch(const ContactReport& report);
    void dispatchPointer(const ContactReport& report);

    Stage& _stage;
    std::vector<ContactReport> _contacts; ///< Those that are down, as last reported.
    std::optional<std::int64_t> _pointerId;

    // Within this frame.
    std::vector<std::int64_t> _pressed;
    std::vector<std::uint32_t> _pressedKeys;
    bool _wasPointerReleased = false;
};

} // namespace pm
