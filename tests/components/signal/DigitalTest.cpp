/*
 * Checks the multiplexer, demultiplexer and register, together with the setup format they share.
 * The first two decide row by row and keep nothing, while the register carries its latched value
 * in HeldData from row to row, column to column and run to run. The order of Solve calls on one
 * register therefore matters, and most register cases build a new one. The tests also fix how
 * delays choose the target row and what happens when that row lies outside the matrix.
 */
#include "components/signal/Digital.h"
#include "support/KindTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

TEST(Mux, RealTypesUseTheThresholdComplexTypesAnExactZero) {
    RecordingReporter rec;
    MuxComp mux("X", 2, 2);
    WireSet w;
    // The matrix type follows from the selector passed in. mux is captured by reference, so the
    // later change of Threshold applies to the picks after it.
    const auto pick = [&](auto sel) {
        using M = decltype(sel);
        return Text(Solve<M>(
            mux, {w.Add(sel), w.Add(Reals<M>({10, 20, 30})), w.Add(Reals<M>({40, 50, 60}))}));
    };
    EXPECT_EQ(pick(Reals<RealDouble>({0, 1, 0.39})), "[10; 50; 30]");
    // A selector equal to the threshold already takes the second data input: 0.4 gives 40, while
    // 0.39 above gave 30.
    EXPECT_EQ(pick(Reals<RealDouble>({0.4, -1, 2})), "[40; 20; 60]");
    EXPECT_EQ(pick(Reals<RealLong>({0, 1, 5})), "[10; 50; 60]");
    // The threshold plays no part for complex types, and only the real part counts: 0.3 is below
    // 0.4 yet picks 40, and 0+1i picks 20.
    EXPECT_EQ(pick(Cx<ComplexDouble>(3, 1, {{0.3, 0}, {0, 1}, {-1, 0}})), "[40+0i; 20+0i; 60+0i]");
    EXPECT_EQ(pick(Cx<ComplexLong>(3, 1, {{0, 7}, {1, 0}, {0, 0}})), "[10+0i; 50+0i; 30+0i]");
    mux.Threshold = 1.5;
    EXPECT_EQ(pick(Reals<RealDouble>({1, 1.5, 0})), "[10; 50; 30]");
    EXPECT_EQ(OutSize(mux), "3x1");
    EXPECT_TRUE(rec.messages.empty());
}

TEST(Demux, RoutesExactZeroAndOneAndZeroesTheRest) {
    DemuxComp demux("X", 2, 2);
    WireSet w;
    // The selectors 2 and 0.5 match neither output, so their data, 7 and 8, appears on none.
    const InWires real{w.Add(Reals<RealDouble>({0, 1, 2, 0.5})),
                       w.Add(Reals<RealDouble>({5, 6, 7, 8}))};
    EXPECT_EQ(Text(Evaluate<RealDouble>(demux, 1, real)), "[5; 0; 0; 0]");
    EXPECT_EQ(Text(Evaluate<RealDouble>(demux, 2, real)), "[0; 6; 0; 0]");
    // The imaginary part of the selector is ignored: 0+3i routes to output 1 and 1+1i to output 2.
    // The data passes with both its parts.
    const InWires cx{w.Add(Cx<ComplexLong>(2, 1, {{0, 3}, {1, 1}})),
                     w.Add(Mat<ComplexLong>(2, 1, {5, 6}))};
    EXPECT_EQ(Text(Evaluate<ComplexLong>(demux, 1, cx)), "[5+50i; 0+0i]");
    EXPECT_EQ(Text(Evaluate<ComplexLong>(demux, 2, cx)), "[0+0i; 6+60i]");
    demux.PropagateSize(2, real[0], real[1], nullptr, nullptr, nullptr);
    EXPECT_EQ(demux.GetOutPinRows(1), 4);
}

