/*
 * Checks a Wire from both ends: the four typed matrices that carry its value, and the pieces and
 * style by which it is drawn and clicked. Three flags after the size, for double, real and long in
 * that order, choose which matrix is current, and the readers and writers answer according to
 * them. Tests set public fields such as Bits, Rows or Known directly, call the method that acts on
 * them, then compare the result with the messages gathered by the fixture's recorder. The drawing
 * tests instead copy fixed layouts into the wire's pieces and ask for its bounds or for a hit at a
 * point.
 */
#include "model/Wire.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>

using namespace tnw;
using test::RecordingReporter;

namespace {

// The framework builds a new fixture for each test, so messages from one test cannot show up in
// the expectations of another.
class WireTest : public ::testing::Test {
protected:
    // It is never handed to a wire, yet the wires' messages arrive here. As a member it exists
    // before a test body builds its first wire and outlives them all.
    RecordingReporter rec;
};

// The size is 2 x 3 rather than square so that swapped rows and columns would show.
TEST_F(WireTest, ConstructionDefaults) {
    Wire w(2, 3, true, true, false);
    EXPECT_EQ(w.GetName(), "no name");
    EXPECT_FALSE(w.Known);
    EXPECT_EQ(w.Bits, 32);
    EXPECT_FALSE(w.Signed);
    EXPECT_EQ(w.SourcePin, 1);
    EXPECT_EQ(w.DestPin, 1);
    EXPECT_EQ(w.GetColour(), colours::Grey);
    EXPECT_EQ(w.PenStyle, LineStyle::Solid);
    // The wire is real double, yet its other matrices already have the wire's size: construction
    // sizes more than the current type.
    EXPECT_EQ(w.RealLongValue.GetRows(), 2u);
    EXPECT_EQ(w.ComplexDoubleValue.GetColumns(), 3u);
    EXPECT_DOUBLE_EQ(w.Params[4], 75.0);
    EXPECT_TRUE(rec.messages.empty());
}

// Each reader on a wire of each other type: the reader's message and zeros of the wire's size.
TEST_F(WireTest, ReadersOfTheWrongTypeGiveZerosAndTheirMessage) {
    struct Type {
        bool isDouble, isReal, isLong;
    };
    // The rows stand in the order of the readers called below: real double, real long, complex
    // double, complex long. Index t therefore names both the wire's type and the one reader that
    // fits it, so a new row must keep this order.
    const Type types[] = {
        {true, true, false}, {false, true, true}, {true, false, false}, {false, false, true}};
    for (int t = 0; t < 4; ++t) {
        Wire w(2, 3, types[t].isDouble, types[t].isReal, types[t].isLong);
        // All four matrices get 7, so a reader of the wrong type that handed out its stored matrix
        // would return 7 instead of the expected zero.
        w.RealDoubleValue.Fill(7);
        w.RealLongValue.Fill(7);
        w.ComplexDoubleValue.Fill(7, 7);
        w.ComplexLongValue.Fill(7, 7);
        rec.Clear();
        auto rd = w.GetRealDouble();
        auto rl = w.GetRealLong();
        auto cd = w.GetComplexDouble();
        auto cl = w.GetComplexLong();
        std::vector<std::string> expected = {
            "error: No valid Real Double matrix", "error: No valid Real Long matrix",
            "error: No valid Complex Double matrix", "error: No valid Complex Long matrix"};
        // The reader that fits reports nothing, so its message is taken out. With t = 1 the real
        // long message goes and the other three remain, in call order.
        expected.erase(expected.begin() + t);
        EXPECT_EQ(rec.Errors(), expected) << t;
        // Element (1, 2) is the last of a 2 x 3 matrix, so reading it also needs the full size to
        // be there.
        EXPECT_EQ(rd.GetElement(1, 2), t == 0 ? 7.0 : 0.0);
        EXPECT_EQ(rl.GetElement(1, 2), t == 1 ? 7 : 0);
        EXPECT_EQ(cd.GetImag(1, 2), t == 2 ? 7.0 : 0.0);
        EXPECT_EQ(cl.GetReal(1, 2), t == 3 ? 7 : 0);
        EXPECT_EQ(rd.GetRows(), 2u);
        EXPECT_EQ(cl.GetColumns(), 3u);
    }
}

// Signed values run from -2^(bits-1) to 2^(bits-1) - 1 and unsigned ones from 0 to 2^bits - 1,
// both cut to what 32 signed bits hold. So 8 signed bits give -128 to 127, 1 signed bit gives -1
// to 0, 32 unsigned bits stop at 2147483647, and 0 bits leave only 0.
TEST_F(WireTest, LongReadsBoundTheRangeByBitsAndSign) {
    struct Case {
        int bits;
        bool isSigned;
        std::int32_t lo, hi;
    };
    // The lowest value is written as a subtraction because 2147483648 does not fit an int, and the
    // minus sign applies only after that literal is read.
    for (Case c : {Case{8, true, -128, 127}, Case{8, false, 0, 255},
                   Case{32, true, -2147483647 - 1, 2147483647}, Case{32, false, 0, 2147483647},
                   Case{1, true, -1, 0}, Case{40, true, -2147483647 - 1, 2147483647},
                   Case{0, false, 0, 0}}) {
        Wire w(1, 1, false, true, true);
        w.Bits = c.bits;
        w.Signed = c.isSigned;
        RealMatrix<std::int32_t> m = w.GetRealLong();
        EXPECT_EQ(m.GetMinValue(), c.lo) << c.bits << c.isSigned;
        EXPECT_EQ(m.GetMaxValue(), c.hi) << c.bits << c.isSigned;
        EXPECT_TRUE(m.GetCheckRange());
        // Reading is not free of side effects: the wire's own matrix takes on the range and the
        // check, not just the returned one.
        EXPECT_EQ(w.RealLongValue.GetMinValue(), c.lo);
        EXPECT_TRUE(w.RealLongValue.GetCheckRange());
        Wire cw(1, 1, false, false, true);
        cw.Bits = c.bits;
        cw.Signed = c.isSigned;
        EXPECT_EQ(cw.GetComplexLong().GetMaxValue(), c.hi);
    }
}

// A default wire has 32 unsigned bits, so its range starts at 0: 7 fits and -1 falls below it. The
// range travels with the matrix that was read, which is why the later Fill is judged by it.
TEST_F(WireTest, DefaultWireFlagsNegativeLongValues) {
    Wire w(1, 1, false, true, true);
    RealMatrix<std::int32_t> seven(1, 1);
    seven.SetElement(0, 0, 7);
    w.SetRealLong(seven);
    RealMatrix<std::int32_t> m = w.GetRealLong();
    EXPECT_TRUE(m.Fill(7));
    EXPECT_FALSE(m.Fill(-1));
    // Taking the first message also shows that the write, the read and the Fill with 7 reported
    // nothing.
    EXPECT_EQ(rec.messages.front(), "warning: Underflow!: Underflow!");
}

// Unlike the readers, a writer of the wrong type reports nothing. The false result is the caller's
// only sign, and Known stays as it was.
TEST_F(WireTest, WritersRefuseOtherTypesSilently) {
    Wire cd(2, 2, true, false, false);
    EXPECT_FALSE(cd.SetRealDouble(RealMatrix<double>(2, 2)));
    EXPECT_FALSE(cd.SetRealLong(RealMatrix<std::int32_t>(2, 2)));
    EXPECT_FALSE(cd.SetComplexLong(ComplexMatrix<std::int32_t>(2, 2)));
    EXPECT_FALSE(cd.Known);
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_TRUE(cd.SetComplexDouble(ComplexMatrix<double>(2, 2)));
    EXPECT_TRUE(cd.Known);
    // The complex long writer consults IsLong only.
    Wire cl(2, 2, false, false, false);
    EXPECT_FALSE(cl.SetComplexLong(ComplexMatrix<std::int32_t>(2, 2)));
    // Only this flag changes between the refused and the accepted write.
    cl.IsLong = true;
    EXPECT_TRUE(cl.SetComplexLong(ComplexMatrix<std::int32_t>(2, 2)));
}

// A true result means that the type matched, not that the value was stored. The caller learns of
// the size mismatch only through the reported error.
TEST_F(WireTest, WriteOfAnotherSizeKeepsTheOldValueAndMarksKnown) {
    Wire w(3, 3, true, true, false);
    w.RealDoubleValue.Fill(5);
    RealMatrix<double> v(2, 2);
    v.Fill(1);
    EXPECT_TRUE(w.SetRealDouble(v));
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{"error: Equate Real Matrix sizes do not match"});
    // Element (2, 2) exists only in the old 3 x 3 value, so the 5 found there shows that the 2 x 2
    // matrix replaced nothing.
    EXPECT_EQ(w.RealDoubleValue.GetElement(2, 2), 5.0);
    EXPECT_EQ(w.RealDoubleValue.GetRows(), 3u);
    EXPECT_EQ(w.Rows, 3);
    EXPECT_TRUE(w.Known);
}

