#include "components/statistics/StatisticsKinds.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

// One line per row of the family's kinds table, in table order; every pin starts 2 x 2.
struct Expected {
    const char* type;
    const char* componentName;
    int inputs;
};

const Expected kRows[] = {
    {"&", "And", 2},
    {"|", "Or", 2},
    {"~", "Not", 1},
    {"<", "LessThan", 2},
    {"<=", "LessThanEqual", 2},
    {"==", "IsEqual", 2},
    {"!=", "NotEqual", 2},
    {">", "GreaterThan", 2},
    {">=", "GreaterThanEqual", 2},
    {"MaxElements", "Compare", 2},
    {"MinElements", "Compare", 2},
    {"Max", "Max", 1},
    {"Min", "Min", 1},
    {"Mean", "Mean", 1},
    {"MeanCol", "Mean", 1},
    {"StdDiv", "StdDiv", 1},
    {"StdDivCol", "StdDiv", 1},
    {"Sort", "Sort", 1},
    {"Variance", "Variance", 1},
    {"Sum", "Sum", 1},
    {"Prod", "Prod", 1},
    {"CumSum", "CumCumSum", 1},
};

TEST(StatisticsKinds, EveryRowBuildsItsKind) {
    RecordingReporter rec;
    const std::vector<FactoryRow> table = StatisticsKinds();
    ASSERT_EQ(table.size(), std::size(kRows));
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const Expected& e = kRows[i];
        EXPECT_STREQ(table[i].TypeName, e.type);
        std::unique_ptr<Component> c = table[i].Make("X");
        ASSERT_NE(c, nullptr) << e.type;
        EXPECT_EQ(c->ComponentName, e.componentName) << e.type;
        EXPECT_EQ(c->InstanceName, "X") << e.type;
        ASSERT_EQ(c->GetNumInputs(), e.inputs) << e.type;
        EXPECT_EQ(c->GetNumOutputs(), 1) << e.type;
        for (int p = 0; p < e.inputs; ++p)
            EXPECT_EQ(std::pair(c->GetInPinRows(p), c->GetInPinCols(p)), std::pair(2, 2)) << e.type;
        EXPECT_EQ(std::pair(c->GetOutPinRows(0), c->GetOutPinCols(0)), std::pair(2, 2)) << e.type;
    }
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
} // namespace tnw::test
