/*
 * Keeps a queue of requested views and shows the card of the first. Every change goes through
 * refresh, which throws the current screen away and builds it again from the queue, also when the
 * stage is resized or deactivated. Contacts and keys lead to close, which drops the first request,
 * refreshes, and only then tells the caller which button was chosen.
 */
#include "platform/extensions/views/Overlay.hpp"

#include "platform/extensions/views/Palette.hpp"
#include "platform/host/Keys.hpp"

namespace pm::extensions {
namespace {

/// Kept free around a card, in its own units.
constexpr double MARGIN = 30;

/// A card's unit is at most this share of the window's shorter side, so that a small card stays small.
constexpr double LARGEST_UNIT = 1.0 / 640;

} // namespace

Overlay::Overlay(Host& host)
    : _host(host),
      _stage(host.stage()),
      _input(host.input()),
      _connections{_stage.resized.add([this] { refresh(); }), _stage.deactivated.add([this] { refresh(); }),
                   _input.grabbedContact.add([this](const ContactReport& contact) { onContact(contact); }),
                   _input.grabbedKeyDown.add([this](std::uint32_t keyCode) { onKeyDown(keyCode); })} {}

// Undoes what refresh set up. Requests still in the queue are dropped without an answer.
Overlay::~Overlay() {
    _stage.overlay().removeChild(*_screen.picture());
    _input.setGrabbed(false);
    _host.setGameCovered(false);
}

Connection Overlay::show(View view, std::function<void(Choice)> onClosed) {
    Request& request = *_requests.emplace_back(std::make_unique<Request>());
    request.view = std::move(view);
    if (!_card) {
        refresh();
    }
    return request.closed.addOnce(std::move(onClosed));
}

void Overlay::refresh() {
    _stage.overlay().removeChild(*_screen.picture());
    _screen = {};
    _card.reset();
    // A finger that is still down belongs to the old card: without its press, lifting it cannot
    // choose anything on the new one.
    _press.reset();
    _input.setGrabbed(!_requests.empty());
    _host.setGameCovered(!_requests.empty());
    if (_requests.empty()) {
        return;
    }
    const bool isTall = _stage.stageHeight() > _stage.stageWidth();
    _card = _requests.front()->view(isTall ? Orientation::PORTRAIT : Orientation::LANDSCAPE);
    fitToStage(*_card);
    _screen.box(_stage.area(), 0, palette::DUSK);
    _screen.picture()->addChild(_card->picture());
    _stage.overlay().addChild(_screen.picture());
}

void Overlay::fitToStage(const Card& card) const {
    const Rectangle window = _stage.area();
    const Rectangle needed = card.area().inflated(MARGIN, MARGIN);
    // In a window of 1280 x 720, a card of 676 x 546 needs 736 x 606 with its margin. It could
    // grow by 1.188, but the last limit, 720 / 640, holds it at 1.125.
    const double scale = std::min({window.width / needed.width, window.height / needed.height,
                                   std::min(window.width, window.height) * LARGEST_UNIT});
    card.picture()->setScale(scale, scale);
    card.picture()->setPosition(window.centre() - needed.centre() * scale);
}

void Overlay::onContact(const ContactReport& contact) {
    if (!_card) {
        return;
    }
    const Choice button = _card->buttonAt(contact.position);
    if (contact.phase == TouchPhase::BEGAN) {
        // A later finger takes over, and the earlier one is ignored from then on.
        _press = {contact.id, button};
    }
    if (!_press || _press->finger != contact.id) {
        return;
    }
    // Also true when the press began outside every button and is still outside, which is how a tap
    // closes a card without buttons.
    const bool isWhereItBegan = button == _press->button;
    const bool hasEnded = contact.phase == TouchPhase::ENDED;
    _card->showPressed(isWhereItBegan && !hasEnded ? button : std::nullopt);
    if (hasEnded && isWhereItBegan && (button || !_card->hasButtons())) {
        close(button);
    }
}

void Overlay::onKeyDown(std::uint32_t keyCode) {
    if (keyCode == Keys::ESCAPE || keyCode == Keys::BACK) {
        close(std::nullopt);
    }
}

// Needs a request in the queue. The request is moved out first so that its signal outlives the
// pop, and the answer goes last so that a handler that calls show finds the queue up to date.
void Overlay::close(Choice choice) {
    const std::unique_ptr<Request> request = std::move(_requests.front());
    _requests.pop_front();
    refresh();
    request->closed.dispatch(choice);
}

} // namespace pm::extensions
