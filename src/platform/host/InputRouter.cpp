/*
 * Routes contact and key reports to the stage's signals, or to the grab's own while the input is
 * grabbed. Each frame must open with `beginFrame`, and a report should be delivered only once
 * `mustWait` has let it through. `deliver` first offers the report to `divert`; what that leaves
 * updates the lists of contacts and keys and goes out as events. One contact at a time also acts
 * as the pointer, and its pointer event precedes its touch event.
 */
#include "platform/host/InputRouter.hpp"

#include "platform/host/Keys.hpp"
#include "platform/host/System.hpp"

namespace pm {
namespace {

template <typename Value>
bool holds(const std::vector<Value>& values, Value value) {
    return std::ranges::find(values, value) != values.end();
}

} // namespace

void InputRouter::beginFrame() {
    _pressed.clear();
    _pressedKeys.clear();
    _wasPointerReleased = false;
}

bool InputRouter::mustWait(const Report& report) const {
    if (const auto* contact = std::get_if<ContactReport>(&report)) {
        // A release waits when its own press came in this frame. A press or a move waits once the
        // pointer has been released in this frame, so that a new press cannot hide that release.
        return contact->phase == TouchPhase::ENDED ? holds(_pressed, contact->id) : _wasPointerReleased;
    }
    if (const auto* key = std::get_if<KeyReport>(&report)) {
        return !key->isDown && holds(_pressedKeys, key->keyCode);
    }
    // Losing the focus lifts all fingers, so it counts as a release of those pressed in this
    // frame.
    return std::get<Notice>(report) == Notice::FOCUS_LOST && !_pressed.empty();
}

void InputRouter::deliver(const ContactReport& report) {
    if (divert(report)) {
        return;
    }
    const auto contact = std::ranges::find(_contacts, report.id, &ContactReport::id);
    if (contact == _contacts.end()) {
        if (report.phase == TouchPhase::BEGAN) {
            press(report);
        } else if (report.phase == TouchPhase::MOVED && _contacts.empty()) {
            // A contact that never went down moves the pointer only while nothing else is down,
            // and makes no touch event.
            dispatchPointer(report);
        }
    } else if (report.phase == TouchPhase::MOVED) {
        *contact = report;
        dispatch(report);
    } else if (report.phase == TouchPhase::ENDED) {
        _contacts.erase(contact);
        release(report);
    }
}

void InputRouter::deliver(const KeyReport& report) {
    if (divert(report)) {
        return;
    }
    KeyEvent event{{}, report.keyCode};
    // Removed before it is added again, so that a repeating key has one entry and not one for each
    // repeat.
    std::erase(_heldKeys, report.keyCode);
    if (!report.isDown) {
        _stage.keyUp.dispatch(event);
        return;
    }
    _heldKeys.push_back(report.keyCode);
    _pressedKeys.push_back(report.keyCode);
    _stage.keyDown.dispatch(event);
    if (report.keyCode == Keys::ESCAPE && !event.isDefaultPrevented) {
        _stage.setDisplayState(DisplayState::NORMAL);
    }
}

void InputRouter::endContacts() {
    // With this list empty, `divert` lets every `ENDED` report through even during a grab, so each
    // round below takes one contact off and the loop ends. Fingers that only the grab knew are
    // forgotten without a report.
    _grabbedContacts.clear();
    while (!_contacts.empty()) {
        deliver({_contacts.back().id, TouchPhase::ENDED, _contacts.back().position, /*isInterrupted=*/true});
    }
}

bool InputRouter::divert(const ContactReport& report) {
    if (report.phase == TouchPhase::BEGAN && _isGrabbed) {
        _grabbedContacts.push_back(report.id);
    }
    // The list decides here, not the grab alone: a finger noted during a grab stays diverted after
    // the grab is over, until it ends. One from before the grab loses its moves, but its release
    // goes on to the stage.
    if (!holds(_grabbedContacts, report.id)) {
        return _isGrabbed && report.phase == TouchPhase::MOVED;
    }
    if (report.phase == TouchPhase::ENDED) {
        std::erase(_grabbedContacts, report.id);
    }
    grabbedContact.dispatch(report);
    return true;
}

bool InputRouter::divert(const KeyReport& report) {
    if (!report.isDown) {
        return std::erase(_grabbedKeys, report.keyCode) > 0;
    }
    if (holds(_grabbedKeys, report.keyCode)) {
        return true;
    }
    if (!_isGrabbed) {
        return false;
    }
    // A key held since before the grab is only repeating. It is swallowed without being noted, so
    // that its release still reaches the stage.
    if (!holds(_heldKeys, report.keyCode)) {
        _grabbedKeys.push_back(report.keyCode);
        grabbedKeyDown.dispatch(report.keyCode);
    }
    return true;
}

void InputRouter::press(const ContactReport& report) {
    // The first contact down becomes the pointer, and no other takes over while one is still down.
    // If A and then B go down and A lifts, B stays a mere touch, and so does a new C; only a press
    // after all are up is the pointer again.
    if (_contacts.empty()) {
        _pointerId = report.id;
    } else if (System::multitouchMode() == MultitouchMode::NONE) {
        return;
    }
    _contacts.push_back(report);
    _pressed.push_back(report.id);
    dispatch(report);
}

void InputRouter::release(const ContactReport& report) {
    // The pointer's id is cleared after the dispatch, which still needs it to send `pointerUp`.
    dispatch(report);
    if (report.id == _pointerId) {
        _pointerId.reset();
        _wasPointerReleased = true;
    }
}

void InputRouter::dispatch(const ContactReport& report) {
    if (report.id == _pointerId) {
        dispatchPointer(report);
    }
    TouchEvent event{{}, report.id, report.phase, report.position, report.isInterrupted};
    _stage.touch.dispatch(event);
}

void InputRouter::dispatchPointer(const ContactReport& report) {
    // Stored before the event goes out, so that a listener that asks the stage gets the same
    // position as the event's.
    _stage._pointerPosition = report.position;
    PointerEvent event{{}, report.position};
    switch (report.phase) {
    case TouchPhase::BEGAN:
        _stage.pointerDown.dispatch(event);
        break;
    case TouchPhase::MOVED:
        _stage.pointerMove.dispatch(event);
        break;
    case TouchPhase::ENDED:
        _stage.pointerUp.dispatch(event);
        break;
    }
}

} // namespace pm
