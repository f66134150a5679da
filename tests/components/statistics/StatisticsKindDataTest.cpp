/*
 * Checks the statistics kinds without computing a value: first what a newly made component says
 * about itself, then what size it gives its output pin. The kKinds table drives the first test,
 * one ExpectKindData call per row. The second test has its own table; for each kind it makes one
 * component, attaches an output wire and calls PropagateSize for three shapes of the first input,
 * reading the pin's size after each call. Both tests also require that the reporter recorded no
 * message.
 */
#include "model/Factory.h"
#include "model/Wire.h"
#include "support/KindTables.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tnw::test {
namespace {

// The three two-input lists differ in their pin names alone; the numbers are the same. They stand
// above kKinds because objects in one source file are initialised in order of definition, and the
// table's rows are built from them.
const std::vector<Pin> kYX = {{"Y", 4, 2}, {"X", 66, 2}};
const std::vector<Pin> kVA = {{"V", 4, 2}, {"A", 66, 2}};
const std::vector<Pin> kAB = {{"A", 4, 2}, {"B", 66, 2}};
// kA and kIn1 also differ in the name alone. Not and Sort call their input In1, while the other
// one-input kinds call it A, so the two lists cannot be merged.
const std::vector<Pin> kA = {{"A", 34, 2}};
const std::vector<Pin> kIn1 = {{"In1", 34, 2}};
const std::vector<Pin> kOut = {{"Out", 34, 36}};

// The first string of a row is the type and is unique. The second is not: MaxElements and
// MinElements share Compare, Mean and MeanCol share Mean, and StdDiv and StdDivCol share StdDiv.
// The last string repeats the second in every row. In the help texts adjacent literals join with
// nothing between them, so a space at a break has to be written inside one of the pieces; moving a
// break without its space changes the expected text.
const KindData kKinds[] = {
    {"==", "IsEqual", "Math", kYX, kOut,
     "This component determines if Y(left input pin) is equal to X(right input pin). If the "
     "result is true 1 is output. If the comparison is false, the output is zero. Types allowed: "
     "Real, Complex. For complex both the real and imaginary part are compared The result(1 or 0) "
     "is then returned in the output real and imaginary part.  A matrix or vector is computed "
     "term-by-term",
     "IsEqual"},
    {"!=", "NotEqual", "Math", kYX, kOut,
     "This component determines if Y(left input pin) is not equal to X(right input pin). If the "
     "result is true 1 is output. If the comparison is false, the output is zero.Types allowed: "
     "Real, Complex. For complex both the real and imaginary part are comparedThe result(1 or 0) "
     "is then returnrd in the output real and imaginary part. A matrix or vector is computed "
     "term-by-term",
     "NotEqual"},
    {"<", "LessThan", "Math", kYX, kOut,
     "This component determines if Y(left input pin) is less than X(right input pin). If the "
     "result is true 1 is output. If the comparison is false, the output is zero.Types allowed: "
     "Real, Complex. For complex both the real and imaginary part are comparedThe result(1 or 0) "
     "is then returned in the output real and imaginary part. A matrix or vector is computed "
     "term-by-term",
     "LessThan"},
    {"<=", "LessThanEqual", "Math", kYX, kOut,
     "This component determines if Y(left input pin) is less than or equal to X(right input "
     "pin). If the result is true 1 is output. If the comparison is false, the output is "
     "zero.Types allowed: Real, Complex. For complex both the real and imaginary part are "
     "comparedThe result(1 or 0) is then returnrd in the output real and imaginary part. A matrix "
     "or vector is computed term-by-term",
     "LessThanEqual"},
    {">", "GreaterThan", "Math", kYX, kOut,
     "This component determines if Y(left input pin) is greater than X(right input pin). If the "
     "result is true 1 is output. If the comparison is false, the output is zero. Types allowed: "
     "Real, Complex. For complex both the real and imaginary part are compared The result(1 or 0) "
     "is then returned in the output real and imaginary part.  A matrix or vector is computed "
     "term-by-term",
     "GreaterThan"},
    {">=", "GreaterThanEqual", "Math", kYX, kOut,
     "This component determines if Y(left input pin) is greater than or equal to X(right input "
     "pin). If the result is true 1 is output. If the comparison is false, the output is zero. "
     "Types allowed: Real, Complex. For complex both the real and imaginary part are compared The "
     "result(1 or 0) is then returned in the output real and imaginary part.  A matrix or vector "
     "is computed term-by-term",
     "GreaterThanEqual"},
    {"&", "And", "Math", kVA, kOut,
     "This component will perform a logical AND of matrix A(left pin) with matrx B(right pin). "
     "Any number not zero is a logical true. Zero is a logical false. Types allowed:Real, "
     "Complex. For complex the real and imaginary parts are treated separately.",
     "And"},
    {"|", "Or", "Math", kVA, kOut,
     "This component will perform a logical OR of matrix A(left pin) with matrx B(right pin). Any "
     "number not zero is a logical true. Zero is a logical false. Types allowed:Real, Complex. "
     "For complex the real and imaginary parts are treated separately.",
     "Or"},
    {"~", "Not", "Math", kIn1, kOut,
     "This component will Negate the input matrix A . If a term is not zero it will be set to "
     "one. If it is non-zero it will be set to zero. Types allowed:Real, Complex For complex "
     "numbers the real and imaginary parts are treated separatly.",
     "Not"},
    {"Max", "Max", "Math", kA, kOut,
     "This component computes the maximum element in a vector or matrix.Types supported: Real, "
     "Complex",
     "Max"},
    {"Min", "Min", "Math", kA, kOut,
     "This component computes the minimum element in a vector or matrix.Types supported: Real, "
     "Complex",
     "Min"},
    {"MaxElements", "Compare", "Math", kAB, kOut,
     "This component performs a term by term comparison of the data  A(In1) to data B(In2). The "
     "comparioson options are given in the property dialog. The result is output. An example is "
     "to output the minimum of A and B. ",
     "Compare"},
    {"MinElements", "Compare", "Math", kAB, kOut,
     "This component performs a term by term comparison of the data  A(In1) to data B(In2). The "
     "comparioson options are given in the property dialog. The result is output. An example is "
     "to output the minimum of A and B. ",
     "Compare"},
    {"Mean", "Mean", "Math", kA, kOut,
     "This component calculates the mean of a vectror or matrix The mean is computed over the "
     "entire matrix. Type supported:Real.",
     "Mean"},
    {"MeanCol", "Mean", "Math", kA, kOut,
     "This component calculates the mean of a vectror or matrix. The mean is computed column by "
     "column. Type supported:Real.",
     "Mean"},
    {"StdDiv", "StdDiv", "Math", kA, kOut,
     "This component computes the standard deveation of a vector or matrix. Types supported:Real",
     "StdDiv"},
    {"StdDivCol", "StdDiv", "Math", kA, kOut,
     "This component computes the standard deveation of a vector or matrix. Types supported:Real",
     "StdDiv"},
    {"Variance", "Variance", "Math", kA, kOut,
     "This component computes the variance of a vector or matrix. Types supported:Real",
     "Variance"},
    {"Sum", "Sum", "Math", kA, kOut,
     "This component computes the sum of all elements for a vector. For a matrix each column is "
     "computed and returned in the column of a row vector. Types supported: Real, Complex.",
     "Sum"},
    {"Prod", "Prod", "Math", kA, kOut,
     "This component computes the Product of all elements for a vector. For a matrix each column "
     "is computed and returned in the column of a row vector. Types supported: Real, Complex.",
     "Prod"},
    {"CumSum", "CumCumSum", "Math", kA, kOut,
     "This component computes the cumulative sum of all preveous elements for a vector. That is, "
     "column 0 is unchanged, column 1 is the CumSum of column 0 and 1, ect. For a matrix each "
     "column is computed cumulatively Types supported: Real, Complex.",
     "CumCumSum"},
    {"Sort", "Sort", "Default", kIn1, kOut,
     "This component sorts the elements of the input matrix.", "Sort"},
};

TEST(StatisticsKindData, ConstructorsSetNamesPinsHelpAndFlags) {
    // Declared ahead of the loop so that it is in place before the first component is made.
    RecordingReporter rec;
    for (const KindData& k : kKinds)
        ExpectKindData(k);
    // Looked at once, after all the kinds, so a failure here does not tell which kind reported.
    EXPECT_TRUE(rec.messages.empty());
}

// The output pin's size for an in1 of each shape (and an in2 of another size), and the pin's
// wires keep their own bit width and signedness.
TEST(StatisticsKindData, OutputSizes) {
    // Sizes are written as rows, an x, then columns, the same text the loop builds from the pin.
    // None of the three shapes is square, so rows and columns that were swapped would show.
    struct Case {
        const char* type;
        const char* row;    // in1 1 x 5
        const char* column; // in1 5 x 1
        const char* matrix; // in1 4 x 3
    };
    // Three behaviours besides And and Or. The kinds that work element by element, CumSum and Sort
    // keep in1's size. Max, Min, Mean, StdDiv and Variance give 1x1 for any of the shapes.
    // MeanCol, StdDivCol, Sum and Prod reduce a vector whole but a matrix by columns: 1x5 and 5x1
    // both give 1x1, while 4x3 gives 1x3, one result per column.
    const Case cases[] = {
        {"<", "1x5", "5x1", "4x3"},
        {"==", "1x5", "5x1", "4x3"},
        {">=", "1x5", "5x1", "4x3"},
        {"~", "1x5", "5x1", "4x3"},
        {"MaxElements", "1x5", "5x1", "4x3"},
        {"MinElements", "1x5", "5x1", "4x3"},
        {"CumSum", "1x5", "5x1", "4x3"},
        {"Sort", "1x5", "5x1", "4x3"},
        // And and Or follow in2, here 2 x 2 whatever in1 is.
        {"&", "2x2", "2x2", "2x2"},
        {"|", "2x2", "2x2", "2x2"},
        {"Max", "1x1", "1x1", "1x1"},
        {"Min", "1x1", "1x1", "1x1"},
        {"Mean", "1x1", "1x1", "1x1"},
        {"StdDiv", "1x1", "1x1", "1x1"},
        {"Variance", "1x1", "1x1", "1x1"},
        {"MeanCol", "1x1", "1x1", "1x3"},
        {"StdDivCol", "1x1", "1x1", "1x3"},
        {"Sum", "1x1", "1x1", "1x3"},
        {"Prod", "1x1", "1x1", "1x3"},
    };
    RecordingReporter rec;
    for (const Case& k : cases) {
        std::unique_ptr<Component> c = MakeComponent(k.type, "X");
        // A null component ends the whole test here, because c is dereferenced from the next lines
        // on.
        ASSERT_NE(c, nullptr) << k.type;
        // Attached before any sizing and kept through all three shapes, so the checks after the
        // inner loop see whatever PropagateSize did to a connected wire.
        Wire out(1, 1, true, true, false);
        c->AddOutWire(1);
        c->SetOutWire(0, &out, 1);
        // 2x2 matches none of in1's shapes, so a kind that took its size from the wrong input
        // would be caught. It is handed to the one-input kinds as well: Sort with a 4x3 in1 must
        // still answer 4x3.
        Wire in2(2, 2, true, true, false);
        // The first element alone spells out std::tuple: it fixes the element type of the list,
        // and the two plain braced elements are converted to it.
        for (auto [rows, cols, want] :
             {std::tuple{1, 5, k.row}, {5, 1, k.column}, {4, 3, k.matrix}}) {
            Wire in1(rows, cols, true, true, false);
            // Set apart from the 32 bits and unsigned state expected of out. If sizing copied the
            // input's number format along with its size, out.Bits would read 8 and out.Signed true
            // below.
            in1.Bits = 8;
            in1.Signed = true;
            EXPECT_TRUE(c->PropagateSize(1, &in1, &in2, nullptr, nullptr, nullptr));
            // The left side is a std::string, so want is compared by its characters and not as a
            // pointer. The type and the input shape are added to the message because one component
            // goes through this check three times.
            EXPECT_EQ(std::to_string(c->GetOutPinRows(0)) + "x" +
                          std::to_string(c->GetOutPinCols(0)),
                      want)
                << k.type << " " << rows << "x" << cols;
        }
        // Read after the third shape, so one check covers all three calls on this component.
        EXPECT_EQ(out.Bits, 32) << k.type;
        EXPECT_FALSE(out.Signed) << k.type;
    }
    // And and Or must stay silent too, although in1 never has in2's size here. The unequal-sizes
    // message that LogicTest expects therefore does not come from PropagateSize.
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
} // namespace tnw::test
