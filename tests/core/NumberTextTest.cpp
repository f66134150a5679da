/*
 * Checks three low-level services: numbers turned into text and back, 32-bit arithmetic on values
 * that do not fit, and the reporting of errors around a run. The number tests push fixed tables
 * through the formatter and the parsers, and a final sweep compares FormatDouble with a slow
 * reference, RuleText. The Report tests watch one flow: a RunScope opens a run, ReportError takes
 * its answer from the RecordingReporter, and that answer is counted or aborts the run. RunState is
 * reached through static calls, so the tests depend on their scopes closing in the right order.
 */
#include "core/NumberText.h"
#include "core/Int32.h"
#include "core/Report.h"
#include "matrix/RealMatrix.h"
#include "support/RecordingReporter.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

using namespace tnw;

// Each row is checked both ways, so the text must be short and still give back the same double.
// 1234567.8 needs eight digits, because six would write 1.23457e+06, and 1.0 / 3 needs sixteen.
TEST(NumberText, DoublesAreWrittenShortestThatReadsBack) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{1, "1"},
                 {0.5, "0.5"},
                 {-2.25, "-2.25"},
                 {0.1, "0.1"},
                 {1e-05, "1e-05"},
                 {123456, "123456"},
                 {1234567.8, "1234567.8"},
                 {1.23456789, "1.23456789"},
                 {0.0001, "0.0001"},
                 {4294967295.0, "4294967295"},
                 {1.0 / 3, "0.3333333333333333"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDouble(c.value), c.text);
        EXPECT_EQ(ParseDouble(c.text), c.value);
    }
    EXPECT_EQ(FormatDouble(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(FormatDouble(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(FormatDouble(std::nan("")), "nan");
    // NaN is unequal to itself, so an equality check could not pass here and the table above could
    // not hold it.
    EXPECT_TRUE(std::isnan(ParseDouble("nan")));
    EXPECT_EQ(ParseDouble("-inf"), -std::numeric_limits<double>::infinity());
}

TEST(NumberText, MalformedTextThrowsConversionError) {
    // A leading plus is accepted, as the last line of this test shows, but "+-1" must still fail:
    // taking the plus must not let a second sign through.
    for (const char* bad : {"", "abc", "1.5x", "1,5", "--1", "+-1"}) {
        EXPECT_THROW(ParseDouble(bad), ConversionError) << bad;
    }
    // 2147483648 is one more than the largest 32-bit value and is refused, not wrapped. "1e3" is
    // refused although its value is whole, since only plain decimal digits count here.
    for (const char* bad : {"3.5", "12abc", "0x10", "2147483648", "", "1e3"}) {
        EXPECT_THROW(ParseLong(bad), ConversionError) << bad;
    }
    // EXPECT_THROW cannot look at the message, so the exception is caught by hand; FAIL() covers
    // the case where nothing is thrown.
    try {
        ParseLong("3.5");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'3.5' is not a valid whole number");
    }
    try {
        ParseDouble("abc");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid number");
    }
    EXPECT_EQ(ParseLong("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ParseLong(" +42 "), 42);
    EXPECT_EQ(ParseDouble("+2.5e1"), 25.0);
}

// Bad text reaches a message box: whatever bytes it holds, the quote shows printable text.
TEST(NumberText, MessagesQuoteTheTextPrintableAndShort) {
    // Sixty characters is the longest text shown whole; one more and the first sixty are followed
    // by three dots.
    const std::string sixty(60, '7');
    // 61 two-byte characters make 122 bytes, and the expected text keeps 120 of them. The limit
    // therefore counts characters, not bytes, and the cut does not split one.
    std::string eAcutes;
    for (int i = 0; i < 61; ++i)
        eAcutes += "\xC3\xA9";
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"abc", "abc"},
        {"\r\n1", "??1"},
        {"a\tb\x7F", "a?b?"},
        {std::string("\0x", 2), "?x"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}, // é t é
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},   // four bytes, one character
        {"\xC3(", "?("},                            // lead byte without its end
        {"\xA9\xFF\xFE", "???"},                    // stray bytes
        {"\xE0\x80\x80", "???"},                    // overlong
        {"\xED\xA0\x80", "???"},                    // surrogate
        {"\xF4\x90\x80\x80", "????"},               // beyond U+10FFFF
        {"\xC2\x85\xE2\x80\xA8", "??"},             // NEL, line separator
        {sixty, sixty},
        {sixty + "8", sixty + "..."},
        {eAcutes, eAcutes.substr(0, 120) + "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintableText(c.text), c.shown) << c.text;

    try {
        // The four unprintable bytes become four question marks, which leaves room for 56 of the
        // nines: the limit of 60 applies to the text as shown.
        ParseLong(std::string("\x01\x02\xFF\r") + std::string(100, '9'));
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'????" + std::string(56, '9') + "...' is not a valid whole number");
    }
    try {
        // Only the escape byte is replaced; the printable rest of the sequence stays and can no
        // longer act as a control code.
        ParseDouble("\x1B[2J");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'?[2J' is not a valid number");
    }
}

// Results that do not fit keep their low 32 bits: 65536 * 65536 is 2^32, which leaves 0.
TEST(Int32, WrapsWithoutUndefinedBehaviour) {
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(WrapAdd(max, 1), min);
    EXPECT_EQ(WrapSub(min, 1), max);
    EXPECT_EQ(WrapMul(65536, 65536), 0);
    // The true quotient, 2147483648, has no 32-bit form, and the plain C++ division would be
    // undefined, so the result wraps back to min.
    EXPECT_EQ(WrapDiv(min, -1), min);
    EXPECT_EQ(WrapDiv(-7, 2), -3);
    EXPECT_EQ(DoubleToLong(-3.9), -3);
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1. Fractions are cut towards zero first, as
    // -3.9 shows.
    EXPECT_EQ(DoubleToLong(4294967297.0), 1);
    EXPECT_EQ(DoubleToLong(std::nan("")), 0);
    // A double as large as 1e300 is a multiple of 2^32, so 0 is also what wrapping gives; NaN and
    // the infinities have no whole value and are defined as 0.
    EXPECT_EQ(DoubleToLong(1e300), 0);
    EXPECT_EQ(DoubleToLong(-std::numeric_limits<double>::infinity()), 0);
}

// Nearest, halves away from zero, held within the 32-bit range.
TEST(Int32, RoundsToTheNearestWithinRange) {
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(RoundToLong(0.5), 1);
    EXPECT_EQ(RoundToLong(-0.5), -1);
    EXPECT_EQ(RoundToLong(2.5), 3);
    EXPECT_EQ(RoundToLong(-2.4999), -2);
    // The half rounds up to exactly max, the last value reached by rounding alone. The next line
    // is held at max, where DoubleToLong would wrap 3e9 to -1294967296.
    EXPECT_EQ(RoundToLong(2147483646.5), max);
    EXPECT_EQ(RoundToLong(3e9), max);
    EXPECT_EQ(RoundToLong(-2147483648.4), min);
    EXPECT_EQ(RoundToLong(-std::numeric_limits<double>::infinity()), min);
    EXPECT_EQ(RoundToLong(std::nan("")), 0);
}

TEST(Report, CancelDuringRunAbortsAndSilencesTheRest) {
    test::RecordingReporter rec;
    // The numbers count the errors that reach the reporter, from 1, whether or not a run is open:
    // "outside" is 1, "first" 2 and "second" 3, which is the one cancelled.
    rec.cancelErrorNumbers = {3};
    EXPECT_EQ(ReportError("outside"), ErrorAnswer::Continue);
    {
        RunScope run;
        EXPECT_FALSE(RunState::Aborted());
        ReportError("first");
        ReportError("second");
        EXPECT_TRUE(RunState::Aborted());
        {
            // A nested run shares the state of the run around it: it starts out aborted, its
            // messages stay silent, and its end does not clear the abort.
            RunScope nested;
            ReportError("nested, silent");
            ReportWarning("Overflow!", "silent too");
            EXPECT_TRUE(RunState::Aborted());
        }
        EXPECT_TRUE(RunState::Aborted());
    }
    // Only the end of the outermost scope clears the abort.
    EXPECT_FALSE(RunState::Aborted());
    // The two silenced messages took no number, so the next error to reach the reporter is the
    // fourth.
    rec.cancelErrorNumbers = {4};
    ReportError("cancel outside a run"); // answered Cancel, but there is no run to abort
    EXPECT_FALSE(RunState::Aborted());
    const std::vector<std::string> expected = {"error: outside", "error: first", "error: second",
                                               "error: cancel outside a run"};
    EXPECT_EQ(rec.messages, expected);
}

TEST(Report, NewTopLevelRunClearsAnEarlierAbort) {
    test::RecordingReporter rec;
    rec.cancelAll = true;
    {
        RunScope run;
        ReportError("x");
        EXPECT_TRUE(RunState::Aborted());
    }
    // The reporter would still cancel everything, but an abort comes from an answer, and this run
    // has asked nothing yet.
    RunScope next;
    EXPECT_FALSE(RunState::Aborted());
}

// Errors answered Continue are counted over the whole top-level run, nested runs included;
// those outside a run, those answered Cancel and those an abort silenced are not.
TEST(Report, ARunCountsTheErrorsAnsweredContinue) {
    test::RecordingReporter rec;
    // Warnings take no error number, so the fifth error is "cancelled": outside, first, nested and
    // third come before it.
    rec.cancelErrorNumbers = {5};
    ReportError("outside");
    {
        RunScope run;
        ReportError("first");
        {
            RunScope nested;
            ReportError("nested");
            ReportWarning("Warning", "not an error");
        }
        ReportError("third");
        // The three are "first", "nested" and "third"; the nested run adds to the same count and
        // does not restart it.
        EXPECT_EQ(RunState::ContinuedErrors(), 3);
        ReportError("cancelled");
        ReportError("silent");
        EXPECT_EQ(RunState::ContinuedErrors(), 3);
    }
    // The count lives only as long as the top-level run, so a caller that wants to show it must
    // read it before the scope closes.
    EXPECT_EQ(RunState::ContinuedErrors(), 0);
    RunScope next;
    EXPECT_EQ(RunState::ContinuedErrors(), 0);
    EXPECT_EQ(ContinuedErrorsText(1), "Continued after 1 error");
    EXPECT_EQ(ContinuedErrorsText(12), "Continued after 12 errors");
}

// Stop aborts the run as Cancel does and is told apart from it until the run ends.
TEST(Report, AStopIsAnAbortThatTheRunKnowsFromACancel) {
    test::RecordingReporter rec;
    RunState::Stop(); // no run to stop
    EXPECT_FALSE(RunState::Stopped());
    {
        RunScope run;
        rec.cancelAll = true;
        ReportError("cancelled");
        EXPECT_TRUE(RunState::Aborted());
        EXPECT_FALSE(RunState::Stopped());
    }
    {
        RunScope run;
        RunState::Stop();
        EXPECT_TRUE(RunState::Aborted());
        EXPECT_TRUE(RunState::Stopped());
        // The reporter still answers Cancel to everything, yet this message is missing from the
        // list at the end: after a stop it is not asked at all.
        ReportError("silenced by the stop");
    }
    EXPECT_FALSE(RunState::Stopped());
    RunScope next;
    EXPECT_FALSE(RunState::Stopped());
    EXPECT_EQ(rec.messages, std::vector<std::string>{"error: cancelled"});
}

// While the run waits for the windows to handle their events (RunPause), an error is a
// command's: shown even after an abort, neither counted nor answered for the run, whose own
// errors around it still are. A command's element reads and writes touch the real elements;
// only Stop reaches the run from there.
TEST(Report, ACommandsErrorWhileTheRunIsPausedIsNotTheRuns) {
    test::RecordingReporter rec;
    // Commands' errors take numbers too: 2 is the command's first error inside the pause, and 5 is
    // the run's third.
    rec.cancelErrorNumbers = {2, 5};
    {
        RunScope run;
        EXPECT_EQ(ReportError("the run's, Continue"), ErrorAnswer::Continue);
        {
            const RunPause pause;
            EXPECT_TRUE(RunState::InRun()) << "a run's refusals still hold";
            // The command gets its Cancel back as the answer, but the run is not aborted by it.
            EXPECT_EQ(ReportError("a command's, Cancel"), ErrorAnswer::Cancel);
            EXPECT_EQ(ReportError("a command's, Continue"), ErrorAnswer::Continue);
            EXPECT_FALSE(RunState::Aborted());
        }
        EXPECT_FALSE(RunState::Aborted());
        // Only the run's own first error is counted, not the command's Continue inside the pause.
        EXPECT_EQ(RunState::ContinuedErrors(), 1);
        ReportError("the run's, Continue again");
        EXPECT_EQ(ReportError("the run's, Cancel"), ErrorAnswer::Cancel);
        EXPECT_TRUE(RunState::Aborted());
        ReportError("the run's, silenced");
        {
            const RunPause pause;
            // The run is already aborted, but the pause hides that from the command. The abort
            // shows again as soon as the pause ends.
            EXPECT_FALSE(RunState::Aborted());
            RealMatrix<double> m(2, 2);
            EXPECT_TRUE(m.SetElement(1, 1, 5));
            EXPECT_EQ(m.GetElement(1, 1), 5);
            EXPECT_EQ(ReportError("a command's, after the abort"), ErrorAnswer::Continue);
            EXPECT_TRUE(ReportWarning("Warning", "a command's warning"));
        }
        EXPECT_TRUE(RunState::Aborted());
        EXPECT_EQ(RunState::ContinuedErrors(), 2);
    }
    {
        RunScope run;
        {
            const RunPause pause;
            // An abort made during a pause is dropped, so the run goes on afterwards.
            RunState::Abort(); // the error dialog's Cancel of a command's error
        }
        EXPECT_FALSE(RunState::Aborted());
        {
            const RunPause pause;
            // A stop made during a pause is kept but held back: it reads as an abort only once the
            // pause has closed.
            RunState::Stop(); // the Stop button
            EXPECT_FALSE(RunState::Aborted()) << "not while the commands go on";
        }
        EXPECT_TRUE(RunState::Aborted());
        EXPECT_TRUE(RunState::Stopped());
    }
    const std::vector<std::string> expected = {
        "error: the run's, Continue",          "error: a command's, Cancel",
        "error: a command's, Continue",        "error: the run's, Continue again",
        "error: the run's, Cancel",            "error: a command's, after the abort",
        "warning: Warning: a command's warning"};
    EXPECT_EQ(rec.messages, expected);
}

// The rule as written: general format with 6 significant digits, then 7 and on up to 17, the
// first that reads back.
std::string RuleText(double value) {
    // The longest text has a sign, 17 digits, a point and an exponent such as e-308: 24
    // characters, well within the buffer.
    char text[64];
    // The loop needs no condition: 17 significant digits tell any two doubles apart, and the test
    // for 17 also ends it for a NaN, which equals nothing.
    for (int precision = 6;; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, value);
        if (std::strtod(text, nullptr) == value || precision == 17) return text;
    }
}

TEST(NumberText, EveryKindOfDoubleFollowsTheRule) {
    // Edge values: both zeros, the smallest subnormal and normal numbers, the largest double, and
    // 2^53 + 1, which no double holds and which is stored as 2^53.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1e23,
                                  5e-324,
                                  -5e-324,
                                  2.2250738585072014e-308,
                                  std::numeric_limits<double>::max(),
                                  9007199254740993.0};
    // Covers each power of two a double can hold. Among normal numbers the gap below such a power
    // is half the gap above it, so shortest-digit code that assumes even spacing goes wrong here;
    // the neighbours on both sides are tried too.
    for (int k = -1074; k <= 1023; ++k) {
        const double p = std::ldexp(1.0, k);
        values.insert(values.end(), {p, -p, std::nextafter(p, 0.0), std::nextafter(p, 1e308)});
    }
    for (int k = -320; k <= 308; ++k) {
        const double p = std::pow(10.0, k);
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1e308)});
    }
    // The fixed seed gives the same bit patterns on each run, so a failure there can be repeated.
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    // Raw bit patterns reach the whole exponent range, the even spread gives long fractions, and
    // multiples of 1/64 give short ones of at most six decimals.
    for (int i = 0; i < 50000; ++i) {
        const double bits = std::bit_cast<double>(gen());
        if (std::isfinite(bits)) values.push_back(bits);
        values.push_back(unit(gen));
        values.push_back(std::round(unit(gen) * 1e6) / 64);
    }
    // Comparing text and not values also tells -0 from 0. The first mismatch ends the test, with
    // the exact value shown in hexadecimal.
    for (double v : values)
        ASSERT_EQ(FormatDouble(v), RuleText(v)) << std::hexfloat << v;
}
