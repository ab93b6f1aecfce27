#pragma once

#include <utility>

namespace pm {

/// A doubly linked list threaded through its nodes, which it does not own. Nothing in it allocates.
template <typename Node, auto NEXT = &Node::next, auto PREV = &Node::prev>
class LinkedList {
public:
    /// One pass from head to tail, during which any node may be removed and the list itself destroyed.
    /// Nodes added at the tail are visited by the pass; those added at the head are not.
    class Walk {
    public:
        // Inlined, it makes GCC 12 warn of a dangling pointer: it does not see the destructor take it back.
        [[gnu::noinline]] explicit Walk(LinkedList& list)
            : _list(&list), _outer(std::exchange(list._walks, this)), _next(list._head) {}
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        ~Walk() {
            if (_list) {
                _list->_walks = _outer;
            }
        }

        /// Moves on to the next node; null at the end.
        Node* advance() {
            _current = _next;
            _next = _current ? _current->*NEXT : nullptr;
            return _current;
        }

        /// What `advance()` last gave; null once that has left the list.
        [[nodiscard]] Node* current() const { return _current; }

    private:
        friend LinkedList;

        LinkedList* _list;
        Walk* _outer;
        Node* _current = nullptr;
        Node* _next;
    };

    LinkedList() = default;
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;

    ~LinkedList() {
        release();
        for (Walk* walk = _walks; walk; walk = walk->_outer) {
            walk->_list = nullptr;
        }
    }

    [[nodiscard]] Node* head() const { return _head; }

    /// Only for nodes that are in this list or in none.
    [[nodiscard]] bool contains(const Node& node) const { return node.*PREV || &node == _head; }

    void pushFront(Node& node) { link(nullptr, node, _head); }

    void pushBack(Node& node) {
        link(_tail, node, nullptr);
        for (Walk* walk = _walks; walk; walk = walk->_outer) {
            if (!walk->_next) {
                walk->_next = &node;
            }
        }
    }

    void remove(Node& node) {
        Node* const before = std::exchange(node.*PREV, nullptr);
        Node* const after = std::exchange(node.*NEXT, nullptr);
        (before ? before->*NEXT : _head) = after;
        (after ? after->*PREV : _tail) = before;
        for (Walk* walk = _walks; walk; walk = walk->_outer) {
            if (walk->_current == &node) {
                walk->_current = nullptr;
            }
            if (walk->_next == &node) {
                walk->_next = after;
            }
        }
    }

    /// Empties the list without touching its nodes, and gives the first of their chain.
    Node* release() {
        for (Walk* walk = _walks; walk; walk = walk->_outer) {
            walk->_current = walk->_next = nullptr;
        }
        _tail = nullptr;
        return std::exchange(_head, nullptr);
    }

private:
    void link(Node* before, Node& node, Node* after) {
        node.*PREV = before;
        node.*NEXT = after;
        (before ? before->*NEXT : _head) = &node;
        (after ? after->*PREV : _tail) = &node;
    }

    Node* _head = nullptr;
    Node* _tail = nullptr;
    Walk* _walks = nullptr; ///< The passes under way, innermost first.
};

} // namespace pm
