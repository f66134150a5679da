/*
 * Checks the factory table of the function components by calling every row's maker and comparing
 * the instance name and the size of all pins. The type names are collected on the way and compared
 * as one list at the end. Adding or moving a row therefore means changing the list here too.
 */
#include "components/functions/FunctionKinds.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tnw::test {
namespace {

// The family's rows in table order; the factory makes each with its pins sized 1 x 1, but
// Square and SquareRt 2 x 2.
TEST(FunctionKinds, RowsMakeTheirKindsWithTheFactorysSize) {
    RecordingReporter rec;
    const std::vector<std::string> types = {
        "Square",    "SquareRt",   "Sine",    "Cosine",    "Tangent",    "hypSine",
        "hypCosine", "hypTangent", "arcSine", "arcCosine", "arcTangent", "arcTangent2",
        "logbase10", "logNatural", "YpowerX", "epowerx",   "Floor",      "Ceiling",
        "Absolute",  "Modulo",     "Angle",   "Conjugate", "Fix",        "Imaginary",
        "Real",      "Remainder",  "Round",   "Sign",      "ToPolar",    "ToRect"};
    const std::set<std::string> twoByTwo = {"Square", "SquareRt"};
    const std::vector<FactoryRow> table = FunctionKinds();
    std::vector<std::string> names;
    for (const FactoryRow& row : table) {
        names.push_back(row.TypeName);
        std::unique_ptr<Component> c = row.Make("X7");
        ASSERT_NE(c, nullptr) << row.TypeName;
        EXPECT_EQ(c->InstanceName, "X7");
        // For example, SquareRt must come out with 2 x 2 pins and Sine with 1 x 1, on inputs and
        // outputs alike.
        const int size = twoByTwo.count(row.TypeName) ? 2 : 1;
        for (int p = 0; p < c->GetNumInputs(); ++p)
            EXPECT_EQ(std::pair(c->GetInPinRows(p), c->GetInPinCols(p)), std::pair(size, size))
                << row.TypeName;
        for (int p = 0; p < c->GetNumOutputs(); ++p)
            EXPECT_EQ(std::pair(c->GetOutPinRows(p), c->GetOutPinCols(p)), std::pair(size, size))
                << row.TypeName;
    }
    // Comparing whole lists catches a missing, extra, repeated or reordered row.
    EXPECT_EQ(names, types);
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
} // namespace tnw::test
