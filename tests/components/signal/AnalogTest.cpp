/*
 * Checks the analog kinds by feeding small matrices through wires and comparing the output with
 * values worked out from the circuit constants. The amplifier, comparator and integrator tests
 * follow the same path: gain or integration first, then the supply rails, then the divider formed
 * by output and load resistance. Types a kind does not compute give zeros of the expected size
 * instead of an error. The last test takes the four kinds through their setup files, using one
 * instance to write and another to read.
 */
#include "components/signal/Analog.h"
#include "components/signal/Placeholders.h"
#include "support/KindTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

// Load over load plus output resistance, 10000 / (10000 + 10), about 0.999. It scales the value
// after the rails, so an output at the 5 V rail reads about 4.995.
constexpr double kK = 1e4 / 10010; // the default divider

TEST(OpAmp, TransferRailsAndOneSidedCurrentLimit) {
    RecordingReporter rec;
    struct Case {
        double inM, inP, rload;
        double expected;
    };
    // The expected values follow (inM + 2 * (inP + 1e-5)) * gain, where 1e4 / 10002 is the closed
    // loop with a gain of 10000. With inP = 3 the stage would reach about 5.999, so the rail cuts
    // it to 5 before the divider. With a load of 100 the divided value would be about 1.82, and
    // the limit 100 * 0.01 holds it at 1.
    const double gain = kK * 1e4 / 10002;
    const Case cases[] = {
        {0, 0, 1e4, 2e-5 * gain},        // the offset alone
        {0, 1, 1e4, 2 * 1.00001 * gain}, // about 1.998
        {1, 0, 1e4, (2e-5 + 1) * gain},  // the negative input enters with a plus sign
        {0, 3, 1e4, kK * 5},             // upper rail
        {0, -3, 1e4, kK * -5},           // lower rail; no current limit below
        {0, 1, 100, 1.0},                // current limit: Rload * Imax
    };
    for (const Case& c : cases) {
        OpAmpComp amp("X", 2, 2);
        amp.OutputLoadResistance = c.rload;
        WireSet w;
        const RealDouble out = Solve<RealDouble>(
            amp, {w.Add(Reals<RealDouble>({c.inM})), w.Add(Reals<RealDouble>({c.inP}))});
        EXPECT_NEAR(out.At(0, 0), c.expected, 1e-12) << c.inM << " " << c.inP;
    }
    EXPECT_TRUE(rec.messages.empty());
}

TEST(OpAmp, UnequalInputsKeepTheSizeAndOtherTypesGiveZeros) {
    OpAmpComp amp("X", 2, 2);
    WireSet w;
    // Three rows against one are refused, and the output pin keeps the 2x2 it was constructed
    // with.
    EXPECT_FALSE(amp.PropagateSize(1, w.Add(Reals<RealDouble>({1, 2, 3})),
                                   w.Add(Reals<RealDouble>({1})), nullptr, nullptr, nullptr));
    EXPECT_EQ(OutSize(amp), "2x2");
    // Real long wires also serve the complex double evaluation, as both results are zeros that
    // take only their three rows from the input.
    const InWires in{w.Add(Reals<RealLong>({1, 2, 3})), w.Add(Reals<RealLong>({1, 2, 3}))};
    EXPECT_EQ(Text(Solve<RealLong>(amp, in)), "[0; 0; 0]");
    EXPECT_EQ(Text(Evaluate<ComplexDouble>(amp, 1, in)), "[0+0i; 0+0i; 0+0i]");
}

