#pragma once
// Member definitions of TwoInputArithmetic; included only by the kinds' units, each of which
// ends with `template class TypedKind<ItsClass>;` and `template class
// TwoInputArithmetic<ItsClass>;`.

#include "components/basic/TwoInputArithmetic.h"
#include "components/kit/TypedKindImpl.h"
#include "core/Report.h"
#include "model/Wire.h"

namespace tnw {

template <typename Kind>
TwoInputArithmetic<Kind>::TwoInputArithmetic(const std::string& kindName,
                                             const std::string& instanceName, int rows, int cols)
    : m_kindName(kindName) {
    this->LayOutStandardPins({"In1", "In2"}, 1, rows, cols);
    this->ComponentName = kindName;
    this->InstanceName = instanceName;
}

template <typename Kind> constexpr bool TwoInputArithmetic<Kind>::MatrixProduct() {
    if constexpr (requires { Kind::kMatrixProduct; })
        return Kind::kMatrixProduct;
    else
        return false;
}

template <typename Kind>
auto TwoInputArithmetic<Kind>::ResultSize(const Wire& in1, const Wire& in2) -> Size {
    const bool in1Scalar = in1.Rows == 1 && in1.Cols == 1;
    if constexpr (MatrixProduct()) {
        if (in1Scalar) return {in2.Rows, in2.Cols};
        if (in2.Rows == 1 && in2.Cols == 1) return {in1.Rows, in1.Cols};
        return {in1.Rows, in2.Cols};
    }
    return in1Scalar ? Size{in2.Rows, in2.Cols} : Size{in1.Rows, in1.Cols};
}

template <typename Kind>
template <typename M>
M TwoInputArithmetic<Kind>::Compute(int outPin, const InWires& in) {
    Wire& in1 = *in[0];
    Wire& in2 = *in[1];
    const Size size = ResultSize(in1, in2);
    if (outPin != 1) {
        ReportError("Only one output for " + m_kindName + " component");
        return M(in1.Rows, MatrixProduct() ? in2.Cols : in1.Cols);
    }
    if (!MatrixProduct()) {
        this->SetOutPinRows(0, size.Rows);
        this->SetOutPinCols(0, size.Cols);
    }
    M result = SizedCopy(size.Rows, size.Cols, Combined<M>(in1, in2));
    result.SetCheckRange(false);
    return result;
}

template <typename Kind>
template <typename M>
M TwoInputArithmetic<Kind>::Combined(Wire& in1, Wire& in2) {
    // Both values in place when the wires hold them and the left one's range check is off: the
    // formula then changes nothing of either, so they need not be copied out first.
    M* left = in1.HeldValue<M>();
    const M* right = in2.HeldValue<M>();
    if (left && right && !left->GetCheckRange()) return Kind::template Formula<M>(*left, *right);
    M rightCopy = in2.Get<M>();
    M leftCopy = in1.Get<M>();
    return Kind::template Formula<M>(leftCopy, rightCopy);
}

// Without both inputs there is nothing to combine: zeros of the output's size.
template <typename Kind> template <typename M> M TwoInputArithmetic<Kind>::Unwired() const {
    return M(this->GetOutPinRows(0), this->GetOutPinCols(0));
}

template <typename Kind> bool TwoInputArithmetic<Kind>::Propagate(int outPin, const InWires& in) {
    const Size size = ResultSize(*in[0], *in[1]);
    this->SetOutPinRows(outPin - 1, size.Rows);
    this->SetOutPinCols(outPin - 1, size.Cols);
    return true;
}

} // namespace tnw