// A size too big to hold is refused: the wire then holds no elements and says 0 x 0, so a
// component after it sees an empty matrix instead of Rows x Cols missing elements.
TEST_F(WireTest, RefusedValueLeavesTheWireEmptyAndItsSizeZero) {
    Wire w(2, 2, true, true, false);
    // 65536 x 65536 is 2^32 elements, a size the matrix refuses to allocate.
    w.Rows = 65536;
    w.Cols = 65536;
    w.AllocateValue();
    EXPECT_TRUE(w.SetRealDouble(RealMatrix<double>(65536, 65536)));
    // One message belongs to AllocateValue and one to the equally large temporary passed to the
    // writer.
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>(2, "error: Not enough memory for Real Matrix"));
    EXPECT_FALSE(w.RealDoubleValue.HasStorage());
    EXPECT_EQ(w.Rows, 0);
    EXPECT_EQ(w.Cols, 0);
    EXPECT_EQ(w.GetRealDouble().GetRows(), 0u);
}

TEST_F(WireTest, WriteThenReadGivesTheValue) {
    Wire w(1, 2, true, false, false);
    ComplexMatrix<double> v(1, 2);
    v.SetElement(0, 1, 1.5, -2);
    w.SetComplexDouble(v);
    ComplexMatrix<double> r = w.GetComplexDouble();
    EXPECT_EQ(r.GetReal(0, 1), 1.5);
    EXPECT_EQ(r.GetImag(0, 1), -2);
}

