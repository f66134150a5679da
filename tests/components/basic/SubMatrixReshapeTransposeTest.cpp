/*
 * Checks three matrix components: one cuts out a block, one pours elements into a new shape and
 * one swaps rows with columns. The work has two stages: PropagateSize settles the output size from
 * the inputs, and Evaluate then fills an output of that size. Solve leaves both a new size and a
 * value behind, while tests that need a refused or outdated size call the stages themselves. A
 * refused propagation leaves the earlier output size in force, and evaluation goes on using it.
 * Where there is a control input, it comes before the data.
 */
#include "support/KindTestSupport.h"

#include "components/basic/Reshape.h"
#include "components/basic/SubMatrix.h"
#include "components/basic/Transpose.h"

namespace tnw::test {
namespace {

// GoogleTest builds a fresh fixture for each test and type, so wires and recorded messages do not
// carry over from one test to the next.
template <typename M> class Rearrange : public ::testing::Test {
protected:
    // No component is handed this object, yet Errors() returns what they reported, so it has to
    // exist before they run.
    RecordingReporter rec;
    WireSet wires;
    // [a b c; d e f; g h i] as 1..9
    Wire* Data3x3() { return wires.Add(Mat<M>(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9})); }
};
// Each TYPED_TEST below runs once per type in this list, so expected values are built for M in the
// same way as the inputs.
TYPED_TEST_SUITE(Rearrange, AllMatrixTypes);

TYPED_TEST(Rearrange, SubMatrixCutsTheBlockBetweenItsCorners) {
    using M = TypeParam;
    // size holds the corners row by row as I1, J1, I2, J2, counted from 0 with both ends included.
    // {0, 1, 2, 2} means rows 0 to 2 and columns 1 to 2, hence 3x2.
    struct Case {
        std::initializer_list<double> size;
        const char* out;
        std::initializer_list<double> values;
        int rows, cols;
    };
    // The number lists live as long as this local array. Moving the cases into a std::vector would
    // leave the lists pointing at arrays that are already gone.
    const Case cases[] = {
        {{0, 0, 2, 2}, "3x3", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 3, 3},
        {{1, 0, 1, 2}, "1x3", {4, 5, 6}, 1, 3},
        {{0, 1, 2, 2}, "3x2", {2, 3, 5, 6, 8, 9}, 3, 2},
        {{2, 1, 2, 1}, "1x1", {8}, 1, 1},
    };
    for (const Case& c : cases) {
        SubMatrixComp sub("X", 2, 2);
        // this-> is required because the fixture is a base class that depends on the type
        // parameter.
        Wire* size = this->wires.Add(Mat<M>(2, 2, c.size));
        EXPECT_EQ(Text(Solve<M>(sub, {size, this->Data3x3()})),
                  Text(Mat<M>(c.rows, c.cols, c.values)));
        EXPECT_EQ(OutSize(sub), c.out);
    }
    EXPECT_TRUE(this->rec.Errors().empty());
}

TYPED_TEST(Rearrange, SubMatrixRefusesBlocksThatDoNotFitAndKeepsItsSize) {
    using M = TypeParam;
    SubMatrixComp sub("X", 2, 2);
    Wire* data = this->Data3x3();
    // A block that fits, rows 1 to 2 and columns 1 to 2, gives the 2x2 size that the refusals
    // below must not disturb.
    Solve<M>(sub, {this->wires.Add(Mat<M>(2, 2, {1, 1, 2, 2})), data});
    ASSERT_EQ(OutSize(sub), "2x2");
    // An end corner outside Data, or a row or column count outside its limits, is enough for a
    // refusal. The fifth entry spans 2147483649 rows, which would turn negative in 32 bits and
    // look small; the last spans 0 - (-5) + 1 = 6 columns against 3.
    const std::initializer_list<double> refused[] = {
        {0, 0, 3, 2},             // I2 is the row count
        {0, 0, 2, 3},             // J2 is the column count
        {2, 0, 1, 2},             // inverted rows
        {0, 2, 2, 0},             // inverted columns
        {-2147483648.0, 0, 0, 0}, // more rows than Data
        {0, -5, 0, 0},            // more columns than Data
    };
    for (const auto& corners : refused) {
        // Emptied on each pass so that the comparison below proves exactly one message per
        // refusal.
        this->rec.Clear();
        Wire* size = this->wires.Add(Mat<M>(2, 2, corners));
        EXPECT_FALSE(sub.PropagateSize(1, size, data, nullptr, nullptr, nullptr));
        EXPECT_EQ(this->rec.Errors(), Errors({"submatrix is larger than target matrix"}));
        EXPECT_EQ(OutSize(sub), "2x2");
        EXPECT_EQ(sub.OutRows, 2);
        EXPECT_EQ(sub.OutCols, 2);
    }
    // The corners just read stay, the block size of the last good propagation with them.
    EXPECT_EQ(sub.I1, 0);
    EXPECT_EQ(sub.J1, -5);
}

TYPED_TEST(Rearrange, SubMatrixReadsOnlyTheRealPartOfItsCorners) {
    using M = TypeParam;
    SubMatrixComp sub("X", 2, 2);
    // Complex corners are 1 + 10i; the imaginary part would point outside Data.
    Wire* size = this->wires.Add(Mat<M>(2, 2, {1, 1, 1, 1}));
    EXPECT_EQ(Text(Solve<M>(sub, {size, this->Data3x3()})), Expect<M>(1, 1, {5}));
    EXPECT_TRUE(this->rec.Errors().empty());
}

// Elements are read down the columns of the source and written down the columns of the result. For
// 3x2 the sequence 1 4 2 5 3 6 fills column 0 with 1 4 2 and column 1 with 5 3 6. A smaller shape
// takes just the start of the sequence, so 1x2 gives 1 4.
TYPED_TEST(Rearrange, ReshapeLaysOutColumnMajor) {
    using M = TypeParam;
    struct Case {
        double rows, cols;
        std::initializer_list<double> values; // of [1 2 3; 4 5 6] taken down the columns
    };
    const Case cases[] = {
        {3, 2, {1, 5, 4, 3, 2, 6}},
        {1, 2, {1, 4}},
        {6, 1, {1, 4, 2, 5, 3, 6}},
        {2, 3, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        ReshapeComp reshape("X", 2, 2);
        Wire* v = this->wires.Add(Mat<M>(1, 2, {c.rows, c.cols}));
        Wire* a = this->wires.Add(Mat<M>(2, 3, {1, 2, 3, 4, 5, 6}));
        const int r = static_cast<int>(c.rows);
        const int k = static_cast<int>(c.cols);
        EXPECT_EQ(Text(Solve<M>(reshape, {v, a})), Text(Mat<M>(r, k, c.values)));
        EXPECT_EQ(OutSize(reshape), std::to_string(r) + "x" + std::to_string(k));
    }
    EXPECT_TRUE(this->rec.Errors().empty());
}

TYPED_TEST(Rearrange, ReshapeRefusesShapesItCannotFill) {
    using M = TypeParam;
    struct Case {
        double rows, cols;
        const char* message;
    };
    // The product is compared with the element count, here 4, before the signs are looked at. That
    // is why -65536 by -65536 counts as too large, while -2 by -2, whose product 4 fits, gets the
    // other message. 65536 * 65536 would wrap to 0 and 2147483647 * 2 to -2, and both would then
    // pass as small enough.
    const Case cases[] = {
        {3, 3, "Reshaped matrix is too large for target matrix"},
        // Products that would wrap in 32 bits.
        {65536, 65536, "Reshaped matrix is too large for target matrix"},
        {-65536, -65536, "Reshaped matrix is too large for target matrix"},
        {2147483647, 2, "Reshaped matrix is too large for target matrix"},
        {0, 4, "Reshape vector is not correct size."},
        {-2, -2, "Reshape vector is not correct size."},
        {-1, 3, "Reshape vector is not correct size."},
    };
    ReshapeComp reshape("X", 2, 2);
    Wire* a = this->wires.Add(Mat<M>(2, 2, {1, 2, 3, 4}));
    Solve<M>(reshape, {this->wires.Add(Mat<M>(1, 2, {4, 1})), a});
    ASSERT_EQ(OutSize(reshape), "4x1");
    for (const Case& c : cases) {
        this->rec.Clear();
        Wire* v = this->wires.Add(Mat<M>(1, 2, {c.rows, c.cols}));
        EXPECT_FALSE(reshape.PropagateSize(1, v, a, nullptr, nullptr, nullptr));
        EXPECT_EQ(this->rec.Errors(), Errors({c.message})) << c.rows << " " << c.cols;
        EXPECT_EQ(OutSize(reshape), "4x1");
        // Evaluation ignores the refused vector on v and keeps to the 4x1 shape accepted before
        // the loop.
        EXPECT_EQ(Text(Evaluate<M>(reshape, 1, {v, a})), Expect<M>(4, 1, {1, 3, 2, 4}));
    }
}

TYPED_TEST(Rearrange, ReshapeLeavesPositionsBeyondASmallerInputZero) {
    using M = TypeParam;
    ReshapeComp reshape("X", 2, 2);
    Wire* v = this->wires.Add(Mat<M>(1, 2, {3, 3}));
    // Sets a 3x3 shape with nine elements available, which the next propagation cannot replace
    // because the small input has four.
    Solve<M>(reshape, {v, this->Data3x3()});
    ASSERT_EQ(OutSize(reshape), "3x3");
    Wire* small = this->wires.Add(Mat<M>(2, 2, {1, 2, 3, 4}));
    EXPECT_FALSE(reshape.PropagateSize(1, v, small, nullptr, nullptr, nullptr));
    // Drops the message of the refused propagation, so the last check covers the evaluation alone.
    this->rec.Clear();
    // The four elements 1 3 2 4 fill column 0 and the top of column 1; the other five positions
    // are zero.
    EXPECT_EQ(Text(Evaluate<M>(reshape, 1, {v, small})),
              Expect<M>(3, 3, {1, 4, 0, 3, 0, 0, 2, 0, 0}));
    EXPECT_TRUE(this->rec.Errors().empty());
}

TYPED_TEST(Rearrange, TransposeExchangesRowsAndColumns) {
    using M = TypeParam;
    // One instance serves all three inputs, so the output size has to follow each new input rather
    // than stay at an earlier one.
    TransposeComp t("X", 2, 2);
    EXPECT_EQ(Text(Solve<M>(t, {this->wires.Add(Mat<M>(2, 3, {1, 2, 3, 4, 5, 6}))})),
              Expect<M>(3, 2, {1, 4, 2, 5, 3, 6}));
    EXPECT_EQ(OutSize(t), "3x2");
    EXPECT_EQ(Text(Solve<M>(t, {this->wires.Add(Mat<M>(1, 1, {7}))})), Expect<M>(1, 1, {7}));
    EXPECT_EQ(Text(Solve<M>(t, {this->wires.Add(Mat<M>(1, 3, {1, 2, 3}))})),
              Expect<M>(3, 1, {1, 2, 3}));
    EXPECT_EQ(OutSize(t), "3x1");
    EXPECT_TRUE(this->rec.Errors().empty());
}

TEST(RearrangeValues, TransposeDoesNotConjugate) {
    RecordingReporter rec;
    WireSet wires;
    TransposeComp t("X", 2, 2);
    // A conjugating transpose would turn 1+2i into 1-2i.
    Wire* in = wires.Add(Cx<ComplexDouble>(1, 2, {{1, 2}, {3, 0}}));
    EXPECT_EQ(Text(Solve<ComplexDouble>(t, {in})), "[1+2i; 3+0i]");
}

TEST(RearrangeValues, DoubleCornersAndShapesTruncate) {
    RecordingReporter rec;
    WireSet wires;
    SubMatrixComp sub("X", 2, 2);
    Wire* data = wires.Add(Mat<RealDouble>(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Truncated, the corners are 1, 0, 1, 2, which is the whole of row 1. Rounding would give row
    // 2 and column 3, outside Data.
    Wire* size = wires.Add(Mat<RealDouble>(2, 2, {1.9, 0.2, 1.99, 2.7}));
    EXPECT_EQ(Text(Solve<RealDouble>(sub, {size, data})), "[4 5 6]");

    ReshapeComp reshape("X", 2, 2);
    // Truncates to 1x3, the first column laid out as a row; rounding would ask for 2x4.
    Wire* v = wires.Add(Mat<RealDouble>(1, 2, {1.9, 3.99}));
    EXPECT_EQ(Text(Solve<RealDouble>(reshape, {v, data})), "[1 4 7]");
    EXPECT_TRUE(rec.Errors().empty());
}

// The control input is read in its own type even when the evaluation's type differs.
TEST(RearrangeValues, SizePropagationReadsTheControlInputInItsOwnType) {
    RecordingReporter rec;
    WireSet wires;
    SubMatrixComp sub("X", 2, 2);
    Wire* data = wires.Add(Mat<RealLong>(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Rows 1 to 2 of column 1, hence a 2x1 block holding 5 and 8.
    Wire* size = wires.Add(Mat<ComplexDouble>(2, 2, {1, 1, 2, 1}));
    EXPECT_TRUE(sub.PropagateSize(1, size, data, nullptr, nullptr, nullptr));
    EXPECT_EQ(OutSize(sub), "2x1");
    // The evaluation reads only Data, with the corners kept from the propagation.
    EXPECT_EQ(Text(Evaluate<RealLong>(sub, 1, {size, data})), "[5; 8]");
    EXPECT_TRUE(rec.Errors().empty());
    EXPECT_TRUE(rec.Errors().empty());
}

TEST(RearrangeValues, ConstructorsStartFromTheOutputPinSize) {
    RecordingReporter rec;
    WireSet wires;
    SubMatrixComp sub("X", 3, 2);
    EXPECT_EQ(sub.OutRows, 3);
    EXPECT_EQ(sub.OutCols, 2);
    // The bitwise OR is zero only when all four corners are zero.
    EXPECT_EQ(sub.I1 | sub.I2 | sub.J1 | sub.J2, 0);
    ReshapeComp reshape("X", 1, 4);
    EXPECT_EQ(reshape.NewRows, 1);
    EXPECT_EQ(reshape.NewColumns, 4);
    EXPECT_EQ(reshape.OutRows, 1);
    EXPECT_EQ(reshape.OutCols, 4);

    // Evaluated before any propagation succeeded: the block of the starting size at (0, 0).
    Wire* data = wires.Add(Mat<RealDouble>(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The end corner (5, 5) lies outside Data, so propagation fails and the constructor's 3x2 size
    // stays. The value below has that size, so evaluation takes its extent from the output size
    // and not from I2 and J2.
    Wire* size = wires.Add(Mat<RealDouble>(2, 2, {0, 0, 5, 5}));
    EXPECT_FALSE(sub.PropagateSize(1, size, data, nullptr, nullptr, nullptr));
    rec.Clear();
    EXPECT_EQ(Text(Evaluate<RealDouble>(sub, 1, {size, data})), "[1 2; 4 5; 7 8]");
    EXPECT_TRUE(rec.Errors().empty());
}

TEST(RearrangeValues, ShortControlInputsReadMissingElementsAsZero) {
    RecordingReporter rec;
    WireSet wires;
    SubMatrixComp sub("X", 2, 2);
    Wire* data = wires.Add(Mat<RealDouble>(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Only I1 and J1 are present. I2 and J2 are read as 0 with one message each, leaving the 1x1
    // block at (0, 0).
    Wire* size = wires.Add(Mat<RealDouble>(1, 2, {0, 0}));
    EXPECT_EQ(Text(Solve<RealDouble>(sub, {size, data})), "[1]");
    EXPECT_EQ(rec.Errors(), Errors({"Attempt to access an element not in the range",
                                    "Attempt to access an element not in the range"}));
}

TEST(RearrangeValues, NegativeCornersReadAsZeroWithTheAccessorsMessages) {
    RecordingReporter rec;
    WireSet wires;
    SubMatrixComp sub("X", 2, 2);
    Wire* data = wires.Add(Mat<RealDouble>(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Rows -1 to 0 make two rows, which fits, so a negative start alone is not refused. The
    // element in row -1 then reads as 0 with one message, and row 0 supplies the 1.
    Wire* size = wires.Add(Mat<RealDouble>(2, 2, {-1, 0, 0, 0}));
    EXPECT_EQ(Text(Solve<RealDouble>(sub, {size, data})), "[0; 1]");
    EXPECT_EQ(rec.Errors(), Errors({"Cannot get Illegal Real Matrix element"}));
}

} // namespace
} // namespace tnw::test
