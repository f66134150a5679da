/*
 * Checks a doubly linked list of pointers to items it does not own, then a netlist that keeps its
 * wires and components in such lists. The list cases share a fixture and compare lookups by item
 * or position with the raw Head, Tail, Next and Prev links. The netlist cases add what is built on
 * top: objects can be adopted, and wires are found by name in list order, even after a rename or a
 * change made directly on the list.
 */
#include "model/DoubleLinkedList.h"
#include "model/NetList.h"

#include <gtest/gtest.h>

using namespace tnw;

namespace {

struct Item {
    int v;
};

class ListTest : public ::testing::Test {
protected:
    // Declared before the list, so they are destroyed after it and its pointers stay valid
    // throughout. Each test gets a new fixture, hence an empty list.
    Item a{1}, b{2}, c{3}, d{4};
    DoubleLinkedList<Item> list;
};

TEST_F(ListTest, AddPutsNewestAtTheHead) {
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    EXPECT_EQ(list.Get(0), &c);
    EXPECT_EQ(list.Last(), &a);
    EXPECT_EQ(list.Next(&b), &a);
    EXPECT_EQ(list.Next(&a), nullptr);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOf(&a), 2);
    // An absent item gives the count, not -1: three items hold positions 0 to 2, so d yields 3,
    // which Get turns into null.
    EXPECT_EQ(list.IndexOf(&d), 3);
    EXPECT_EQ(list.Get(3), nullptr);
    EXPECT_EQ(list.Get(-1), nullptr);
}

TEST_F(ListTest, AppendPutsItemsAtTheTail) {
    list.Append(&a);
    list.Append(&b);
    EXPECT_EQ(list.Head->Item, &a);
    EXPECT_EQ(list.Tail->Item, &b);
    EXPECT_EQ(list.Head->Prev, nullptr);
    EXPECT_EQ(list.Tail->Next, nullptr);
}

TEST_F(ListTest, RemoveRelinksNeighboursAndEnds) {
    list.Add(&a);
    // Remove takes a node rather than an item, so Find comes first. Taking out the only node has
    // to reset both ends.
    EXPECT_TRUE(list.Remove(list.Find(&a)));
    EXPECT_EQ(list.Head, nullptr);
    EXPECT_EQ(list.Tail, nullptr);
    EXPECT_TRUE(list.IsEmpty());

    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    // The order is c, b, a, so this removes the head and b must lose its Prev link.
    EXPECT_TRUE(list.Remove(list.Find(&c)));
    EXPECT_EQ(list.Head->Item, &b);
    EXPECT_EQ(list.Head->Prev, nullptr);
    list.Add(&c);
    // Adding c again restored c, b, a. Without b, the links between c and a must agree in both
    // directions.
    list.Remove(list.Find(&b)); // a middle node
    EXPECT_EQ(list.Head->Next->Item, &a);
    EXPECT_EQ(list.Tail->Prev->Item, &c);
    list.Remove(list.Find(&a)); // the tail
    EXPECT_EQ(list.Tail->Item, &c);
    EXPECT_EQ(list.Tail->Next, nullptr);
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(ListTest, RemoveOfNullChangesNothing) {
    list.Add(&a);
    EXPECT_FALSE(list.Remove(nullptr));
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(ListTest, SearchesFindTheOccurrenceNearestTheHead) {
    list.Add(&a);
    list.Add(&b);
    list.Add(&a);
    EXPECT_EQ(list.Find(&a), list.Head);
    EXPECT_EQ(list.IndexOf(&a), 0);
    // With a, b, a in the list, Next starts from the first a and gives b; starting from the last
    // one would give null.
    EXPECT_EQ(list.Next(&a), &b);
}

// Find answers from its index once it has been used; every later change must keep it true.
TEST_F(ListTest, FindStaysTrueThroughChangesAfterItsFirstUse) {
    list.Add(&a);
    list.Add(&b);
    list.Add(&a);
    // This first Find brings the index into use, so the steps below test its upkeep rather than a
    // first search.
    ASSERT_EQ(list.Find(&a), list.Head);
    // a, b, a becomes b, a: the index has to move on to the remaining node instead of forgetting
    // the item.
    list.Remove(list.Head); // the first of two nodes holding a
    EXPECT_EQ(list.Find(&a), list.Tail);
    // Now b, a, a: the nearest a is the one before the tail, so Append must not replace an entry
    // that already exists.
    list.Append(&a); // a later node does not come first
    EXPECT_EQ(list.Find(&a), list.Tail->Prev);
    list.Remove(list.Find(&a));
    EXPECT_EQ(list.Find(&a), list.Tail);
    list.Remove(list.Find(&a));
    EXPECT_EQ(list.Find(&a), nullptr);
    list.Append(&c);
    EXPECT_EQ(list.Find(&c), list.Tail);
    // b is still listed here, so an index that survived Clear would answer with a node that is no
    // longer in the list.
    list.Clear();
    EXPECT_EQ(list.Find(&b), nullptr);
    list.Add(&b);
    EXPECT_EQ(list.Find(&b), list.Head);
}

TEST_F(ListTest, EveryChangeGivesAVersionNoListHadBefore) {
    DoubleLinkedList<Item> other;
    const auto first = list.Version();
    // Both lists are empty, yet their versions differ: equal contents do not mean equal versions.
    EXPECT_NE(first, other.Version());
    list.Add(&a);
    EXPECT_NE(list.Version(), first);
    const auto added = list.Version();
    list.Clear();
    EXPECT_NE(list.Version(), added);
    // The list is empty again as at the start, but returning to an earlier state does not bring
    // back its version.
    EXPECT_NE(list.Version(), first);
}

TEST_F(ListTest, ClearLeavesItemsAlone) {
    list.Add(&a);
    list.Add(&b);
    EXPECT_TRUE(list.Clear());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(a.v, 1);
    EXPECT_EQ(list.Last(), nullptr);
}

TEST_F(ListTest, RangeForWalksFromTheHead) {
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    std::vector<int> seen;
    for (Item* i : list)
        seen.push_back(i->v);
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1}));
}

