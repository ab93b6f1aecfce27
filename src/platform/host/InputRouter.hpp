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

    /// While the input is grabbed, the stage hears only the release of the fingers and keys that it saw go down.
    /// One that goes down during a grab is reported below instead, and never reaches the stage, however long it is
    /// held.
    void setGrabbed(bool isGrabbed) { _isGrabbed = isGrabbed; }
    Signal<const ContactReport&> grabbedContact;
    Signal<std::uint32_t /*keyCode*/> grabbedKeyDown; ///< Without repeats.

private:
    /// Each answers whether the report is to be kept from the stage.
    bool divert(const ContactReport& report);
    bool divert(const KeyReport& report);

    void press(const ContactReport& report);
    void release(const ContactReport& report);
    void dispatch(const ContactReport& report);
    void dispatchPointer(const ContactReport& report);

    Stage& _stage;
    std::vector<ContactReport> _contacts; ///< Those that are down, as last reported.
    std::optional<std::int64_t> _pointerId;
    std::vector<std::uint32_t> _heldKeys;

    bool _isGrabbed = false;
    std::vector<std::int64_t> _grabbedContacts;
    std::vector<std::uint32_t> _grabbedKeys;

    // Within this frame.
    std::vector<std::int64_t> _pressed;
    std::vector<std::uint32_t> _pressedKeys;
    bool _wasPointerReleased = false;
};

} // namespace pm
