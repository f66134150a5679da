/*
 * Checks the table of control component types, whose rows pair a type name with a function that
 * makes an instance and with traits telling what the type does with a body. Each test fetches the
 * table, looks up rows by name and inspects either the traits or a freshly made component. Some
 * types yield a plain Component and others a class of their own, and the tests tell these apart by
 * the run-time type.
 */
#include "components/control/ControlKinds.h"
#include "components/control/ConnectTo.h"
#include "components/control/Feedback.h"
#include "components/control/LastValue.h"
#include "components/control/LoopVar.h"
#include "support/KindTestSupport.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace tnw::test {
namespace {

// Returns a pointer into the caller's table, or null for an unknown type. The table must therefore
// outlive the row, which is why the tests keep it in a local variable rather than pass the result
// of ControlKinds() straight in.
const FactoryRow* FindRow(const std::vector<FactoryRow>& table, const std::string& type) {
    for (const FactoryRow& row : table)
        if (type == row.TypeName) return &row;
    return nullptr;
}

TEST(ControlKinds, SubDesignTypesAndConnectArePlainComponents) {
    const std::vector<FactoryRow> table = ControlKinds();
    const char* const types[] = {"User", "New", "Connect", "ForLoop", "ForEach", "WhileLoop"};
    for (std::size_t i = 0; i < std::size(types); ++i) {
        const FactoryRow* row = FindRow(table, types[i]);
        ASSERT_NE(row, nullptr) << types[i];
        std::unique_ptr<Component> c = row->Make("X");
        ASSERT_NE(c, nullptr);
        // Comparing typeid demands exactly Component. A dynamic_cast would not do, since it also
        // succeeds for a derived class.
        EXPECT_EQ(typeid(*c), typeid(Component)) << types[i];
        // The plain types are given the name "X" and bear "X?", whereas Feedback and ConnectTo
        // keep "X" unchanged.
        EXPECT_EQ(c->InstanceName, "X?") << types[i];
        EXPECT_EQ(c->GetNumInputs(), 5);
        EXPECT_EQ(c->GetNumOutputs(), 10);
        EXPECT_EQ(c->GetOutPinRows(0), 2);
        EXPECT_EQ(c->GetOutPinCols(0), 2);
    }
}

// What each type does with a body, side by side: "New" loads a blank one, stores no file and
// hands nothing to it; a named connection has none.
TEST(ControlKinds, BodyTraitsOfTheContainerTypes) {
    const std::vector<FactoryRow> table = ControlKinds();
    struct Case {
        const char* type;
        bool loads, stores, hands;
    };
    // User and the three loop types have all three traits. New shows that loading a body does not
    // imply storing a file for it or handing inputs to it, so the traits are checked one by one.
    for (const Case& c : {Case{"User", true, true, true}, Case{"ForLoop", true, true, true},
                          Case{"ForEach", true, true, true}, Case{"WhileLoop", true, true, true},
                          Case{"New", true, false, false}, Case{"Connect", false, false, false},
                          Case{"ConnectTo", false, false, false}}) {
        const FactoryRow* row = FindRow(table, c.type);
        ASSERT_NE(row, nullptr) << c.type;
        EXPECT_EQ(row->Body.LoadsAsSubDesign, c.loads) << c.type;
        EXPECT_EQ(row->Body.StoresBodyFile, c.stores) << c.type;
        EXPECT_EQ(row->Body.HandsInputToBody, c.hands) << c.type;
    }
}

TEST(ControlKinds, LoopVarAndLastValueAreTheirKinds) {
    const std::vector<FactoryRow> table = ControlKinds();
    const FactoryRow* loopVar = FindRow(table, "LoopVar");
    const FactoryRow* lastValue = FindRow(table, "LastValue");
    // Both rows are needed below, and a null one would be dereferenced by the Make calls.
    ASSERT_TRUE(loopVar && lastValue);
    std::unique_ptr<Component> var = loopVar->Make("X1");
    std::unique_ptr<Component> last = lastValue->Make("X2");
    // The casts have to succeed before anything else is worth checking: a plain Component would
    // mean that the row makes the wrong class.
    ASSERT_NE(dynamic_cast<LoopVarComp*>(var.get()), nullptr);
    ASSERT_NE(dynamic_cast<LastValueComp*>(last.get()), nullptr);
    EXPECT_EQ(var->GetNumInputs(), 0);
    EXPECT_EQ(var->OutPins[0].Name, "Loop variable");
    EXPECT_EQ(last->InPins[0].Name, "In1");
    EXPECT_EQ(last->LibraryName, "Math");
}

TEST(ControlKinds, FeedbackAndConnectToAreTheirKinds) {
    const std::vector<FactoryRow> table = ControlKinds();
    const FactoryRow* feedback = FindRow(table, "Feedback");
    const FactoryRow* connectTo = FindRow(table, "ConnectTo");
    ASSERT_TRUE(feedback && connectTo);
    std::unique_ptr<Component> f = feedback->Make("X");
    std::unique_ptr<Component> c = connectTo->Make("X");
    ASSERT_NE(dynamic_cast<FeedbackComp*>(f.get()), nullptr);
    ASSERT_NE(dynamic_cast<ConnectToComp*>(c.get()), nullptr);
    // The two kinds agree in all that this loop checks: no inputs, one 2 x 2 output called "Out",
    // and real double as the starting type.
    for (Component* k : {f.get(), c.get()}) {
        EXPECT_EQ(k->InstanceName, "X");
        EXPECT_EQ(k->GetNumInputs(), 0);
        EXPECT_EQ(k->GetNumOutputs(), 1);
        EXPECT_EQ(k->OutPins[0].Name, "Out");
        EXPECT_EQ(k->GetOutPinPosition(0), (SheetPoint{34, 36}));
        EXPECT_EQ(OutSize(*k), "2x2");
        EXPECT_EQ(k->LibraryName, "Default");
        EXPECT_TRUE(k->IsReal && k->IsDouble);
        EXPECT_FALSE(k->IsLong || k->IsSource || k->IsInput);
    }
    // This flag sets the two kinds apart, as they otherwise start out alike but for their names
    // and descriptions.
    EXPECT_TRUE(f->IsFeedback);
    EXPECT_FALSE(c->IsFeedback);
    EXPECT_EQ(f->ComponentName, "Feedback");
    EXPECT_EQ(c->ComponentName, "ConnectTo");
    // Only the first 60 characters are compared, so the rest of this description can change
    // without failing the test. ConnectTo's is compared in full.
    EXPECT_EQ(f->Description.substr(0, 60),
              "This component allows a selected wire (using the property di");
    EXPECT_EQ(c->Description, "This component allows conneting to another point. It is the same "
                              "as a wire connection. on the design sheet. It does not modify the "
                              "data. Do not use this component for feedback. Use the feedback "
                              "component instead.");
}

} // namespace
} // namespace tnw::test