TEST(Comparitor, GainThenRailsThenDivider) {
    struct Case {
        double inP, inM;
        double real;
        std::int32_t asLong;
    };
    // The stage computes (inP - inM - 1e-5) * 1e4, limited to +-5, then times kK. Equal inputs
    // therefore leave -0.1 from the offset, and 1.1e-4 gives 1 before the divider, between the
    // rails.
    const Case cases[] = {
        {1, 0, 5 * kK, 4},
        {0, 1, -5 * kK, -4},
        {1.1e-4, 0, (1.1e-4 - 1e-5) * 1e4 * kK, 0},
        {2, 2, -0.1 * kK, 0},
    };
    WireSet w;
    for (const Case& c : cases) {
        ComparitorComp cmp("X", 2, 2);
        const RealDouble out = Solve<RealDouble>(
            cmp, {w.Add(Reals<RealDouble>({c.inP})), w.Add(Reals<RealDouble>({c.inM}))});
        EXPECT_NEAR(out.At(0, 0), c.real, 1e-12) << c.inP << " " << c.inM;
        // Long results truncate toward zero: 4.995 becomes 4 and -4.995 becomes -4. The 1.1e-4
        // input is already 0 as a long element, so that case gives 0 as well.
        const RealLong asLong = Solve<RealLong>(
            cmp, {w.Add(Reals<RealLong>({c.inP})), w.Add(Reals<RealLong>({c.inM}))});
        EXPECT_EQ(asLong.At(0, 0), c.asLong) << c.inP << " " << c.inM;
    }
    // No current limit: a small load still gets k times the rail.
    ComparitorComp cmp("X", 2, 2);
    cmp.OutputLoadResistance = 100;
    EXPECT_NEAR(
        Solve<RealDouble>(cmp, {w.Add(Reals<RealDouble>({1})), w.Add(Reals<RealDouble>({0}))})
            .At(0, 0),
        5 * 100.0 / 110, 1e-12);
}

TEST(Integrator, IntegratesDownEachColumnThroughTheStage) {
    RecordingReporter rec;
    IntegratorComp integ("X", 2, 2);
    WireSet w;
    // Defaults: the first row already reaches the upper rail and stays there.
    RealDouble out = Solve<RealDouble>(integ, {w.Add(Mat<RealDouble>(2, 2, {0, 0, 0, 0})),
                                               w.Add(Mat<RealDouble>(2, 2, {1, 1, 1, 1}))});
    // R C is 0.1 by default, so an input of 1 adds (1 + 1e-5) / 0.1, about 10, in one row, which
    // is past the rail of 5.
    for (std::uint32_t r = 0; r < 2; ++r)
        for (std::uint32_t c = 0; c < 2; ++c)
            EXPECT_NEAR(out.At(r, c), 5 * kK, 1e-12);

    // R C = 10: each row adds about 0.01 and the state decays by k; every column starts again
    // from InitialValue.
    integ.Resistor = 1e6;
    // A nonzero start shows that column 1 begins again from 1 and not from the last row of column
    // 0.
    integ.InitialValue = 1;
    out = Solve<RealDouble>(integ, {w.Add(Mat<RealDouble>(2, 2, {0, 0, 0, 0})),
                                    w.Add(Mat<RealDouble>(2, 2, {0.1, 0.2, 0.1, 0.2}))});
    const double d1 = (0.1 + 1e-5) / 10;
    const double d2 = (0.2 + 1e-5) / 10;
    EXPECT_NEAR(out.At(0, 0), (d1 + 1) * kK, 1e-12);
    // The state carried to the next row is the output after the divider, so kK applies twice to
    // the first step: 1.010001 * kK is about 1.00899, and (0.010001 + 1.00899) * kK is about
    // 1.01797.
    EXPECT_NEAR(out.At(1, 0), (d1 + (d1 + 1) * kK) * kK, 1e-12);
    EXPECT_NEAR(out.At(0, 1), (d2 + 1) * kK, 1e-12);
    EXPECT_TRUE(rec.messages.empty());
}

TEST(Integrator, DifferentiatorAndPlaceholdersComputeNothing) {
    WireSet w;
    const InWires in{w.Add(Mat<RealDouble>(2, 3, {1, 2, 3, 4, 5, 6})),
                     w.Add(Mat<RealDouble>(2, 3, {1, 2, 3, 4, 5, 6}))};
    DifferentiatorComp diff("X", 2, 2);
    // The 2x3 input gives a single row here, while the placeholders below keep both rows.
    EXPECT_EQ(Text(Solve<RealDouble>(diff, in)), "[0 0 0]");
    FourQuadComp quad("X", 2, 2);
    // The second input is 1x1, so the 2x3 results show that the size comes from the first input.
    const InWires unequal{in[0], w.Add(Reals<RealDouble>({1}))};
    EXPECT_EQ(Text(Solve<RealDouble>(quad, unequal)), "[0 0 0; 0 0 0]");
    PowerSpectrumComp power("X", 2, 2);
    EXPECT_EQ(Text(Solve<ComplexLong>(power, unequal)), "[0+0i 0+0i 0+0i; 0+0i 0+0i 0+0i]");
    IntegratorComp integ("X", 2, 2);
    EXPECT_EQ(Text(Solve<RealLong>(integ, in)), "[0 0 0; 0 0 0]");
}

