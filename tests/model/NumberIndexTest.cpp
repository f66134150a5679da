#include "model/NumberIndex.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using namespace tnw;

namespace {

struct Item {
    int Number;
};

using Index = NumberIndex<Item, &Item::Number>;

// The smallest positive number that no item bears, as a walk over the list finds it.
int WalkedSmallestFree(const DoubleLinkedList<Item>& list) {
    std::set<int> used;
    for (Item* i : list)
        used.insert(i->Number);
    int candidate = 1;
    while (used.count(candidate) && candidate < INT_MAX)
        ++candidate;
    return candidate;
}

TEST(NumberIndexTest, FindsTheFirstItemFromTheHeadAndTheSmallestFreeNumber) {
    Item a{3}, b{1}, c{3}, d{-2};
    DoubleLinkedList<Item> list;
    for (Item* i : {&a, &b, &c, &d})
        list.Add(i);
    Index index;
    EXPECT_EQ(index.Find(list, 3), &c);
    EXPECT_EQ(index.Find(list, 1), &b);
    EXPECT_EQ(index.Find(list, 2), nullptr);
    EXPECT_EQ(index.SmallestFree(list), 2);
    // A change the index was not told of is seen at the next use.
    list.Remove(list.Find(&c));
    EXPECT_EQ(index.Find(list, 3), &a);
    list.Remove(list.Find(&b));
    EXPECT_EQ(index.SmallestFree(list), 1);
}

// Told of each change, the index agrees with a walk of the list at every step, whatever order
// numbers come and go in.
TEST(NumberIndexTest, ToldOfEachChangeItAgreesWithTheList) {
    std::vector<Item> items;
    for (int n : {5, 1, 2, 3, 9, 4, 2, 7, 6, 8, 1, INT_MAX, INT_MAX - 1, 0, -4, INT_MIN})
        items.push_back({n});
    DoubleLinkedList<Item> list;
    Index index;
    EXPECT_EQ(index.SmallestFree(list), 1);
    for (Item& i : items) {
        ASSERT_TRUE(index.Current(list));
        list.Add(&i);
        index.AddedAtHead(list, &i);
        ASSERT_TRUE(index.Current(list));
        ASSERT_EQ(index.SmallestFree(list), WalkedSmallestFree(list)) << i.Number;
        ASSERT_EQ(index.Find(list, i.Number), &i);
    }
    for (std::size_t k : {3u, 0u, 6u, 1u, 10u, 2u, 4u}) {
        Item* i = &items[k];
        const bool current = index.Current(list);
        list.Remove(list.Find(i));
        if (current) index.Removed(list, i);
        ASSERT_EQ(index.SmallestFree(list), WalkedSmallestFree(list)) << i->Number;
        Item* first = nullptr;
        for (Item* j : list)
            if (j->Number == i->Number) {
                first = j;
                break;
            }
        ASSERT_EQ(index.Find(list, i->Number), first) << i->Number;
    }
}

} // namespace