TEST(NetListTest, StartsEmptyWithFlagsClear) {
    NetList n;
    EXPECT_TRUE(n.Wires.IsEmpty());
    EXPECT_TRUE(n.Components.IsEmpty());
    // A single check covers the three flags, as any one of them being set makes the expression
    // true.
    EXPECT_FALSE(n.HasInputs || n.HasSources || n.HasFeedback);
    EXPECT_EQ(n.GetParent(), nullptr);
    EXPECT_EQ(n.GetElementInput(), nullptr);
    EXPECT_EQ(n.GetElementOutput(), nullptr);
}

TEST(NetListTest, RemovingUnlistedItemsStillSucceeds) {
    NetList n;
    Wire w(1, 1, true, true, false);
    Component c;
    // True does not mean that the wire was found: nothing has been added yet.
    EXPECT_TRUE(n.RemoveWire(&w));
    EXPECT_TRUE(n.RemoveComponent(&c));
    n.AddWire(&w);
    n.AddComponent(&c);
    EXPECT_TRUE(n.RemoveWire(&w));
    EXPECT_TRUE(n.RemoveComponent(&c));
    EXPECT_TRUE(n.Wires.IsEmpty());
    EXPECT_TRUE(n.Components.IsEmpty());
}

TEST(NetListTest, SettersReturnTheStoredValue) {
    NetList n;
    EXPECT_TRUE(n.SetHasFeedback(true));
    EXPECT_TRUE(n.GetHasFeedback());
    // The false returned here is the value just stored, not a sign of failure.
    EXPECT_FALSE(n.SetHasSources(false));
    NetList parent;
    n.SetParent(&parent);
    EXPECT_EQ(n.GetParent(), &parent);
}

// Adopted objects outlive their removal from the lists: whatever still points at them stays
// valid as long as the netlist lives.
TEST(NetListTest, AdoptedObjectsLiveUntilTheNetListGoes) {
    auto n = std::make_shared<NetList>();
    Wire* w = n->AdoptWire(std::make_unique<Wire>(2, 2, true, true, false));
    Component* c = n->AdoptComponent(std::make_unique<Component>());
    n->RemoveWire(w);
    n->RemoveComponent(c);
    EXPECT_TRUE(n->Wires.IsEmpty());
    w->SetName("still here");
    c->InstanceName = "X9";
    EXPECT_EQ(w->GetName(), "still here");
}

TEST(NetListTest, FindWireSeesRenamesAndRemovals) {
    NetList n;
    Wire* old = n.AdoptWire(std::make_unique<Wire>(1, 1, true, true, false));
    old->SetName("A");
    Wire* newer = n.AdoptWire(std::make_unique<Wire>(1, 1, true, true, false));
    newer->SetName("A");
    // The list order is newer, old, so the two searches meet the shared name from opposite ends.
    EXPECT_EQ(n.FindWire("A"), newer); // first in list order: the newest
    EXPECT_EQ(n.FindLastWire("A"), old);
    // The rename goes through the wire, not the netlist, so an answer remembered for "A" must not
    // outlive it.
    newer->SetName("B");
    EXPECT_EQ(n.FindWire("A"), old);
    EXPECT_EQ(n.FindWire("B"), newer);
    n.RemoveWire(old);
    EXPECT_EQ(n.FindWire("A"), nullptr);
    // Bypasses AddWire, so name lookup cannot depend on changes passing through the netlist's own
    // methods. The wire is still valid because it was adopted.
    n.Wires.Add(old); // through the list itself
    EXPECT_EQ(n.FindWire("A"), old);
}

} // namespace