TEST_F(WireTest, StyleFollowsShapeAndType) {
    struct Case {
        int rows, cols;
        Rgb colour;
    };
    // A single element is told apart before a single row or column, since 1 x 1 would match those
    // as well. Everything else is a full matrix and turns blue.
    for (Case c : {Case{1, 5, colours::Yellow}, Case{5, 1, colours::Yellow},
                   Case{1, 1, colours::Aqua}, Case{3, 3, colours::Blue}}) {
        Wire w(c.rows, c.cols, true, true, false);
        w.SetStyleFromType();
        EXPECT_EQ(w.Colour, c.colour) << c.rows << "x" << c.cols;
        EXPECT_EQ(w.TopSegment.PenColour, c.colour);
        EXPECT_EQ(w.CenterSegment.PenColour, c.colour);
        EXPECT_EQ(w.BottomSegment.PenColour, c.colour);
    }
    struct TypeCase {
        bool isDouble, isReal;
        LineStyle style;
    };
    for (TypeCase t :
         {TypeCase{true, true, LineStyle::Solid}, TypeCase{true, false, LineStyle::Dash},
          TypeCase{false, true, LineStyle::Dot}, TypeCase{false, false, LineStyle::DashDot}}) {
        // The long flag is the opposite of the double flag, so each row describes one of the four
        // value types. The 2 x 2 size stays fixed because only the line style is under test.
        Wire w(2, 2, t.isDouble, t.isReal, !t.isDouble);
        w.SetStyleFromType();
        EXPECT_EQ(w.PenStyle, t.style);
        EXPECT_EQ(w.BottomSegment.Pen, t.style);
    }
}

TEST_F(WireTest, StyleRewritesPiecesDrawnInAnotherColour) {
    Wire w(1, 1, true, true, false);
    w.SetStyleFromType();
    // As the sheet draws a selected wire: in red, the line style kept.
    w.CenterSegment.PenColour = colours::Red;
    // The wire's own colour is already right at this point, so comparing that alone would leave
    // the red piece as it is. Each piece has to be looked at, for its colour and for its pen.
    w.SetStyleFromType();
    EXPECT_EQ(w.CenterSegment.PenColour, colours::Aqua);
    w.BottomSegment.Pen = LineStyle::Dot;
    w.SetStyleFromType();
    EXPECT_EQ(w.BottomSegment.Pen, LineStyle::Solid);
}

