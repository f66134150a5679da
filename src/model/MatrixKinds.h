#pragma once
// Small helpers for code written once over the four matrix types.

#include "matrix/ComplexMatrix.h"
#include "matrix/RealMatrix.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

namespace tnw {

using ComplexLong = ComplexMatrix<std::int32_t>;
using ComplexDouble = ComplexMatrix<double>;
using RealLong = RealMatrix<std::int32_t>;
using RealDouble = RealMatrix<double>;

template <typename M> inline constexpr bool IsComplexMatrix = false;
template <typename T> inline constexpr bool IsComplexMatrix<ComplexMatrix<T>> = true;

// In the order ForEachType visits them, which PerType's values follow.
enum class MatrixType { RealDouble, RealLong, ComplexDouble, ComplexLong };

// One row per matrix type: its name (as the messages spell it), its flags, and the members through
// which a value of the type is reached: Value, the Wire's member (and that of holders named like
// it); Read and Write, the Wire's typed reader and writer; Evaluate, GetValue and SetValue, the
// Component slots; GetInitial and SetInitial, InitialValueKind's; ReadFile and WriteFile,
// MatrixTextFile's. The rows take whatever object the caller passes, so this header needs none of
// those classes.
template <typename M> struct MatrixTraits;

// What a row's type name says of it.
template <MatrixType T> struct MatrixFlags {
    static constexpr MatrixType Type = T;
    static constexpr bool Real = T == MatrixType::RealDouble || T == MatrixType::RealLong;
    static constexpr bool Double = T == MatrixType::RealDouble || T == MatrixType::ComplexDouble;
};

template <> struct MatrixTraits<RealDouble> : MatrixFlags<MatrixType::RealDouble> {
    static constexpr const char* Name = "Real Double";
    static auto& Value(auto& holder) { return holder.RealDoubleValue; }
    static auto Read(auto& wire) { return wire.GetRealDouble(); }
    static bool Write(auto& wire, RealDouble v) { return wire.SetRealDouble(std::move(v)); }
    static auto Evaluate(auto& c, auto... args) { return c.EvaluateRealDouble(args...); }
    static auto GetValue(const auto& c, int pin) { return c.GetValueRealDouble(pin); }
    static bool SetValue(auto& c, RealDouble v, int rows, int cols, int pin) {
        return c.SetValueRealDouble(std::move(v), rows, cols, pin);
    }
    static auto GetInitial(const auto& k) { return k.GetInitialRealDouble(); }
    static bool SetInitial(auto& k, RealDouble v, int rows, int cols) {
        return k.SetInitialRealDouble(std::move(v), rows, cols);
    }
    static auto ReadFile(auto& file, auto& in) { return file.ReadRealDouble(in); }
    static bool WriteFile(auto& file, auto& out, const RealDouble& m) {
        return file.WriteRealDouble(out, m);
    }
};

template <> struct MatrixTraits<RealLong> : MatrixFlags<MatrixType::RealLong> {
    static constexpr const char* Name = "Real Long";
    static auto& Value(auto& holder) { return holder.RealLongValue; }
    static auto Read(auto& wire) { return wire.GetRealLong(); }
    static bool Write(auto& wire, RealLong v) { return wire.SetRealLong(std::move(v)); }
    static auto Evaluate(auto& c, auto... args) { return c.EvaluateRealLong(args...); }
    static auto GetValue(const auto& c, int pin) { return c.GetValueRealLong(pin); }
    static bool SetValue(auto& c, RealLong v, int rows, int cols, int pin) {
        return c.SetValueRealLong(std::move(v), rows, cols, pin);
    }
    static auto GetInitial(const auto& k) { return k.GetInitialRealLong(); }
    static bool SetInitial(auto& k, RealLong v, int rows, int cols) {
        return k.SetInitialRealLong(std::move(v), rows, cols);
    }
    static auto ReadFile(auto& file, auto& in) { return file.ReadRealLong(in); }
    static bool WriteFile(auto& file, auto& out, const RealLong& m) {
        return file.WriteRealLong(out, m);
    }
};

template <> struct MatrixTraits<ComplexDouble> : MatrixFlags<MatrixType::ComplexDouble> {
    static constexpr const char* Name = "Complex Double";
    static auto& Value(auto& holder) { return holder.ComplexDoubleValue; }
    static auto Read(auto& wire) { return wire.GetComplexDouble(); }
    static bool Write(auto& wire, ComplexDouble v) { return wire.SetComplexDouble(std::move(v)); }
    static auto Evaluate(auto& c, auto... args) { return c.EvaluateComplexDouble(args...); }
    static auto GetValue(const auto& c, int pin) { return c.GetValueComplexDouble(pin); }
    static bool SetValue(auto& c, ComplexDouble v, int rows, int cols, int pin) {
        return c.SetValueComplexDouble(std::move(v), rows, cols, pin);
    }
    static auto GetInitial(const auto& k) { return k.GetInitialComplexDouble(); }
    static bool SetInitial(auto& k, ComplexDouble v, int rows, int cols) {
        return k.SetInitialComplexDouble(std::move(v), rows, cols);
    }
    static auto ReadFile(auto& file, auto& in) { return file.ReadComplexDouble(in); }
    static bool WriteFile(auto& file, auto& out, const ComplexDouble& m) {
        return file.WriteComplexDouble(out, m);
    }
};

template <> struct MatrixTraits<ComplexLong> : MatrixFlags<MatrixType::ComplexLong> {
    static constexpr const char* Name = "Complex Long";
    static auto& Value(auto& holder) { return holder.ComplexLongValue; }
    static auto Read(auto& wire) { return wire.GetComplexLong(); }
    static bool Write(auto& wire, ComplexLong v) { return wire.SetComplexLong(std::move(v)); }
    static auto Evaluate(auto& c, auto... args) { return c.EvaluateComplexLong(args...); }
    static auto GetValue(const auto& c, int pin) { return c.GetValueComplexLong(pin); }
    static bool SetValue(auto& c, ComplexLong v, int rows, int cols, int pin) {
        return c.SetValueComplexLong(std::move(v), rows, cols, pin);
    }
    static auto GetInitial(const auto& k) { return k.GetInitialComplexLong(); }
    static bool SetInitial(auto& k, ComplexLong v, int rows, int cols) {
        return k.SetInitialComplexLong(std::move(v), rows, cols);
    }
    static auto ReadFile(auto& file, auto& in) { return file.ReadComplexLong(in); }
    static bool WriteFile(auto& file, auto& out, const ComplexLong& m) {
        return file.WriteComplexLong(out, m);
    }
};

// True when an object's IsReal, IsDouble and IsLong flags select M. Flags set apart from each
// other may select two types, or none.
template <typename M> bool FlagsSelect(const auto& o) {
    return o.IsReal == MatrixTraits<M>::Real && (MatrixTraits<M>::Double ? o.IsDouble : o.IsLong);
}

// The three element-type flags of an object, kept apart from it.
struct TypeFlags {
    bool IsReal = true;
    bool IsDouble = true;
    bool IsLong = false;

