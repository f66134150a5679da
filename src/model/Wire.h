#pragma once
// One connection from an output pin to an input pin. It carries the value that its source
// computed in the current run, as a matrix of the type its flags select, and its appearance
// as plain data for the sheet window.

#include "matrix/ComplexMatrix.h"
#include "matrix/RealMatrix.h"
#include "model/Drawing.h"
#include "model/MatrixKinds.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tnw {

class Component;

// One of the three line pieces of a wire on the sheet: its rectangle and its pen.
struct WireSegment {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    Rgb PenColour = colours::Grey;
    LineStyle Pen = LineStyle::Solid;
};

// Whether the piece is part of the wire as laid out: the detour pieces of a wire that needs no
// detour, and every piece of a wire not laid out yet, have neither width nor height.
inline bool IsLaidOut(const WireSegment& s) {
    return s.Width != 0 || s.Height != 0;
}

// Where the wire label sits on the sheet and its background colour; its text is the wire name.
struct WireLabelPlace {
    int Left = 0;
    int Top = 0;
    Rgb Background = colours::Silver;
};

class Wire {
public:
    Wire(int rows, int cols, bool isDouble, bool isReal, bool isLong);
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    bool SetEnds(int x1, int y1, int x2, int y2);
    void SetWireNumber(int n) { WireNumber = n; }
    int GetWireNumber() const { return WireNumber; }
    void SetSourceInstance(int n) { SourceInstance = n; }
    int GetSourceInstance() const { return SourceInstance; }
    void SetDestInstance(int n) { DestInstance = n; }
    int GetDestInstance() const { return DestInstance; }
    Rgb GetColour() const { return Colour; }

    // The net name. Renaming goes through SetName so that lookups by name stay current.
    const std::string& GetName() const { return m_name; }
    void SetName(std::string name);
    // Counts every rename of any wire; indexes by name compare it to know they are stale.
    static std::uint64_t RenameCount() { return s_renames; }

    // Typed readers: a copy of the value when the wire holds that type (the long readers first
    // bound the value's range by Bits and Signed and switch its range check on); otherwise the
    // reader's message and a zero matrix of the wire's size.
    ComplexMatrix<std::int32_t> GetComplexLong();
    ComplexMatrix<double> GetComplexDouble();
    RealMatrix<std::int32_t> GetRealLong();
    RealMatrix<double> GetRealDouble();

    // Typed writers: refuse silently when the wire is of another type; otherwise assign the
    // value (the matrix size rule applies) and mark the wire known.
    bool SetComplexLong(ComplexMatrix<std::int32_t> value);
    bool SetComplexDouble(ComplexMatrix<double> value);
    bool SetRealLong(RealMatrix<std::int32_t> value);
    bool SetRealDouble(RealMatrix<double> value);

    // The same readers and writers chosen by matrix type, for code written once over the types.
    template <typename M> M Get();
    // What Get gives, the message included, with the elements shared with the wire until
    // either side writes them: for a reader that hands the value on.
    template <typename M> M GetShared();
    template <typename M> bool Set(M value);
    // True when the wire's flags select the type of M.
    template <typename M> bool Holds() const;
    // The stored value in place when the wire holds M, prepared as the typed reader prepares
    // it (long values bounded by Bits and Signed with their range check on); null, with no
    // message, otherwise. What Get<M>() would copy, for readers that need no copy.
    template <typename M> M* HeldValue();
    // The stored matrix of type M, whatever the flags say (no check, no copy).
    template <typename M> M& ValueOf();
    template <typename M> const M& ValueOf() const;

    bool AllocateValue();
    // The same for a value that is about to be replaced whole: one that already has the wire's
    // size and a fresh state is kept as it is rather than zeroed.
    void SizeValueForReplacement();
    bool SetStyleFromType();
    bool SetRealDoubleElement(std::uint32_t row, std::uint32_t col, double value);
    bool SetRealLongElement(std::uint32_t row, std::uint32_t col, std::int32_t value);
    bool SetComplexDoubleElement(std::uint32_t row, std::uint32_t col, double re, double im);
    bool SetComplexLongElement(std::uint32_t row, std::uint32_t col, std::int32_t re,
                               std::int32_t im);
    bool Dump() const;

