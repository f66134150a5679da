#include "components/control/ControlKinds.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace tnw::test {
namespace {

TEST(ControlKinds, SubDesignTypesAndConnectArePlainComponents) {
    const std::vector<FactoryRow> table = ControlKinds();
    const char* const types[] = {"User", "New", "Connect", "ForLoop", "ForEach", "WhileLoop"};
    ASSERT_EQ(table.size(), std::size(types));
    for (std::size_t i = 0; i < table.size(); ++i) {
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

} // namespace
} // namespace tnw::test
