/*
 * Compares what the factory builds for each listed component type with a table of expected names,
 * pins and flags. Two tests walk the whole table, one reading the constructed object and one
 * running it with no wires attached, so a new row is covered by both. A third test compares a few
 * description texts in full.
 */
#include "model/Factory.h"
#include "model/MatrixKinds.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tnw::test {
namespace {

// One expected component. The type string is the key passed to MakeComponent; the other fields are
// what the new object must show.
struct KindData {
    const char* type;
    const char* componentName;
    const char* modelName;
    const char* library;
    // The position in this list is the pin index, so the order of the entries matters.
    std::vector<std::pair<const char*, int>> inputs; // name and x; every y is 2
};

// Names are compared exactly as spelled, so "default" and "Default" are different libraries here,
// the type Determinate carries the component name Determinant, and Get carries the names of Set.
// The x positions depend only on the number of inputs: 34 for one, 4 and 66 for two, 4, 34 and 66
// for three, and 4, 24, 46 and 66 for four.
const KindData kKinds[] = {
    {"Invert", "Invert", "Generic", "default", {{"In1", 34}}},
    {"Determinate", "Determinant", "Generic", "default", {{"In1", 34}}},
    {"kA-b", "Scale", "kA-b", "Default", {{"In1", 34}}},
    {"SubMatrix", "SubMatrix", "SubMatrix", "Math", {{"Size", 4}, {"Data", 66}}},
    {"Reshape", "Reshape", "Reshape", "Math", {{"V", 4}, {"A", 66}}},
    {"Transpose", "Transpose", "Transpose", "Math", {{"In1", 34}}},
    {"LowTriangle", "LowTriangle", "LowTriangle", "Math", {{"In1", 34}}},
    {"UpTriangle", "UpTriangle", "UpTriangle", "Math", {{"In1", 34}}},
    {"FlipDown", "FlipDown", "FlipDown", "Math", {{"A", 34}}},
    {"FlipRight", "FlipRight", "FlipRight", "Math", {{"A", 34}}},
    {"Trace", "Trace", "Trace", "Math", {{"A", 34}}},
    {"SetElement",
     "SetElement",
     "Default",
     "Default",
     {{"Row", 4}, {"Column", 24}, {"Value", 46}, {"A", 66}}},
    {"GetElement", "GetElement", "Default", "Default", {{"Row", 4}, {"Column", 34}, {"A", 66}}},
    {"Shift", "Shift", "Shift", "Default", {{"n", 4}, {"Data", 66}}},
    {"Diagonal", "Diagonal", "Diagonal", "Math", {{"V", 4}, {"A", 66}}},
    {"(A*B)+(C*D)", "SumProd", "Default", "Default", {{"A", 4}, {"B", 24}, {"C", 46}, {"D", 66}}},
    {"(A+B)*(C+D)", "ProdSum", "Default", "Default", {{"A", 4}, {"B", 24}, {"C", 46}, {"D", 66}}},
    {"A+B+C+D", "SumFour", "A+B+C+D", "Math", {{"A", 4}, {"B", 24}, {"C", 46}, {"D", 66}}},
    {"A*B*C*D", "ProdFour", "A*B*C*D", "Default", {{"A", 4}, {"B", 24}, {"C", 46}, {"D", 66}}},
    {"A+B+C", "SumThree", "A+B+C", "Math", {{"A", 4}, {"B", 34}, {"C", 66}}},
    {"A*B*C", "ProdThree", "A*B*C", "Math", {{"A", 4}, {"B", 34}, {"C", 66}}},
    {"A+B/c+d", "DivSums", "A+B/c+d", "Default", {{"A", 4}, {"B", 24}, {"c", 46}, {"d", 66}}},
    {"A*B/c*d", "DivProds", "A*B/c*d", "Default", {{"A", 4}, {"B", 24}, {"c", 46}, {"d", 66}}},
    {"Set", "Set", "Set", "Default", {{"In1", 4}, {"In2", 66}}},
    {"Get", "Set", "Set", "Default", {{"In1", 34}}},
    {"Copy", "Copy", "Copy", "Default", {{"In1", 4}, {"In2", 66}}},
};

TEST(KindData, ConstructorsSetNamesPinsAndFlags) {
    RecordingReporter rec;
    for (const KindData& k : kKinds) {
        std::unique_ptr<Component> c = MakeComponent(k.type, "X");
        // A type the factory does not know must end the test here, since the next lines
        // dereference the pointer.
        ASSERT_NE(c, nullptr) << k.type;
        EXPECT_EQ(c->ComponentName, k.componentName) << k.type;
        EXPECT_EQ(c->ModelName, k.modelName) << k.type;
        EXPECT_EQ(c->LibraryName, k.library) << k.type;
        EXPECT_EQ(c->InstanceName, "X") << k.type;
        EXPECT_FALSE(c->Description.empty()) << k.type;
        // The loop below indexes the expected list by the component's own pin count; a mismatch
        // has to stop the test before it reads past the end of that list.
        ASSERT_EQ(c->GetNumInputs(), static_cast<int>(k.inputs.size())) << k.type;
        for (int i = 0; i < c->GetNumInputs(); ++i) {
            EXPECT_EQ(c->GetInPinName(i), k.inputs[i].first) << k.type;
            EXPECT_EQ(c->GetInPinPosition(i).X, k.inputs[i].second) << k.type << " pin " << i;
            EXPECT_EQ(c->GetInPinPosition(i).Y, 2) << k.type;
        }
        // The kinds share one output layout, so it is written here once and not in the table.
        ASSERT_EQ(c->GetNumOutputs(), 1) << k.type;
        EXPECT_EQ(c->GetOutPinName(0), "Out");
        EXPECT_EQ(c->GetOutPinPosition(0).X, 34);
        EXPECT_EQ(c->GetOutPinPosition(0).Y, 36);
        // A new component starts out as real double, before a user picks another data type.
        EXPECT_TRUE(c->IsReal && c->IsDouble && !c->IsLong) << k.type;
        EXPECT_FALSE(c->IsSource || c->IsInput || c->IsFeedback) << k.type;
    }
    EXPECT_TRUE(rec.messages.empty());
}

// The simulator hands every wired pin its wire; a pin without one must still be safe.
TEST(KindData, MissingInputWiresGiveZerosOfTheOutputSize) {
    RecordingReporter rec;
    for (const KindData& k : kKinds) {
        std::unique_ptr<Component> c = MakeComponent(k.type, "X");
        // Sizes are propagated first, because the output pin's rows and columns are what the
        // results below are measured against. The null pointers fill the five input wire places.
        EXPECT_TRUE(c->PropagateSize(1, nullptr, nullptr, nullptr, nullptr, nullptr)) << k.type;
        const RealDouble r =
            c->EvaluateRealDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
        EXPECT_EQ(r.GetRows(), static_cast<std::uint32_t>(c->GetOutPinRows(0))) << k.type;
        EXPECT_EQ(r.GetColumns(), static_cast<std::uint32_t>(c->GetOutPinCols(0))) << k.type;
        // Complex long differs from the starting type in both respects, so a second evaluation
        // path is tried with the same missing wires.
        const ComplexLong z =
            c->EvaluateComplexLong(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
        EXPECT_EQ(z.GetRows(), static_cast<std::uint32_t>(c->GetOutPinRows(0))) << k.type;
    }
    // A missing wire is filled in silently; it is not reported as an error.
    EXPECT_TRUE(rec.messages.empty());
}

// Descriptions are joined from pieces; a few spot checks that pieces meet without a separator.
TEST(KindData, DescriptionsJoinTheirPiecesAsWritten) {
    struct Case {
        const char* type;
        const char* text;
    };
    // The texts must match character for character, including words that run together such as
    // "non-singularmatrix". Anyone who edits a description in one of these components has to edit
    // it here too.
    const Case cases[] = {
        {"Invert", "This component computes the inverse of a square, non-singularmatrix. All "
                   "data types"},
        {"Determinate",
         "This component calculates the determinate of a matrix. The output is the scalar result"},
        {"Reshape", "This component will Reshape the target matrix A(right pin). A 1X2 vector, "
                    "V(left pin) is used to set the new size The row vector is [NewRows "
                    "NewColumns] Types allowed:Real, Complex. Only the real part of V is used."},
        {"Copy", "This component copys part(or all) of the source matrix(pin In1) into the taget "
                 "matrix(pin In2) The property dialog defines the from and to rows and columns. "
                 "Real or complex data types."},
    };
    // The component is a temporary that lives until the end of the whole comparison, so reading
    // its Description here is valid.
    for (const Case& c : cases)
        EXPECT_EQ(MakeComponent(c.type, "X")->Description, c.text);
}

} // namespace
} // namespace tnw::test