    // The bounds of long reads for the wire's bit width and signedness.
    std::int32_t LongLowerBound() const;
    std::int32_t LongUpperBound() const;

    // ---- Fields. What every run reads and writes of each wire comes first, so that a run over
    // many wires touches few cache lines of each; the drawing and the file's fields follow.
    int Rows;
    int Cols;
    bool IsDouble;
    bool IsLong;
    bool IsReal;
    bool Known = false;
    int Bits = 32;
    bool Signed = false;
    Component* Source = nullptr;
    Component* Dest = nullptr;
    int SourcePin = 1;
    int DestPin = 1;
    Rgb Colour = colours::Grey;
    LineStyle PenStyle = LineStyle::Solid;

private:
    friend class Simulator;
    // Set by a simulator to its stamp while the wire is in the netlist it runs.
    std::uint64_t m_listStamp = 0;

public:
    RealMatrix<double> RealDoubleValue;
    WireSegment TopSegment;
    WireSegment CenterSegment;
    WireSegment BottomSegment;
    // A wire from an instance's output back to its own input goes around the instance: two
    // more pieces, empty on every other wire.
    std::array<WireSegment, 2> DetourSegments{};
    // All pieces: the three, then the detour. The detour's are empty on most wires: what
    // measures or hits the wire goes through Bounds and Touches, which leave them out.
    std::array<WireSegment*, 5> Pieces() {
        return {&TopSegment, &CenterSegment, &BottomSegment, &DetourSegments[0],
                &DetourSegments[1]};
    }
    std::array<const WireSegment*, 5> Pieces() const {
        return {&TopSegment, &CenterSegment, &BottomSegment, &DetourSegments[0],
                &DetourSegments[1]};
    }
    // The box around every laid-out piece, a self-loop's detour included: what a printout must
    // take in. None while no piece is laid out.
    std::optional<SheetBox> Bounds() const;
    // Whether the sheet point lies on a laid-out piece or within `reach` of one (the pieces are
    // two pixels thin: a click beside one still takes it).
    bool Touches(std::int64_t x, std::int64_t y, int reach) const;
    std::array<double, 6> Params{0.0, 0.0, 0.0, 0.0, 75.0, 1e-10};

private:
    std::string m_name = "no name";

public:
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    // The ends the sheet's redraw last laid the wire and its label out from; any other layout
    // clears it. A redraw with the same ends and the pens already in its colour is skipped.
    struct LaidOutEnds {
        int X1 = 0;
        int Y1 = 0;
        int X2 = 0;
        int Y2 = 0;
        bool Valid = false;
    } LaidOut;
    // The wire label: a handle that the sheet window owns.
    void* Label = nullptr;
    bool Selected = false;
    WireLabelPlace LabelPlace;
    int WireNumber = 0;
    int SourceInstance = 0;
    int DestInstance = 0;
    ComplexMatrix<std::int32_t> ComplexLongValue;
    ComplexMatrix<double> ComplexDoubleValue;
    RealMatrix<std::int32_t> RealLongValue;

private:
    static inline std::uint64_t s_renames = 0;
};

// The typed reader's message when the wire holds another type than M.
template <typename M> std::string NoValidMatrixText() {
    return std::string("No valid ") + MatrixTraits<M>::Name + " matrix";
}

template <typename M> M Wire::Get() {
    return MatrixTraits<M>::Read(*this);
}

template <typename M> M Wire::GetShared() {
    if (M* value = HeldValue<M>()) return value->Share();
    return Get<M>();
}

template <typename M> bool Wire::Set(M value) {
    return MatrixTraits<M>::Write(*this, std::move(value));
}

template <typename M> bool Wire::Holds() const {
    return IsReal == MatrixTraits<M>::Real && IsDouble == MatrixTraits<M>::Double;
}

template <typename M> M* Wire::HeldValue() {
    if (!Holds<M>()) return nullptr;
    M& value = ValueOf<M>();
    if constexpr (!MatrixTraits<M>::Double) {
        value.SetRange(LongLowerBound(), LongUpperBound());
        value.SetCheckRange(true);
    }
    return &value;
}

template <typename M> M& Wire::ValueOf() {
    return MatrixTraits<M>::Value(*this);
}

template <typename M> const M& Wire::ValueOf() const {
    return MatrixTraits<M>::Value(*this);
}

} // namespace tnw
