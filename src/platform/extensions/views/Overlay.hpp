#pragma once

#include "platform/extensions/views/Card.hpp"
#include "platform/host/Host.hpp"

#include <array>
#include <deque>

namespace pm::extensions {

/// Shows views over the dimmed game, one at a time and in the order they were asked for, and meanwhile keeps the input
/// from the game, and its picture as it was: what moves beneath a view is not drawn anew while the view stays as it is.
/// Escape and Back close any view; a tap closes one that has no buttons, and a button the others.
class Overlay {
public:
    /// Draws a view. It is called again whenever the window's size changes.
    using View = std::function<Card(Orientation)>;

    /// The button that closed a view, if one did.
    using Choice = std::optional<std::size_t>;

    /// The host must outlive the overlay.
    explicit Overlay(Host& host);
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    ~Overlay();

    Connection show(View view, std::function<void(Choice)> onClosed);

private:
    struct Request {
        View view;
        Signal<Choice> closed;
    };

    struct Press {
        std::int64_t finger = 0;
        Choice button;
    };

    /// Shows the first request or, when there is none, gives the window back to the game.
    void refresh();
    void fitToStage(const Card& card) const;
    void onContact(const ContactReport& contact);
    void onKeyDown(std::uint32_t keyCode);
    void close(Choice choice);

    Host& _host;
    Stage& _stage;
    InputRouter& _input;
    std::deque<std::unique_ptr<Request>> _requests;
    Sketch _screen;
    std::optional<Card> _card;
    std::optional<Press> _press;
    std::array<Connection, 4> _connections;
};

} // namespace pm::extensions