TEST(Analog, SetupFilesRoundTripByteForByte) {
    RecordingReporter rec;
    TempDir dir;
    struct Case {
        std::unique_ptr<AnalogComponent> kind;
        std::unique_ptr<AnalogComponent> fresh;
        std::string text;
    };
    // Case owns its components through unique_ptr and cannot be copied, so the cases are pushed
    // one at a time instead of given as an initializer list.
    std::vector<Case> cases;
    cases.push_back({std::make_unique<OpAmpComp>("X", 2, 2), std::make_unique<OpAmpComp>("Y", 2, 2),
                     "Gain\r\n10000\r\nOffset\r\n1e-05\r\nOutput Resistance\r\n10"
                     "\r\nMax Output Current\r\n0.01\r\nBandwidth\r\n1e+07\r\nOutput Load "
                     "Resistance\r\n10000\r\nSupply Plus\r\n5\r\nSupply Minus\r\n-5\r\nNegative "
                     "Gain Factor\r\n1"});
    cases.push_back({std::make_unique<ComparitorComp>("X", 2, 2),
                     std::make_unique<ComparitorComp>("Y", 2, 2),
                     "Gain\r\n10000\r\nOffset\r\n1e-05\r\nOutput Resistance\r\n10"
                     "\r\nMax Output Current\r\n0.01\r\nBandwidth\r\n1e+07\r\nOutput Load "
                     "Resistance\r\n10000\r\nSupply Plus\r\n5\r\nSuupply Minus\r\n-5\r\n"});
    const std::string rc = "Offset\r\n1e-05\r\nOutput Resistance\r\n10\r\nMax "
                           "Output Current\r\n0.01\r\nOutput Load Resistance\r\n10000\r\nSupply "
                           "Plus\r\n5\r\nSupply Minus\r\n-5\r\nResistor\r\n10000\r\nCapacitor\r\n"
                           "1e-05\r\n";
    cases.push_back({std::make_unique<IntegratorComp>("X", 2, 2),
                     std::make_unique<IntegratorComp>("Y", 2, 2), rc + "Initial Value\r\n0\r\n"});
    cases.push_back({std::make_unique<DifferentiatorComp>("X", 2, 2),
                     std::make_unique<DifferentiatorComp>("Y", 2, 2), rc});
    // The text is compared byte for byte, key spelling and final line end included. The
    // amplifier's file ends without a line end, the other three with one.
    for (Case& c : cases) {
        const std::string file = dir.File("a.sup");
        EXPECT_EQ(c.kind->WriteSetup(file), 1);
        EXPECT_EQ(TempDir::Read(file), c.text) << c.kind->ComponentName;
        // Change every value on the way back, then write again.
        std::string changed = c.text;
        // The pattern matches a value that begins with 5, which in these texts is Supply Plus, and
        // turns it into 7.25. The search resumes after the replaced start, so it cannot find the
        // same place twice.
        for (std::size_t at = changed.find("\r\n5"); at != std::string::npos;
             at = changed.find("\r\n5", at + 3))
            changed.replace(at, 3, "\r\n7.25");
        TempDir::Write(file, changed);
        // fresh still has its defaults, so 7.25 can reach b.sup only by way of the file.
        EXPECT_EQ(c.fresh->ReadSetup(file), 1);
        EXPECT_EQ(c.fresh->WriteSetup(dir.File("b.sup")), 1);
        EXPECT_EQ(TempDir::Read(dir.File("b.sup")), changed) << c.kind->ComponentName;
    }
    EXPECT_TRUE(rec.messages.empty());
    OpAmpComp amp("X", 2, 2);
    // ReadSetup returns 1 even when the file cannot be opened; the failure shows only in the
    // reported error, and Gain keeps its default.
    EXPECT_EQ(amp.ReadSetup(dir.File("none.sup")), 1);
    EXPECT_EQ(amp.Gain, 1e4);
    EXPECT_EQ(rec.Errors(),
              FileErrors({{"Cannot open setup file for read", dir.File("none.sup")}}));
}

} // namespace
} // namespace tnw::test
