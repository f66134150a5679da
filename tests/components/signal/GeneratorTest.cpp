#include "components/signal/Generator.h"
#include "components/basic/Constant.h"
#include "core/RandomNumbers.h"
#include "model/Factory.h"
#include "model/MatrixEditorModel.h"
#include "support/KindTestSupport.h"
#include "support/TempDir.h"

#include <cmath>

namespace tnw::test {
namespace {

class GeneratorTest : public ::testing::Test {
protected:
    // The waveform synthesised from the settings as they stand.
    std::vector<double> Real(Waveform type, std::int32_t points) {
        EXPECT_TRUE(gen.Synthesize(static_cast<std::int32_t>(type), points,
                                   GeneratorComp::WaveForm::Real, gen));
        const RealDouble& wave = gen.Held<RealDouble>();
        std::vector<double> out;
        for (std::uint32_t r = 0; r < wave.GetRows(); ++r)
            out.push_back(wave.At(r, 0));
        return out;
    }
    std::string Complex(Waveform type, std::int32_t points) {
        EXPECT_TRUE(gen.Synthesize(static_cast<std::int32_t>(type), points,
                                   GeneratorComp::WaveForm::Complex, gen));
        return Text(gen.Held<ComplexDouble>());
    }

    RecordingReporter rec;
    TempDir dir;
    GeneratorComp gen{"X", 2, 1};
};

TEST_F(GeneratorTest, ANewGeneratorOutputsOnes) {
    std::unique_ptr<Component> placed = MakeComponent("Generator", "X");
    Component& c = *placed;
    EXPECT_TRUE(c.IsSource);
    EXPECT_EQ(OutSize(c), "2x1");
    EXPECT_EQ(Text(Evaluate<RealDouble>(c, 1, {})), "[1; 1]");
    EXPECT_EQ(Text(Evaluate<ComplexLong>(c, 1, {})), "[1+1i; 1+1i]");
    EXPECT_EQ(gen.TypeItemIndex, 0);
    EXPECT_EQ(gen.NumberPoints, 200);
    EXPECT_EQ(gen.Period, 100.0);
    EXPECT_EQ(gen.Width, 0.0);
    EXPECT_EQ(gen.Component::Width, 72);
    // A value handed over sizes output pin 0, whatever pin it names.
    EXPECT_TRUE(gen.SetValueRealLong(Mat<RealLong>(3, 1, {4, 5, 6}), 3, 1, 7));
    EXPECT_EQ(OutSize(gen), "3x1");
    EXPECT_EQ(Text(Evaluate<RealLong>(gen, 1, {})), "[4; 5; 6]");
    EXPECT_EQ(Text(Evaluate<RealDouble>(gen, 1, {})), "[1; 1]");
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(GeneratorTest, SineAndItsComplexForm) {
    const std::vector<double> sine = Real(Waveform::Sine, 200);
    ASSERT_EQ(sine.size(), 200u);
    EXPECT_EQ(sine[0], 0.0);
    EXPECT_EQ(sine[25], std::sin(6.28318 * 25 / 100));
    EXPECT_NEAR(sine[50], 0.0, 1e-5);
    EXPECT_NEAR(sine[75], -1.0, 1e-9);
    EXPECT_NEAR(sine[125], 1.0, 1e-9); // two periods
    gen.LevelMinus = 0;
    gen.LevelPlus = 2;
    EXPECT_NEAR(Real(Waveform::Sine, 200)[75], 0.0, 1e-9);
    EXPECT_EQ(OutSize(gen), "200x1");
    gen.LevelPlus = 1;
    gen.Period = 4;
    EXPECT_EQ(Complex(Waveform::Sine, 2), "[1+0i; " + FormatDouble(std::cos(6.28318 / 4)) + "+" +
                                              FormatDouble(std::sin(6.28318 / 4)) + "i]");
    // A real synthesis leaves the complex value alone, and the other way round.
    EXPECT_EQ(gen.Held<RealDouble>().GetRows(), 200u);
    EXPECT_EQ(OutSize(gen), "2x1");
}

TEST_F(GeneratorTest, PulseRampAndExpotential) {
    gen.LevelMinus = 0;
    gen.LevelPlus = 1;
    gen.Period = 10.9;
    gen.Width = 3;
    const std::vector<double> pulse = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    EXPECT_EQ(Real(Waveform::Pulse, 12), pulse);
    EXPECT_EQ(Complex(Waveform::Pulse, 2), "[1+1i; 1+1i]");
    // A period that truncates to 0 has no pulses.
    gen.Period = 0.5;
    EXPECT_EQ(Real(Waveform::Pulse, 3), (std::vector<double>{0, 0, 0}));

    EXPECT_EQ(Real(Waveform::Ramp, 4), (std::vector<double>{0, 0.25, 0.5, 0.75}));
    EXPECT_EQ(Real(Waveform::Ramp, 1), (std::vector<double>{0}));
    gen.LevelMinus = 1;
    gen.LevelPlus = 8;
    const std::vector<double> exp = Real(Waveform::Expotential, 4);
    ASSERT_EQ(exp.size(), 4u);
    EXPECT_EQ(exp[0], 1.0);
    EXPECT_NEAR(exp[1], 2.0, 1e-12);
    EXPECT_NEAR(exp[3], 8.0, 1e-12);
    gen.LevelMinus = 0;
    const std::vector<double> fromZero = Real(Waveform::Expotential, 3);
    EXPECT_EQ(fromZero[0], 1e-9);
    EXPECT_NEAR(fromZero[2], 8.0, 1e-9);
    EXPECT_EQ(Real(Waveform::Expotential, 1), (std::vector<double>{1e-9}));
    EXPECT_TRUE(rec.messages.empty());
}

// Noise draws from the program's one sequence, which the matrix editor's random fill advances
// too: whole numbers from 0 to 32, re first, whatever Min and Max say.
TEST_F(GeneratorTest, NoiseContinuesTheProgramsRandomSequence) {
    ResetProgramRandom();
    RandomNumbers expected;
    ConstantComp cell("X", 1, 1);
    MatrixEditorModel editor;
    editor.SetComponent(&cell);
    editor.FormActivate();
    editor.RowColumnEnter("1", "1");
    ASSERT_TRUE(editor.RandomItemClick());
    EXPECT_EQ(editor.Cell(0, 0), std::to_string(expected.Next()));

    const std::vector<double> noise = Real(Waveform::Noise, 3);
    for (double v : noise)
        EXPECT_EQ(v, expected.Next() / 1000);
    const double re = expected.Next() / 1000;
    const double im = expected.Next() / 1000;
    EXPECT_EQ(Complex(Waveform::Noise, 1), "[" + FormatDouble(re) + "+" + FormatDouble(im) + "i]");
}

TEST_F(GeneratorTest, SweepLengthensItsPeriodWhileItExceedsTen) {
    // Min -1, Max 1, 4 points: d = 2, the period starts at 1 and stays there, since 1 / 1 is
    // not above 10.
    const std::vector<double> slow = Real(Waveform::Sweep, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(slow[i], std::sin(((4 * 6.28318) / 1.0 * i) / 4)) << i;
    // The defaults: the period 99 grows by 100 after every sample.
    const std::vector<double> sweep = Real(Waveform::Sweep, 200);
    EXPECT_EQ(sweep[1], std::sin(((200 * 6.28318) / 199.0 * 1) / 200));
    EXPECT_EQ(sweep[2], std::sin(((200 * 6.28318) / 299.0 * 2) / 200));
    // One point: d = 0.5, a period of -0.5, so the first angle is -0.
    EXPECT_EQ(Complex(Waveform::Sweep, 1), "[1-0i]");
}

// A count no matrix can hold is refused with the matrix's message and nothing changes.
TEST_F(GeneratorTest, PointCountsOutsideOneTo16777216AreRefused) {
    Real(Waveform::Ramp, 4);
    for (std::int32_t points : {0, -1, 16777217}) {
        rec.Clear();
        EXPECT_FALSE(gen.Synthesize(1, points, GeneratorComp::WaveForm::Real, gen));
        EXPECT_EQ(rec.Errors(), Errors({points < 1 ? "Number of Rows or Columns was negative"
                                                   : "Not enough memory for Real Matrix"}));
        EXPECT_EQ(gen.NumberPoints, 4);
        EXPECT_EQ(gen.TypeItemIndex, 2);
        EXPECT_EQ(OutSize(gen), "4x1");
    }
    // An index that names no waveform takes the count and hands nothing over; so does a form
    // that is neither real nor complex.
    rec.Clear();
    EXPECT_TRUE(gen.Synthesize(6, 9, GeneratorComp::WaveForm::Real, gen));
    EXPECT_TRUE(gen.Synthesize(0, 7, GeneratorComp::WaveForm::None, gen));
    EXPECT_EQ(gen.NumberPoints, 7);
    EXPECT_EQ(gen.TypeItemIndex, 0);
    EXPECT_EQ(OutSize(gen), "4x1");
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(GeneratorTest, SetupFileKeepsTheRecipeAndReadingSynthesisesAgain) {
    gen.TypeItemIndex = -1;
    gen.LevelMinus = 0.1 + 0.2;
    gen.Width = 1.23456789;
    gen.Complex = 2;
    const std::string setup = dir.File("g.X1.sup");
    EXPECT_EQ(gen.WriteSetup(setup), 1);
    const std::string text = "Type Item Index\r\n-1\r\nLevelMinus\r\n0.30000000000000004\r\n"
                             "LevelPlus\r\n1\r\nPeriod\r\n100\r\nWidth\r\n1.23456789\r\nPhase\r\n"
                             "0\r\nFM\r\n0\r\nRise\r\n0\r\nFall\r\n0\r\nNumberPoints\r\n200\r\n"
                             "Complex\r\n2\r\n";
    EXPECT_EQ(TempDir::Read(setup), text);
    GeneratorComp opened("X", 2, 1);
    EXPECT_EQ(opened.ReadSetup(setup), 1);
    const std::string again = dir.File("again.sup");
    opened.WriteSetup(again);
    EXPECT_EQ(TempDir::Read(again), text);
    EXPECT_EQ(OutSize(opened), "2x1"); // no waveform named, none made

    // A complex ramp: the instance turns complex and holds the waveform again.
    TempDir::Write(setup, "a\r\n2\r\nb\r\n0\r\nc\r\n1\r\nd\r\n1\r\ne\r\n0\r\nf\r\n0\r\ng\r\n0\r\n"
                          "h\r\n0\r\ni\r\n0\r\nj\r\n4\r\nk\r\n1\r\n");
    EXPECT_EQ(opened.ReadSetup(setup), 1);
    EXPECT_FALSE(opened.IsReal);
    EXPECT_EQ(opened.TypeItemIndex, 2);
    EXPECT_EQ(Text(Evaluate<ComplexDouble>(opened, 1, {})),
              "[0+0i; 0.25+0.25i; 0.5+0.5i; 0.75+0.75i]");
    EXPECT_EQ(OutSize(opened), "4x1");
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(GeneratorTest, SetupFilesThatCannotBeUsed) {
    EXPECT_EQ(gen.ReadSetup(dir.File("none.sup")), 0);
    EXPECT_EQ(gen.WriteSetup(dir.File("no/dir.sup")), 0);
    EXPECT_EQ(rec.Errors(),
              FileErrors({{"Cannot open setup file for read", dir.File("none.sup")},
                          {"Cannot open setup file for write", dir.File("no/dir.sup")}}));
    // A point count of 0: the other values are taken, the count and the waveform kept.
    rec.Clear();
    const std::string zero = dir.Put("z.sup", "a\r\n2\r\nb\r\n5\r\nc\r\n1\r\nd\r\n1\r\ne\r\n0\r\n"
                                              "f\r\n0\r\ng\r\n0\r\nh\r\n0\r\ni\r\n0\r\nj\r\n0\r\n"
                                              "k\r\n0\r\n");
    EXPECT_EQ(gen.ReadSetup(zero), 1);
    EXPECT_EQ(rec.Errors(), Errors({"Number of Rows or Columns was negative"}));
    EXPECT_EQ(gen.LevelMinus, 5.0);
    EXPECT_EQ(gen.NumberPoints, 200);
    EXPECT_EQ(OutSize(gen), "2x1");
    // A value that is not a number ends the reading there.
    const std::string bad = dir.Put("b.sup", "a\r\n1\r\nb\r\n-2\r\nc\r\nlots\r\n");
    EXPECT_THROW(gen.ReadSetup(bad), ConversionError);
    EXPECT_EQ(gen.TypeItemIndex, 1);
    EXPECT_EQ(gen.LevelMinus, -2.0);
    EXPECT_EQ(gen.LevelPlus, 1.0);
}

// Whatever the parameters went through since, the setup file reads back to the waveform held.
TEST_F(GeneratorTest, WhatIsSavedReadsBackToTheWaveformHeld) {
    const std::string setup = dir.File("g.sup");
    const auto reread = [&] {
        EXPECT_EQ(gen.WriteSetup(setup), 1);
        GeneratorComp back("X", 2, 1);
        EXPECT_EQ(back.ReadSetup(setup), 1);
        return Text(Evaluate<RealDouble>(back, 1, {})) + " " + OutSize(back);
    };
    // Never synthesised: its ones, though NumberPoints says 200 and the waveform is a sine.
    EXPECT_EQ(reread(), "[1; 1] 2x1");
    EXPECT_EQ(gen.NumberPoints, 200);
    EXPECT_EQ(gen.TypeItemIndex, 0);

    Real(Waveform::Ramp, 4);
    const std::string ramp = "[-1; -0.5; 0; 0.5] 4x1";
    EXPECT_EQ(reread(), ramp);
    // A refused count: the other values are taken, the waveform stays.
    EXPECT_EQ(gen.ReadSetup(dir.Put("z.sup", "a\r\n2\r\nb\r\n5\r\nc\r\n9\r\nd\r\n1\r\n"
                                             "e\r\n0\r\nf\r\n0\r\ng\r\n0\r\nh\r\n0\r\n"
                                             "i\r\n0\r\nj\r\n0\r\nk\r\n0\r\n")),
              1);
    EXPECT_EQ(gen.LevelMinus, 5.0);
    EXPECT_EQ(reread(), ramp);
    // A malformed number after the count: the count and the waveform index read are taken.
    const std::string bad = dir.Put("b.sup", "a\r\n1\r\nb\r\n0\r\nc\r\n1\r\nd\r\n10\r\n"
                                             "e\r\n3\r\nf\r\n0\r\ng\r\n0\r\nh\r\n0\r\n"
                                             "i\r\n0\r\nj\r\n9\r\nk\r\nreal\r\n");
    EXPECT_THROW(gen.ReadSetup(bad), ConversionError);
    EXPECT_EQ(gen.NumberPoints, 9);
    EXPECT_EQ(gen.TypeItemIndex, 1);
    EXPECT_EQ(OutSize(gen), "4x1");
    EXPECT_EQ(reread(), ramp);
    // A new synthesis is written as made, with a parameter it does not read as it stands.
    gen.Width = 7;
    Real(Waveform::Ramp, 2);
    gen.Width = 8;
    EXPECT_EQ(reread(), "[0; 0.5] 2x1");
    GeneratorComp back("X", 2, 1);
    back.ReadSetup(setup);
    EXPECT_EQ(back.Width, 8.0);
    EXPECT_EQ(back.LevelMinus, 0.0);
}

} // namespace
} // namespace tnw::test
