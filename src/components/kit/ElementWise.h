#pragma once
// The frame of the element-wise kinds: every output has in1's size and element type, and each
// of its elements is a formula of the input elements at the same place. A kind derives from
// ElementWise<Kind> and writes its Compute<M>(outPin, in) with the helpers below; a kind with
// two outputs picks the one to compute by outPin there.
//
// Reads keep the count and order of messages of reading each part with a fresh call of the
// slot type's reader: a second input of another type, or smaller than in1, reports at every
// read. When no read of an evaluation can report, the loop reads the storage directly.

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKind.h"
#include "core/Report.h"

#include <concepts>
#include <cstddef>
#include <string>
#include <tuple>

namespace tnw {

template <typename Kind> class ElementWise : public TypedKind<Kind> {
public:
    // Output pin outPin takes in1's Rows and Cols. The pin's wires keep their own bit width and
    // signedness, which the base rule would overwrite with in1's.
    bool Propagate(int outPin, const InWires& in) {
        this->SetOutPinRows(outPin - 1, in[0]->Rows);
        this->SetOutPinCols(outPin - 1, in[0]->Cols);
        return true;
    }

protected:
    // The names a kind's constructor sets, after its pins.
    void SetNames(const std::string& instanceName, const char* componentName, const char* modelName,
                  const char* library, const char* description) {
        this->ComponentName = componentName;
        this->InstanceName = instanceName;
        this->ModelName = modelName;
        this->LibraryName = library;
        this->Description = description;
    }
};

// Which parts of a complex element a formula reads; a real element is always read.
enum class Parts { Both, Real, Imag };

// One input as a formula reads it at each position (i, j) of in1.
struct Operand {
    int Pin = 0; // input pin, from 0
    Parts Read = Parts::Both;
    bool Scalar = false; // read at (0, 0) for every position
};

namespace elementwise_detail {

// Each part through the typed reader and the checked accessor, with their messages.
template <typename M> class CheckedReads {
public:
    using T = ElementType<M>;
    CheckedReads(const Wire& wire, const Operand& op) : m_wire(wire), m_op(op) {}

    Element<T> At(std::uint32_t i, std::uint32_t j) const {
        if (m_op.Scalar) i = j = 0;
        Element<T> e;
        if constexpr (IsComplexMatrix<M>) {
            if (m_op.Read != Parts::Imag) e.Re = ReadPart<M>(m_wire, i, j, Part::Re);
            if (m_op.Read != Parts::Real) e.Im = ReadPart<M>(m_wire, i, j, Part::Im);
        } else {
            e.Re = ReadPart<M>(m_wire, i, j);
        }
        return e;
    }

private:
    const Wire& m_wire;
    Operand m_op;
};

// Straight from the storage, for an operand that no read can make report.
template <typename M> class DirectReads {
public:
    using T = ElementType<M>;
    static constexpr std::size_t kWidth = IsComplexMatrix<M> ? 2 : 1;
    DirectReads(const Wire& wire, const Operand& op)
        : m_data(wire.ValueOf<M>().Data()), m_stride(kWidth * wire.ValueOf<M>().GetColumns()),
          m_op(op) {}

    Element<T> At(std::uint32_t i, std::uint32_t j) const {
        const T* p = m_op.Scalar ? m_data : m_data + i * m_stride + j * kWidth;
        if constexpr (IsComplexMatrix<M>)
            return {m_op.Read != Parts::Imag ? p[0] : T{}, m_op.Read != Parts::Real ? p[1] : T{}};
        else
            return {p[0], T{}};
    }

private:
    const T* m_data;
    std::size_t m_stride;
    Operand m_op;
};

// True when every read of op at in1's rows x cols positions finds the slot's type and an
// element, so none can report.
template <typename M> bool ReadsQuietly(const Wire& wire, const Operand& op, int rows, int cols) {
    if (!wire.Holds<M>()) return false;
    const M& value = wire.ValueOf<M>();
    if (!value.HasStorage()) return false;
    return op.Scalar || (value.GetRows() >= static_cast<std::uint32_t>(rows) &&
                         value.GetColumns() >= static_cast<std::uint32_t>(cols));
}

template <bool Direct, typename M, typename F, typename... Reads>
void Fill(M& result, int rows, int cols, F& formula, const Reads&... reads) {
    using T = ElementType<M>;
    constexpr std::size_t width = IsComplexMatrix<M> ? 2 : 1;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            const auto row = static_cast<std::uint32_t>(i);
            const auto col = static_cast<std::uint32_t>(j);
            // A braced list reads the operands in their order.
            const Element<T> e = std::apply(
                formula, std::tuple<decltype(reads.At(row, col))...>{reads.At(row, col)...});
            if constexpr (Direct) {
                T* out = result.Data() + (static_cast<std::size_t>(i) * cols + col) * width;
                out[0] = e.Re;
                if constexpr (width == 2) out[1] = e.Im;
            } else {
                SetAt(result, row, col, e);
            }
        }
    }
}

} // namespace elementwise_detail