// The pieces of a wire laid out as the sheet lays them: its three, then the detour's two.
struct Layout {
    // Printed when an expectation fails, to tell which layout was in use.
    const char* what;
    // Pieces left out of an initializer are zero in place and size, which is how the layouts below
    // express an unused detour.
    std::array<SheetRect, 5> pieces;
};

// Pieces() gives pointers into the wire, so assigning through them changes the wire itself. Every
// piece is overwritten, so a second call leaves nothing of an earlier layout. The layout is
// indexed by the wire's piece count, which must not exceed five.
void LayOut(Wire& w, const Layout& layout) {
    const auto pieces = w.Pieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const SheetRect& r = layout.pieces[i];
        *pieces[i] = WireSegment{r.Left, r.Top, r.Width, r.Height};
    }
}

constexpr int kMax32 = std::numeric_limits<int>::max();
constexpr int kMin32 = std::numeric_limits<int>::min();

// Down from (100, 50) to (300, 150): the detour pieces stay empty at (0, 0).
const Layout kDownAndAcross{"down and across",
                            {{{100, 52, 2, 50}, {300, 100, 2, 50}, {100, 100, 200, 2}}}};
// Back into its own instance at (100, 200), 72 x 40: around the picture.
const Layout kSelfLoop{"self-loop",
                       {{{134, 238, 2, 12},
                         {104, 190, 2, 12},
                         {134, 250, 50, 2},
                         {182, 190, 2, 60},
                         {104, 190, 78, 2}}}};

// What prints and what takes a click: every piece that is laid out, the detour of a wire back to
// its own instance too, never the empty detour pieces of every other wire.
TEST_F(WireTest, TheBoundsTakeEveryLaidOutPieceAndNoEmptyOne) {
    // A box is left, top, right and bottom, with right and bottom just past the last piece. In the
    // first real layout the right edge is 300 + 2 = 302 and the bottom 100 + 50 = 150. The level
    // wire reaches 92 through a piece 2 wide and 0 high, so a piece counts as empty only when it
    // has neither width nor height. The far corners need 64-bit sums, as twice kMax32 overflows an
    // int.
    const struct {
        Layout layout;
        // No value means that nothing is laid out, which differs from a box of size zero.
        std::optional<SheetBox> bounds;
    } cases[] = {
        {{"not laid out", {}}, std::nullopt},
        {kDownAndAcross, SheetBox{100, 52, 302, 150}},
        {{"level: a piece with no height", {{{10, 42, 2, 0}, {90, 40, 2, 0}, {10, 40, 80, 2}}}},
         SheetBox{10, 40, 92, 42}},
        {kSelfLoop, SheetBox{104, 190, 184, 252}},
        {{"at the sheet's far corners", {{{kMin32, kMin32, 2, 2}, {kMax32, kMax32, kMax32, 2}}}},
         SheetBox{kMin32, kMin32, 2 * std::int64_t{kMax32}, std::int64_t{kMax32} + 2}},
    };
    for (const auto& c : cases) {
        Wire w(1, 1, true, true, false);
        LayOut(w, c.layout);
        EXPECT_EQ(w.Bounds(), c.bounds) << c.layout.what;
    }
}

// The third argument widens each piece on all sides. The right run covers x 182 and 183, so with a
// room of 2 a point at 185 still touches and 186 does not; on the left, 102 touches a piece
// starting at 104 and 101 does not. A point inside the loop lies within the bounds but touches
// nothing, so the bounds cannot stand in for this test.
TEST_F(WireTest, APointTouchesALaidOutPieceOrTheRoomBesideIt) {
    Wire w(1, 1, true, true, false);
    EXPECT_FALSE(w.Touches(0, 0, 2)) << "not laid out";
    LayOut(w, kSelfLoop);
    const struct {
        const char* what;
        std::int64_t x, y;
        bool touches;
    } points[] = {
        {"on the right run", 183, 220, true},
        {"two beside the right run", 185, 220, true},
        {"three beside the right run", 186, 220, false},
        {"on the lower run", 160, 251, true},
        {"two above the lower run", 160, 248, true},
        {"inside the loop, off every piece", 160, 220, false},
        {"left of the first piece", 101, 195, false},
        {"two left of the first piece", 102, 195, true},
    };
    for (const auto& p : points)
        EXPECT_EQ(w.Touches(p.x, p.y, 2), p.touches) << p.what;

    // A plain wire's empty detour pieces lie at (0, 0): nothing there takes a click.
    LayOut(w, kDownAndAcross);
    EXPECT_FALSE(w.Touches(0, 0, 2));
    EXPECT_FALSE(w.Touches(1, 1, 2));
    // With no room at all the point must lie on the piece itself: y 101 is the second of the two
    // rows of the horizontal run.
    EXPECT_TRUE(w.Touches(200, 101, 0));
}

