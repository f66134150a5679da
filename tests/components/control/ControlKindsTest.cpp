#include "components/control/ControlKinds.h"
#include "components/control/LastValue.h"
#include "components/control/LoopVar.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace tnw::test {
namespace {

TEST(ControlKinds, SubDesignTypesAndConnectArePlainComponents) {
    const std::vector<FactoryRow> table = ControlKinds();
    const char* const types[] = {"User", "New", "Connect", "ForLoop", "ForEach", "WhileLoop"};
    ASSERT_GE(table.size(), std::size(types) + 2);
    for (std::size_t i = 0; i < std::size(types); ++i) {
        EXPECT_STREQ(table[i].TypeName, types[i]);
        std::unique_ptr<Component> c = table[i].Make("X");
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(typeid(*c), typeid(Component)) << types[i];
        EXPECT_EQ(c->InstanceName, "X?") << types[i];
        EXPECT_EQ(c->GetNumInputs(), 5);
        EXPECT_EQ(c->GetNumOutputs(), 10);
        EXPECT_EQ(c->GetOutPinRows(0), 2);
        EXPECT_EQ(c->GetOutPinCols(0), 2);
    }
}

TEST(ControlKinds, LoopVarAndLastValueAreTheirKinds) {
    const std::vector<FactoryRow> table = ControlKinds();
    ASSERT_GE(table.size(), 2u);
    const FactoryRow& loopVar = table[table.size() - 2];
    const FactoryRow& lastValue = table.back();
    EXPECT_STREQ(loopVar.TypeName, "LoopVar");
    EXPECT_STREQ(lastValue.TypeName, "LastValue");
    std::unique_ptr<Component> var = loopVar.Make("X1");
    std::unique_ptr<Component> last = lastValue.Make("X2");
    ASSERT_NE(dynamic_cast<LoopVarComp*>(var.get()), nullptr);
    ASSERT_NE(dynamic_cast<LastValueComp*>(last.get()), nullptr);
    EXPECT_EQ(var->GetNumInputs(), 0);
    EXPECT_EQ(var->OutPins[0].Name, "Loop variable");
    EXPECT_EQ(last->InPins[0].Name, "In1");
    EXPECT_EQ(last->LibraryName, "Math");
}

} // namespace
} // namespace tnw::test
