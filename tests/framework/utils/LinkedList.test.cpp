/*
 * Runs two nested walks over one list whose nodes carry their own links, while nodes are removed
 * and appended. A walk that loses its current node reports null there, yet still advances to a
 * node appended later.
 */
#include "framework/utils/LinkedList.hpp"

#include <gtest/gtest.h>

#include <array>

namespace pm {
namespace {

struct Node {
    Node* next = nullptr;
    Node* prev = nullptr;
};

TEST(LinkedList, EveryWalkUnderWayFollowsTheChanges) {
    auto [first, second, late] = std::array<Node, 3>{};
    LinkedList<Node> list;
    list.pushBack(first);
    list.pushBack(second);

    LinkedList<Node>::Walk outer(list);
    EXPECT_EQ(outer.advance(), &first);
    {
        LinkedList<Node>::Walk inner(list);
        list.remove(second);
        list.remove(first);
        list.pushBack(late);
        EXPECT_EQ(inner.advance(), &late);
    }
    EXPECT_EQ(outer.current(), nullptr);
    EXPECT_EQ(outer.advance(), &late);
    EXPECT_EQ(outer.advance(), nullptr);
}

} // namespace
} // namespace pm