    static TypeFlags Of(const auto& o) { return {o.IsReal, o.IsDouble, o.IsLong}; }
    bool operator==(const TypeFlags&) const = default;
};

// The type that a real flag and a double flag name.
constexpr MatrixType TypeOf(bool isReal, bool isDouble) {
    if (isReal) return isDouble ? MatrixType::RealDouble : MatrixType::RealLong;
    return isDouble ? MatrixType::ComplexDouble : MatrixType::ComplexLong;
}

// A matrix type as a value, for the lambdas of WithType and ForEachType.
template <typename M> struct TypeTag { using Type = M; };

// Calls f with the tag of the type named at run time.
template <typename F> decltype(auto) WithType(MatrixType type, F&& f) {
    switch (type) {
    case MatrixType::RealLong:
        return f(TypeTag<RealLong>{});
    case MatrixType::ComplexDouble:
        return f(TypeTag<ComplexDouble>{});
    case MatrixType::ComplexLong:
        return f(TypeTag<ComplexLong>{});
    case MatrixType::RealDouble:
        break;
    }
    return f(TypeTag<RealDouble>{});
}

// Calls f for each of the types Ms in that order.
template <typename... Ms, typename F> void ForTypes(F&& f) {
    (f(TypeTag<Ms>{}), ...);
}

// Calls f for the four types in the order real double, real long, complex double, complex long.
template <typename F> void ForEachType(F&& f) {
    ForTypes<RealDouble, RealLong, ComplexDouble, ComplexLong>(f);
}

// Calls f with the tag of the first of real double, real long, complex double and complex long
// that o's flags select (FlagsSelect); false, and f not called, when they select none.
template <typename F> bool WithFlags(const auto& o, F&& f) {
    if (FlagsSelect<RealDouble>(o))
        f(TypeTag<RealDouble>{});
    else if (FlagsSelect<RealLong>(o))
        f(TypeTag<RealLong>{});
    else if (FlagsSelect<ComplexDouble>(o))
        f(TypeTag<ComplexDouble>{});
    else if (FlagsSelect<ComplexLong>(o))
        f(TypeTag<ComplexLong>{});
    else
        return false;
    return true;
}

// Where M's row sits in the order real double, real long, complex double, complex long.
template <typename M>
inline constexpr std::size_t kTypeIndex = static_cast<std::size_t>(MatrixTraits<M>::Type);

// One T for each matrix type, given in the order real double, real long, complex double,
// complex long and reached by the type.
template <typename T> struct PerType {
    template <typename M> T& Get() { return Values[kTypeIndex<M>]; }
    template <typename M> const T& Get() const { return Values[kTypeIndex<M>]; }

    std::array<T, 4> Values{};
};

// One Of<M> for each matrix type M, for what differs in type with the matrix (a matrix of
// each type, a slot around one).
template <template <typename> class Of> struct PerTypeOf {
    template <typename M> Of<M>& Get() { return std::get<kTypeIndex<M>>(Values); }
    template <typename M> const Of<M>& Get() const { return std::get<kTypeIndex<M>>(Values); }

    std::tuple<Of<RealDouble>, Of<RealLong>, Of<ComplexDouble>, Of<ComplexLong>> Values;
};

// Everything but the elements: range, range check, warning count, tolerance.
template <typename M> bool SameMatrixState(const M& a, const M& b) {
    bool same = a.GetCheckRange() == b.GetCheckRange() &&
                a.GetOverflowCount() == b.GetOverflowCount() &&
                a.GetMinValue() == b.GetMinValue() && a.GetMaxValue() == b.GetMaxValue() &&
                a.GetTolerance() == b.GetTolerance();
    if constexpr (IsComplexMatrix<M>) same = same && a.DetRe == b.DetRe && a.DetIm == b.DetIm;
    return same;
}

// dst := src by the assignment rule (elements only, equal sizes only, else the size message).
// When the two differ in nothing but their elements, src's storage is taken over instead of
// copied, which leaves exactly the same dst.
template <typename M> void AssignElements(M& dst, M&& src) {
    if (dst.GetRows() == src.GetRows() && dst.GetColumns() == src.GetColumns() &&
        SameMatrixState(dst, src)) {
        dst.Swap(src);
        return;
    }
    dst = src;
}

// A new rows x cols matrix assigned src by the assignment rule; src itself when it already is
// such a matrix and carries nothing of its own but its elements, which gives the same matrix.
template <typename M> M SizedCopy(std::int64_t rows, std::int64_t cols, M&& src) {
    static const M fresh(1, 1);
    if (rows >= 1 && cols >= 1 && src.GetRows() == rows && src.GetColumns() == cols &&
        SameMatrixState(src, fresh))
        return std::move(src);
    M dst(rows, cols);
    AssignElements(dst, std::move(src));
    return dst;
}

// Replaces m whole by a new zero matrix of rows x cols.
template <typename M> void ReplaceMatrix(M& m, std::int64_t rows, std::int64_t cols) {
    M fresh(rows, cols);
    m.Swap(fresh);
}

} // namespace tnw
