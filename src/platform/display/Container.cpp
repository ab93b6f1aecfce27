#include "platform/display/Container.hpp"

#include "platform/display/cairo/Canvas.hpp"

#include <algorithm>
#include <stdexcept>

namespace pm::display {
namespace {

/// An empty rectangle stays empty, though turning it could give its surroundings an area.
Rectangle inParent(const DisplayObject& child, const Rectangle& bounds) {
    return bounds.isEmpty() ? Rectangle{} : child.matrix().boundsOf(bounds);
}

} // namespace

Container::~Container() {
    for (const auto& child : _children) {
        child->_parent = nullptr;
    }
}

void Container::addChild(DisplayObjectPtr child) {
    addChildAt(std::move(child), _children.size());
}

void Container::addChildAt(DisplayObjectPtr child, std::size_t index) {
    for (const Container* holder = this; holder; holder = holder->parent()) {
        if (holder == child.get()) {
            throw std::invalid_argument("The display object " + child->name() + " cannot be put inside itself");
        }
    }
    if (child->_parent) {
        child->_parent->removeChild(*child);
    }
    child->_parent = this;
    const auto place = _children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size()));
    _children.insert(place, std::move(child));
    invalidate();
}

void Container::removeChild(const DisplayObject& child) {
    const auto place = std::ranges::find(_children, &child, &DisplayObjectPtr::get);
    if (place == _children.end()) {
        return;
    }
    // Held until the list is whole again, in case the child's destructor reaches back into it.
    const DisplayObjectPtr removed = std::move(*place);
    _children.erase(place);
    removed->_parent = nullptr;
    invalidate();
}

std::span<const DisplayObjectPtr> Container::children() const {
    return _children;
}

Rectangle Container::bounds() const {
    Rectangle all;
    for (const auto& child : _children) {
        all = all.united(inParent(*child, child->bounds()));
    }
    return all;
}

void Container::paint(Canvas& canvas) const {
    for (const auto& child : _children) {
        canvas.draw(*child);
    }
}

void Container::advanceFrame() {
    // By index, because a child's next frame may place one of its siblings, which takes that out of this list.
    for (std::size_t index = 0; index < _children.size(); ++index) {
        const DisplayObjectPtr child = _children[index];
        child->advanceFrame();
        if (index >= _children.size() || _children[index] != child) {
            index = static_cast<std::size_t>(std::ranges::find(_children, child) - _children.begin());
        }
    }
}

Rectangle Container::paintedContentBounds() const {
    Rectangle all;
    for (const auto& child : _children) {
        if (child->visible()) {
            all = all.united(inParent(*child, child->paintedBounds()));
        }
    }
    return all;
}

} // namespace pm::display
