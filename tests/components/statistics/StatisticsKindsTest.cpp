/*
 * Compares the statistics family's kinds with a table written out by hand, and checks that going
 * through them reports nothing. The expected rows follow the order of the family's own table, so a
 * kind added or moved there needs the same change here.
 */
#include "components/statistics/StatisticsKinds.h"
#include "support/KindTables.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

// One line per row of the family's kinds table, in table order; every pin starts 2 x 2.
const std::vector<KindRow> kRows = {
    {"&", "And", 2, 1, 2, 2},
    {"|", "Or", 2, 1, 2, 2},
    {"~", "Not", 1, 1, 2, 2},
    {"<", "LessThan", 2, 1, 2, 2},
    {"<=", "LessThanEqual", 2, 1, 2, 2},
    {"==", "IsEqual", 2, 1, 2, 2},
    {"!=", "NotEqual", 2, 1, 2, 2},
    {">", "GreaterThan", 2, 1, 2, 2},
    {">=", "GreaterThanEqual", 2, 1, 2, 2},
    {"MaxElements", "Compare", 2, 1, 2, 2},
    {"MinElements", "Compare", 2, 1, 2, 2},
    {"Max", "Max", 1, 1, 2, 2},
    {"Min", "Min", 1, 1, 2, 2},
    {"Mean", "Mean", 1, 1, 2, 2},
    {"MeanCol", "Mean", 1, 1, 2, 2},
    {"StdDiv", "StdDiv", 1, 1, 2, 2},
    {"StdDivCol", "StdDiv", 1, 1, 2, 2},
    {"Sort", "Sort", 1, 1, 2, 2},
    {"Variance", "Variance", 1, 1, 2, 2},
    {"Sum", "Sum", 1, 1, 2, 2},
    {"Prod", "Prod", 1, 1, 2, 2},
    {"CumSum", "CumCumSum", 1, 1, 2, 2},
};

TEST(StatisticsKinds, EveryRowBuildsItsKind) {
    // Set up before the table is walked, so that an error or a warning raised on the way lands in
    // rec.messages and fails the check below.
    RecordingReporter rec;
    ExpectKindRows(StatisticsKinds(), kRows);
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
} // namespace tnw::test