// The element loop: a new matrix of in1's Rows x Cols whose element (i, j) is
// formula(operand elements at (i, j)), each operand an Element of the slot's type with the
// parts it does not read left 0. Operands are read in the order given, real part first; the
// formula is called once per element, row by row.
template <typename M, typename F, typename... Ops>
requires(sizeof...(Ops) >= 1 && (std::same_as<Ops, Operand> && ...)) M
    ElementLoop(const InWires& in, F formula, Ops... operands) {
    namespace d = elementwise_detail;
    const int rows = in[0]->Rows;
    const int cols = in[0]->Cols;
    M result(rows, cols);
    const bool direct = !RunState::Aborted() && result.HasStorage() &&
                        (d::ReadsQuietly<M>(*in[operands.Pin], operands, rows, cols) && ...);
    if (direct)
        d::Fill<true>(result, rows, cols, formula,
                      d::DirectReads<M>(*in[operands.Pin], operands)...);
    else
        d::Fill<false>(result, rows, cols, formula,
                       d::CheckedReads<M>(*in[operands.Pin], operands)...);
    result.SetCheckRange(false);
    return result;
}

// The loop over in1 alone, both parts of a complex element read.
template <typename M, typename F> M ElementLoop(const InWires& in, F formula) {
    return ElementLoop<M>(in, formula, Operand{});
}

// Pass-through slot, element by element: in1's value read part by part into a new matrix of
// in1's size.
template <typename M> M PassThroughElements(const InWires& in) {
    return ElementLoop<M>(in, [](const Element<ElementType<M>>& x) { return x; });
}

// Pass-through slot, one read: the matrix that one call of the slot type's reader gives, at
// the value's own size.
template <typename M> M PassThroughValue(const InWires& in) {
    return in[0]->Get<M>();
}

// Zero slot: reads nothing; zeros of in1's size.
template <typename M> M ZeroSlot(const InWires& in) {
    return M(in[0]->Rows, in[0]->Cols);
}

// in1's value when every read of it over its Rows x Cols finds the slot's type and an element,
// so that none can report and a kind may run over its storage; null otherwise.
template <typename M> const M* QuietValue(const InWires& in) {
    const Operand whole{};
    if (RunState::Aborted() ||
        !elementwise_detail::ReadsQuietly<M>(*in[0], whole, in[0]->Rows, in[0]->Cols))
        return nullptr;
    return &in[0]->ValueOf<M>();
}

// Every element of in1 over its Rows x Cols, row by row, as visit(i, j, element): for kinds whose
// result is not one element per element (reductions). Each element is read as the element loop
// reads in1, straight from the storage when no read can report.
template <typename M, typename V> void VisitElements(const InWires& in, V&& visit) {
    namespace d = elementwise_detail;
    const int rows = in[0]->Rows;
    const int cols = in[0]->Cols;
    const Operand whole{};
    const auto walk = [&](const auto& reads) {
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                visit(i, j, reads.At(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j)));
    };
    if (QuietValue<M>(in))
        walk(d::DirectReads<M>(*in[0], whole));
    else
        walk(d::CheckedReads<M>(*in[0], whole));
}

} // namespace tnw
