/*
 * Checks a row delay in the four matrix types: output row r comes from input row r - Delay, and
 * rows that fall outside the input take InitialValue. A typed test compares whole matrices over
 * positive, zero, negative and extreme delays, while plain tests cover the conversion of the fill
 * and the setup file.
 */
#include "components/signal/Delayn.h"
#include "support/KindTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

template <typename M> class DelaynTyped : public ::testing::Test {};
TYPED_TEST_SUITE(DelaynTyped, AllMatrixTypes);

TYPED_TEST(DelaynTyped, ShiftsRowsAndFillsFromInitialValue) {
    using M = TypeParam;
    RecordingReporter rec;
    struct Case {
        std::int32_t delay;
        double initial;
        std::initializer_list<double> expected; // per column of [1 4; 2 5; 3 6]
        // Row by row, F where the element is the fill (both parts of a complex one), . where
        // it is moved from the input (imaginary part 0).
        const char* filled;
    };
    // With Delay 1, row 0 would need row -1 and is filled, while rows 1 and 2 take input rows 0
    // and 1. With Delay -1, row 2 would need row 3, so the fill moves to the end.
    const Case cases[] = {
        {1, 0.0, {0, 0, 1, 4, 2, 5}, "FF...."},
        {0, 0.0, {1, 4, 2, 5, 3, 6}, "......"},
        {3, 7.0, {7, 7, 7, 7, 7, 7}, "FFFFFF"},
        {-1, 9.0, {2, 5, 3, 6, 9, 9}, "....FF"},
        // Far beyond the rows either way: no wrap of r - Delay in 32 bits.
        {-2147483647 - 1, 8.0, {8, 8, 8, 8, 8, 8}, "FFFFFF"},
        {2147483647, 8.0, {8, 8, 8, 8, 8, 8}, "FFFFFF"},
    };
    for (const Case& c : cases) {
        DelaynComp d("X", 2, 2);
        d.Delay = c.delay;
        d.InitialValue = c.initial;
        WireSet w;
        const M out = Solve<M>(d, {w.Add(Mat<M>(3, 2, {1, 4, 2, 5, 3, 6}))});
        M expected = Mat<M>(3, 2, c.expected);
        for (std::uint32_t i = 0; i < 6; ++i)
            if (c.filled[i] == 'F') {
                // Mat chooses its own imaginary parts for complex types, so the fill elements are
                // stored again with the initial value in both parts. The index i runs row by row
                // over two columns.
                const auto v = elem::FromDouble<ElementType<M>>(c.initial);
                Store(expected, i / 2, i % 2, {v, v});
            }
        EXPECT_EQ(Text(out), Text(expected)) << TypeLabel<M>() << " delay " << c.delay;
        EXPECT_EQ(OutSize(d), "3x2");
    }
    EXPECT_TRUE(rec.messages.empty());
}

TEST(Delayn, LongTypesTruncateTheFillAndComplexFillsBothParts) {
    DelaynComp d("X", 2, 2);
    d.InitialValue = 2.7;
    WireSet w;
    // Delay is left at its default of 1, so only row 0 is filled; 2.7 is truncated to 2, not
    // rounded to 3.
    EXPECT_EQ(Text(Solve<RealLong>(d, {w.Add(Reals<RealLong>({1, 2, 3}))})), "[2; 1; 2]");
    EXPECT_EQ(Text(Solve<ComplexLong>(d, {w.Add(Reals<ComplexLong>({1, 2, 3}))})),
              "[2+2i; 1+0i; 2+0i]");
    // A one-row input with a delay of 1 has no row to move, so the whole output is fill.
    d.InitialValue = 2.5;
    EXPECT_EQ(Text(Solve<ComplexDouble>(d, {w.Add(Reals<ComplexDouble>({1}))})), "[2.5+2.5i]");
}

TEST(Delayn, SetupFileRoundTripsAndKeepsValuesOnFailure) {
    RecordingReporter rec;
    TempDir dir;
    DelaynComp d("X", 2, 2);
    d.Delay = -3;
    d.InitialValue = 0.123456789;
    const std::string file = dir.File("d.sup");
    EXPECT_EQ(d.WriteSetup(file), 1);
    const std::string text = "Delay\r\n-3\r\nInitial Value\r\n0.123456789\r\n";
    EXPECT_EQ(TempDir::Read(file), text);
    DelaynComp back("X", 2, 2);
    EXPECT_EQ(back.ReadSetup(file), 1);
    EXPECT_EQ(back.Delay, -3);
    EXPECT_EQ(back.InitialValue, 0.123456789);
    // Writing what was read and comparing the bytes shows that the text form of the double loses
    // nothing.
    back.WriteSetup(dir.File("again.sup"));
    EXPECT_EQ(TempDir::Read(dir.File("again.sup")), text);

    // 1 also when the file is missing; nothing changes.
    EXPECT_EQ(back.ReadSetup(dir.File("none.sup")), 1);
    EXPECT_EQ(back.WriteSetup(dir.File("no/dir.sup")), 1);
    EXPECT_EQ(back.Delay, -3);
    EXPECT_EQ(rec.Errors(),
              FileErrors({{"Cannot open setup file for read", dir.File("none.sup")},
                          {"Cannot open setup file for write", dir.File("no/dir.sup")}}));
}

} // namespace
} // namespace tnw::test