TEST_F(WireTest, AllocateValueGivesZerosOfTheWireSize) {
    Wire w(2, 2, false, true, true);
    w.RealLongValue.Fill(9);
    w.AllocateValue();
    EXPECT_EQ(w.RealLongValue.GetElement(1, 1), 0);
    // The new size goes into the wire first, because AllocateValue takes it from Rows and Cols.
    w.Rows = 4;
    w.Cols = 1;
    w.AllocateValue();
    EXPECT_EQ(w.RealLongValue.GetRows(), 4u);
    EXPECT_EQ(w.RealLongValue.GetColumns(), 1u);
    EXPECT_EQ(w.RealDoubleValue.GetRows(), 2u); // only the current type is replaced
    // A value left with its range check on is replaced whole, state included.
    w.RealLongValue.SetCheckRange(true);
    w.AllocateValue();
    EXPECT_FALSE(w.RealLongValue.GetCheckRange());
}

// For a value the solve replaces whole: kept as it is where it fits, else remade as above.
TEST_F(WireTest, SizeValueForReplacementKeepsOnlyAValueThatFits) {
    Wire w(2, 2, false, true, true);
    w.RealLongValue.Fill(9);
    w.SizeValueForReplacement();
    // The old 9 is still there, so whoever uses this call must write every element; it does not
    // clear.
    EXPECT_EQ(w.RealLongValue.GetElement(1, 1), 9);
    w.RealLongValue.SetCheckRange(true);
    // The size still matches, but a value with its range check on does not count as fitting, so it
    // is remade with zeros and the check off.
    w.SizeValueForReplacement();
    EXPECT_FALSE(w.RealLongValue.GetCheckRange());
    EXPECT_EQ(w.RealLongValue.GetElement(1, 1), 0);
    w.Rows = 3;
    w.SizeValueForReplacement();
    EXPECT_EQ(w.RealLongValue.GetRows(), 3u);
    EXPECT_EQ(w.RealLongValue.GetElement(2, 1), 0);
}

// Element stores do not consult the wire's type: this wire is real double, yet complex long
// elements are accepted without a message. Only the index is checked, and row 2 of a two-row
// matrix is already outside.
TEST_F(WireTest, ElementStoresAreIndexChecked) {
    Wire w(2, 2, true, true, false);
    EXPECT_TRUE(w.SetRealDoubleElement(1, 1, 4.5));
    EXPECT_EQ(w.RealDoubleValue.GetElement(1, 1), 4.5);
    w.SetComplexLongElement(0, 1, 3, -4);
    EXPECT_EQ(w.ComplexLongValue.GetImag(0, 1), -4);
    EXPECT_TRUE(rec.messages.empty());
    w.SetRealLongElement(2, 0, 1);
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{"error: Attempt to access an element not in the range"});
}

// The lines come in a fixed order, with the known state last, which is why the second half looks
// only at the last message.
TEST_F(WireTest, DumpOfAKnownWire) {
    Wire w(2, 3, true, true, false);
    w.SetName("Wire4");
    w.Known = true;
    w.Dump();
    EXPECT_EQ(rec.messages,
              (std::vector<std::string>{"log: **Wire data**", "log: WireName: Wire4", "log: 2 Rows",
                                        "log: 3 Columns", "log: Wire is known"}));
    rec.Clear();
    w.Known = false;
    w.Dump();
    EXPECT_EQ(rec.messages.back(), "log: Wire is not known");
}

} // namespace