TEST(Digital, SetupFileRoundTripsWithWholeDelays) {
    RecordingReporter rec;
    TempDir dir;
    MuxComp mux("X", 2, 2);
    const std::string file = dir.File("m.sup");
    EXPECT_EQ(mux.WriteSetup(file), 1);
    EXPECT_EQ(TempDir::Read(file),
              "Low Level\r\n1.2\r\nHigh Level\r\n2\r\nThreshold\r\n0.4\r\n"
              "Rise Delay\r\n0\r\nFall Delay\r\n0\r\nNumber of Bits\r\n32\r\n");
    mux.LowLevel = 0.123456789;
    // A million is written in full as 1000000, not in the exponent form a double might take.
    mux.RiseDelay = 1000000;
    mux.FallDelay = -2;
    mux.NumBits = -7;
    mux.WriteSetup(file);
    const std::string text = TempDir::Read(file);
    EXPECT_NE(text.find("Rise Delay\r\n1000000\r\nFall Delay\r\n-2\r\nNumber of Bits\r\n-7\r\n"),
              std::string::npos);
    // A demultiplexer reads the multiplexer's file, which works because both kinds use the same
    // fields in the same order.
    DemuxComp back("X", 2, 2);
    EXPECT_EQ(back.ReadSetup(file), 1);
    EXPECT_EQ(back.LowLevel, 0.123456789);
    EXPECT_EQ(back.RiseDelay, 1000000);
    EXPECT_EQ(back.FallDelay, -2);
    EXPECT_EQ(back.NumBits, -7);
    back.WriteSetup(dir.File("b.sup"));
    EXPECT_EQ(TempDir::Read(dir.File("b.sup")), text);
    EXPECT_TRUE(rec.messages.empty());
}

TEST(Digital, DelaysAlsoReadAsWholeDoublesButNotAsFractions) {
    TempDir dir;
    const auto file = [&](const char* rise) {
        // The names a to f are not the real field names, so this read relies on the order of the
        // values and not on the names.
        return dir.Put("d.sup", std::string("a\r\n0\r\nb\r\n2\r\nc\r\n1\r\nd\r\n") + rise +
                                    "\r\ne\r\n3\r\nf\r\n8\r\n");
    };
    MuxComp mux("X", 2, 2);
    mux.ReadSetup(file("1e+06"));
    EXPECT_EQ(mux.RiseDelay, 1000000);
    EXPECT_EQ(mux.FallDelay, 3);
    EXPECT_EQ(mux.NumBits, 8);
    EXPECT_EQ(mux.Threshold, 1); // read, never recomputed

    MuxComp bad("X", 2, 2);
    EXPECT_THROW(bad.ReadSetup(file("2.5")), ConversionError);
    EXPECT_EQ(bad.Threshold, 1); // values before the bad one stay read
    EXPECT_EQ(bad.RiseDelay, 0);
    // 1e+10 is a whole number, but it does not fit in 32 bits.
    EXPECT_THROW(bad.ReadSetup(file("1e+10")), ConversionError);
}

RealDouble Column(std::initializer_list<double> v) {
    return Reals<RealDouble>(v);
}

TEST(Register, LatchesOnRisingEdgesAndCarriesHeldDataOver) {
    RecordingReporter rec;
    RegisterComp reg("X", 2, 2);
    EXPECT_EQ(reg.Threshold, 1.25);
    WireSet w;
    // The clock passes 1.25 at row 1, so 6 is latched and written one row later, at row 2. Row 2
    // is still high and gives no new edge, so 7 is ignored.
    const InWires in{w.Add(Column({0, 2.5, 2.5, 0, 2.5})), w.Add(Column({5, 6, 7, 8, 9}))};
    // Row 0 is never written; the edge at row 4 would write row 5, so 6 stays latched.
    EXPECT_EQ(Text(Solve<RealDouble>(reg, in)), "[0; 0; 6; 6; 6]");
    EXPECT_EQ(reg.HeldData[0], 6);
    // A second wire or the next run starts from what was latched.
    EXPECT_EQ(Text(Solve<RealDouble>(reg, in)), "[0; 6; 6; 6; 6]");

    // Column c starts from what column c - 1 latched.
    RegisterComp cols("X", 2, 2);
    cols.RiseDelay = 0;
    cols.FallDelay = 0;
    // Column 0 is high in its first row, which counts as a rising edge and latches floor(3.7) = 3.
    // Column 1 has no edge, so its two 3s are carried over.
    const InWires two{w.Add(Mat<RealDouble>(2, 2, {2.5, 0, 0, 0})),
                      w.Add(Mat<RealDouble>(2, 2, {3.7, 1, -0.5, 2}))};
    EXPECT_EQ(Text(Solve<RealDouble>(cols, two)), "[3 3; 3 3]");
    EXPECT_EQ(rec.messages, std::vector<std::string>{});
}

