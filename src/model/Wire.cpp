#include "model/Wire.h"

#include "core/Report.h"
#include "model/MatrixKinds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace tnw {

namespace {

// A bound computed in floating point, truncated toward zero and kept within 32 bits.
std::int32_t TruncatedBound(double value) {
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), lo, hi));
}

// The line each type is drawn with, in the order of MatrixType.
constexpr LineStyle kTypePens[] = {LineStyle::Solid, LineStyle::Dot, LineStyle::Dash,
                                   LineStyle::DashDot};

// A new value of the wire's size whose storage is reused when the old one fits: zeros, or with
// keepElements the old elements where the old value is kept.
template <typename M> void FreshValue(M& m, int rows, int cols, bool keepElements) {
    static const M fresh(1, 1);
    if (rows >= 1 && cols >= 1 && m.GetRows() == static_cast<std::uint32_t>(rows) &&
        m.GetColumns() == static_cast<std::uint32_t>(cols) && m.HasStorage() &&
        SameMatrixState(m, fresh)) {
        if (keepElements) return;
        std::size_t n = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
        if constexpr (IsComplexMatrix<M>) n *= 2;
        std::fill(m.Data(), m.Data() + n, typename M::value_type{});
        return;
    }
    ReplaceMatrix(m, rows, cols);
}

// The wire's size is that of the value it holds: a value refused for its size leaves the wire
// empty, so the components after it see an empty matrix, not billions of missing elements.
template <typename M> void Store(Wire& w, M& held, M&& value) {
    AssignElements(held, std::move(value));
    w.Rows = static_cast<int>(held.GetRows());
    w.Cols = static_cast<int>(held.GetColumns());
    w.Known = true;
}

// A copy of the value the wire holds as M, or the reader's message and zeros of the wire's size.
template <typename M> M HeldCopy(Wire& wire) {
    if (const M* value = wire.HeldValue<M>()) return *value;
    ReportError(NoValidMatrixText<M>());
    return M(wire.Rows, wire.Cols);
}

} // namespace

Wire::Wire(int rows, int cols, bool isDouble, bool isReal, bool isLong)
    : Rows(rows), Cols(cols), IsDouble(isDouble), IsLong(isLong), IsReal(isReal),
      RealDoubleValue(rows, cols), ComplexLongValue(rows, cols), ComplexDoubleValue(rows, cols),
      RealLongValue(rows, cols) {}

bool Wire::SetEnds(int x1, int y1, int x2, int y2) {
    X1 = x1;
    Y1 = y1;
    X2 = x2;
    Y2 = y2;
    return true;
}

void Wire::SetName(std::string name) {
    m_name = std::move(name);
    ++s_renames;
}

std::int32_t Wire::LongLowerBound() const {
    if (!Signed) return 0;
    return TruncatedBound(-std::pow(2.0, std::min(Bits, 32)) * 0.5);
}

std::int32_t Wire::LongUpperBound() const {
    const double span = std::pow(2.0, std::min(Bits, 32));
    if (Signed) return TruncatedBound(span * 0.5 - 1);
    return TruncatedBound(std::min(span - 1, 2147483647.0));
}

// ---- Readers

ComplexMatrix<std::int32_t> Wire::GetComplexLong() {
    return HeldCopy<ComplexLong>(*this);
}

ComplexMatrix<double> Wire::GetComplexDouble() {
    return HeldCopy<ComplexDouble>(*this);
}

RealMatrix<double> Wire::GetRealDouble() {
    return HeldCopy<RealDouble>(*this);
}

RealMatrix<std::int32_t> Wire::GetRealLong() {
    return HeldCopy<RealLong>(*this);
}

// ---- Writers

bool Wire::SetComplexLong(ComplexMatrix<std::int32_t> value) {
    if (!IsLong || IsReal) return false;
    Store(*this, ComplexLongValue, std::move(value));
    return true;
}

bool Wire::SetComplexDouble(ComplexMatrix<double> value) {
    if (!IsDouble || IsReal) return false;
    Store(*this, ComplexDoubleValue, std::move(value));
    return true;
}

bool Wire::SetRealLong(RealMatrix<std::int32_t> value) {
    if (!IsReal || IsDouble) return false;
    Store(*this, RealLongValue, std::move(value));
    return true;
}

