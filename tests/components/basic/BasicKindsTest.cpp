/*
 * Checks the basic family's list of component kinds against a hand-kept table of expected rows.
 * The table states what is expected and BasicKinds() is what is tested, so a kind and its row here
 * have to be changed together.
 */
#include "components/basic/BasicKinds.h"
#include "support/KindTables.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

// One line per row of the family's kinds table, in table order.
const std::vector<KindRow> kRows = {
    {"+", "Adder", 2, 1, 2, 2},
    {"-", "Subtractor", 2, 1, 2, 2},
    {"*", "Multiplier", 2, 1, 2, 2},
    {"/", "Divider", 2, 1, 2, 2},
    {"Constant", "Constant", 0, 1, 2, 2},
    {"Input", "Input", 0, 1, 2, 2},
    {"Output", "Output", 1, 0, 0, 0},
    {"Invert", "Invert", 1, 1, 2, 2},
    {"Determinate", "Determinant", 1, 1, 2, 2},
    {"Shift", "Shift", 2, 1, 2, 2},
    {"SubMatrix", "SubMatrix", 2, 1, 2, 2},
    {"SetElement", "SetElement", 4, 1, 2, 2},
    {"Reshape", "Reshape", 2, 1, 2, 2},
    {"Transpose", "Transpose", 1, 1, 2, 2},
    {"LowTriangle", "LowTriangle", 1, 1, 2, 2},
    {"UpTriangle", "UpTriangle", 1, 1, 2, 2},
    {"Diagonal", "Diagonal", 2, 1, 2, 2},
    {"FlipDown", "FlipDown", 1, 1, 2, 2},
    {"FlipRight", "FlipRight", 1, 1, 2, 2},
    {"GetElement", "GetElement", 3, 1, 2, 2},
    {"Trace", "Trace", 1, 1, 2, 2},
    {"(A*B)+(C*D)", "SumProd", 4, 1, 2, 2},
    {"(A+B)*(C+D)", "ProdSum", 4, 1, 2, 2},
    {"A+B+C+D", "SumFour", 4, 1, 2, 2},
    {"A*B*C*D", "ProdFour", 4, 1, 2, 2},
    {"A+B+C", "SumThree", 3, 1, 2, 2},
    {"A*B*C", "ProdThree", 3, 1, 2, 2},
    {"kA-b", "Scale", 1, 1, 2, 2},
    {"A+B/c+d", "DivSums", 4, 1, 2, 2},
    {"A*B/c*d", "DivProds", 4, 1, 2, 2},
    {"Set", "Set", 2, 1, 2, 2},
    {"Get", "Set", 1, 1, 2, 2},
    {"Copy", "Copy", 2, 1, 2, 2},
};

// The first two strings of a row are separate data: "Get" is paired with "Set" and "Determinate"
// with "Determinant", so neither can be derived from the other.
TEST(BasicKinds, EveryRowBuildsItsKind) {
    // Created before any kind is built, so that messages raised while building are recorded.
    RecordingReporter rec;
    ExpectKindRows(BasicKinds(), kRows);
    // Looks at all messages, not at the errors alone.
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
} // namespace tnw::test