TEST(Register, DelaysStagesAndTypes) {
    WireSet w;
    struct Case {
        double rise, fall;
        std::int32_t stages;
        std::initializer_list<double> clk, data;
        const char* expected;
    };
    // In the second case row 0 latches 5 and writes row 1. Rows 1 and 2 have data 0, below 5, so
    // the fall delay of 2 puts the held 5 in rows 3 and 4. Row 3 latches 3, also below 5, and
    // writes row 5.
    const Case cases[] = {
        // No delay: every row written; floor of the data (-0.5 latches -1).
        {0, 0, 1, {2, 0, 2, 0}, {6.7, 1, -0.5, 1}, "[6; 6; -1; -1]"},
        // Data below the held value takes the fall delay, above it the rise delay, edge or
        // not: row 2 is reached by no step.
        {1, 2, 1, {2, 0, 0, 2, 0, 0}, {5, 0, 0, 3, 0, 0}, "[0; 5; 0; 5; 5; 3]"},
        // A delay past the last row stores nothing and keeps what was latched.
        {2147483647, 2147483647, 1, {2, 2}, {4, 4}, "[0; 0]"},
        // More stages than the arrays hold run only the 100 there are.
        {0, 0, 1000, {2, 0}, {4, 1}, "[4; 4]"},
    };
    for (const Case& c : cases) {
        RegisterComp reg("X", 2, 2);
        reg.RiseDelay = c.rise;
        reg.FallDelay = c.fall;
        reg.NumStages = c.stages;
        const RealDouble clk = Column(c.clk);
        const RealDouble data = Column(c.data);
        EXPECT_EQ(Text(Solve<RealDouble>(reg, {w.Add(clk), w.Add(data)})), c.expected)
            << c.rise << " " << c.fall;
    }
    // Real long latches values as they are; complex types give zeros and latch nothing.
    RegisterComp reg("X", 2, 2);
    reg.RiseDelay = 0;
    reg.FallDelay = 0;
    EXPECT_EQ(Text(Solve<RealLong>(
                  reg, {w.Add(Reals<RealLong>({3, 3})), w.Add(Reals<RealLong>({-7, 2}))})),
              "[-7; -7]");
    EXPECT_EQ(Text(Solve<ComplexDouble>(
                  reg, {w.Add(Reals<ComplexDouble>({3, 3})), w.Add(Reals<ComplexDouble>({1, 2}))})),
              "[0+0i; 0+0i]");
    // The complex run had a high clock and data of 1 and 2, yet -7 from the long run is still
    // held.
    EXPECT_EQ(reg.HeldData[0], -7);
}

// A target row above the first goes to the element store, which refuses it with its message
// and ends that row's stages; nothing is latched by the refused store.
TEST(Register, ATargetRowAboveTheFirstIsRefusedByTheStore) {
    RecordingReporter rec;
    WireSet w;
    const struct {
        double delay;
        std::vector<std::string> errors;
    } cases[] = {
        {-1, {"error: Real Matrix element cannot be set"}},
        {-2,
         {"error: Attempt to access an element not in the range",
          "error: Real Matrix element cannot be set"}},
        {-5, std::vector<std::string>(2, "error: Attempt to access an element not in the range")},
    };
    // With a delay of -1, row 0 aims at row -1 and is refused, while row 1 aims at row 0 and is
    // accepted. With -2 the targets are -2 and -1, which give different messages; with -5 both are
    // far outside and give the same one.
    for (const auto& c : cases) {
        rec.Clear();
        RegisterComp reg("X", 2, 2);
        reg.RiseDelay = c.delay;
        reg.FallDelay = c.delay;
        EXPECT_EQ(Text(Solve<RealDouble>(reg, {w.Add(Column({2, 2})), w.Add(Column({4, 4}))})),
                  "[0; 0]")
            << c.delay;
        // Row 0 has a rising edge with data 4, so a 0 here shows that the value is latched only
        // after a store succeeds.
        EXPECT_EQ(reg.HeldData[0], 0);
        EXPECT_EQ(rec.Errors(), c.errors) << c.delay;
    }
}

TEST(Register, SetupFileAddsTheStageCount) {
    RecordingReporter rec;
    TempDir dir;
    RegisterComp reg("X", 2, 2);
    // A negative stage count is written and read back as it stands, without being limited to a
    // usable range.
    reg.NumStages = -3;
    const std::string file = dir.File("r.sup");
    EXPECT_EQ(reg.WriteSetup(file), 1);
    const std::string text = "Low Level\r\n0\r\nHigh Level\r\n2.5\r\nThreshold\r\n1.25\r\n"
                             "Rise Delay\r\n1\r\nFall Delay\r\n1\r\nNumber of Bits\r\n32\r\n"
                             "Number of stages\r\n-3\r\n";
    EXPECT_EQ(TempDir::Read(file), text);
    RegisterComp back("X", 2, 2);
    EXPECT_EQ(back.ReadSetup(file), 1);
    EXPECT_EQ(back.NumStages, -3);
    EXPECT_EQ(back.ReadSetup(dir.File("none.sup")), 1);
    EXPECT_EQ(rec.Errors(),
              FileErrors({{"Cannot open setup file for read", dir.File("none.sup")}}));
}

} // namespace
} // namespace tnw::test