bool Wire::SetRealDouble(RealMatrix<double> value) {
    if (!IsReal || !IsDouble) return false;
    Store(*this, RealDoubleValue, std::move(value));
    return true;
}

// ---- Simulator support

bool Wire::AllocateValue() {
    WithType(TypeOf(IsReal, IsDouble), [&](auto tag) {
        FreshValue(ValueOf<typename decltype(tag)::Type>(), Rows, Cols, false);
    });
    return true;
}

void Wire::SizeValueForReplacement() {
    WithType(TypeOf(IsReal, IsDouble), [&](auto tag) {
        FreshValue(ValueOf<typename decltype(tag)::Type>(), Rows, Cols, true);
    });
}

bool Wire::SetStyleFromType() {
    // Worked out in locals and written once: reading the members back after writing them
    // piecewise stalls every call of a run over many wires.
    const Rgb colour = Rows == 1 && Cols == 1       ? colours::Aqua
                       : (Rows == 1) != (Cols == 1) ? colours::Yellow
                                                    : colours::Blue;
    const LineStyle pen = kTypePens[static_cast<std::size_t>(TypeOf(IsReal, IsDouble))];
    // A run sets the style of every wire it solves, mostly to the one the wire already has:
    // reading the pieces costs less than writing them, which would dirty their cache lines
    // on every run.
    const auto styled = [&](const WireSegment* s) {
        return s->PenColour == colour && s->Pen == pen;
    };
    const auto pieces = Pieces();
    if (Colour == colour && PenStyle == pen && std::all_of(pieces.begin(), pieces.end(), styled))
        return true;
    Colour = colour;
    PenStyle = pen;
    for (WireSegment* s : pieces) {
        s->PenColour = colour;
        s->Pen = pen;
    }
    return true;
}

namespace {

// A piece's edges, whichever way its size points.
SheetBox PieceBox(const WireSegment& s) {
    const std::int64_t x2 = std::int64_t{s.Left} + s.Width;
    const std::int64_t y2 = std::int64_t{s.Top} + s.Height;
    return {std::min<std::int64_t>(s.Left, x2), std::min<std::int64_t>(s.Top, y2),
            std::max<std::int64_t>(s.Left, x2), std::max<std::int64_t>(s.Top, y2)};
}

} // namespace

std::optional<SheetBox> Wire::Bounds() const {
    std::optional<SheetBox> box;
    for (const WireSegment* s : Pieces()) {
        if (!IsLaidOut(*s)) continue;
        const SheetBox piece = PieceBox(*s);
        if (!box) {
            box = piece;
            continue;
        }
        box->Left = std::min(box->Left, piece.Left);
        box->Top = std::min(box->Top, piece.Top);
        box->Right = std::max(box->Right, piece.Right);
        box->Bottom = std::max(box->Bottom, piece.Bottom);
    }
    return box;
}

bool Wire::Touches(std::int64_t x, std::int64_t y, int reach) const {
    const auto near = [&](const SheetBox& b) {
        return b.Left - reach <= x && x < b.Right + reach && b.Top - reach <= y &&
               y < b.Bottom + reach;
    };
    const std::optional<SheetBox> box = Bounds();
    if (!box || !near(*box)) return false;
    for (const WireSegment* s : Pieces())
        if (IsLaidOut(*s) && near(PieceBox(*s))) return true;
    return false;
}

bool Wire::SetRealDoubleElement(std::uint32_t row, std::uint32_t col, double value) {
    RealDoubleValue.SetElement(row, col, value);
    return true;
}
bool Wire::SetRealLongElement(std::uint32_t row, std::uint32_t col, std::int32_t value) {
    RealLongValue.SetElement(row, col, value);
    return true;
}
bool Wire::SetComplexDoubleElement(std::uint32_t row, std::uint32_t col, double re, double im) {
    ComplexDoubleValue.SetElement(row, col, re, im);
    return true;
}
bool Wire::SetComplexLongElement(std::uint32_t row, std::uint32_t col, std::int32_t re,
                                 std::int32_t im) {
    ComplexLongValue.SetElement(row, col, re, im);
    return true;
}

bool Wire::Dump() const {
    LogLine("**Wire data**");
    LogLine("WireName: " + m_name);
    LogLine(std::to_string(Rows) + " Rows");
    LogLine(std::to_string(Cols) + " Columns");
    LogLine(Known ? "Wire is known" : "Wire is not known");
    return true;
}

} // namespace tnw
