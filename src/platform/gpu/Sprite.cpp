/*
 * Keeps a list of shared children in drawing order, along with each child's pointer back to its
 * parent, and changes both in step. Drawing walks the list forwards and hit testing walks it
 * backwards, so the child drawn last is the first to be hit.
 */
#include "platform/gpu/Sprite.hpp"

#include <stdexcept>

namespace pm::gpu {

Sprite::~Sprite() {
    // Children are shared and may outlive the sprite, so their parent pointers must be cleared
    // here.
    removeChildren();
}

void Sprite::addChild(DisplayObjectPtr child) {
    addChildAt(std::move(child), _children.size());
}

void Sprite::addChildAt(DisplayObjectPtr child, std::size_t index) {
    for (const Sprite* outer = this; outer; outer = outer->parent()) {
        if (outer == child.get()) {
            throw std::invalid_argument("A sprite cannot hold itself");
        }
    }
    // This may shorten the very list that is added to, so the index is limited only afterwards:
    // moving the first of three children to index 3 puts it at 2.
    child->removeFromParent();
    child->_parent = this;
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())),
                     std::move(child));
}

void Sprite::removeChild(const DisplayObject& child) {
    const auto place = std::ranges::find(_children, &child, &DisplayObjectPtr::get);
    if (place != _children.end()) {
        // Keeps the child alive until its parent is cleared, as the list may have held the last
        // reference.
        const DisplayObjectPtr removed = std::move(*place);
        _children.erase(place);
        removed->_parent = nullptr;
    }
}

void Sprite::removeChildren() {
    for (const DisplayObjectPtr& child : _children) {
        child->_parent = nullptr;
    }
    _children.clear();
}

Rectangle Sprite::bounds() const {
    Rectangle extent;
    for (const DisplayObjectPtr& child : _children) {
        extent = extent.united(child->matrix().boundsOf(child->bounds()));
    }
    return extent;
}

void Sprite::dispose() {
    for (const DisplayObjectPtr& child : _children) {
        child->dispose();
    }
}

void Sprite::renderContent(Renderer& renderer, const Matrix& toWindow, double opacity) const {
    for (const DisplayObjectPtr& child : _children) {
        child->render(renderer, toWindow, opacity);
    }
}

DisplayObject* Sprite::hitTestContent(Point local) {
    for (std::size_t index = _children.size(); index-- > 0;) {
        if (DisplayObject* target = _children[index]->hitTest(local)) {
            return target;
        }
    }
    return nullptr;
}

} // namespace pm::gpu
