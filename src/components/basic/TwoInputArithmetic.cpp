/*
 * Evaluates a sum, difference, product or quotient of two wired matrices, chosen by the operation
 * fixed at construction. The four typed entry points all lead to one Evaluate template, so the
 * rules are the same for each matrix type. Evaluate and PropagateSize both take the output size
 * from ResultSize, which keeps the computed matrix and the pin in step.
 */
#include "components/basic/TwoInputArithmetic.h"

#include "core/Report.h"
#include "model/MatrixKinds.h"
#include "model/Wire.h"

namespace tnw {

TwoInputArithmetic::TwoInputArithmetic(Operation operation, const std::string& kindName,
                                       const std::string& instanceName, int rows, int cols)
    : m_operation(operation), m_kindName(kindName) {
    LayOutStandardPins({"In1", "In2"}, 1, rows, cols);
    ComponentName = kindName;
    InstanceName = instanceName;
}

// A 1 x 1 input takes on the other input's size. Otherwise a product has In1's rows and In2's
// columns, so 2 x 3 times 3 x 4 gives 2 x 4, and the other operations use In1's size. That last
// case also covers a scalar In2.
TwoInputArithmetic::Size TwoInputArithmetic::ResultSize(const Wire& in1, const Wire& in2) const {
    const bool in1Scalar = in1.Rows == 1 && in1.Cols == 1;
    if (m_operation == Operation::Multiply) {
        if (in1Scalar) return {in2.Rows, in2.Cols};
        if (in2.Rows == 1 && in2.Cols == 1) return {in1.Rows, in1.Cols};
        return {in1.Rows, in2.Cols};
    }
    return in1Scalar ? Size{in2.Rows, in2.Cols} : Size{in1.Rows, in1.Cols};
}

template <typename M> M TwoInputArithmetic::Evaluate(int outPin, Wire* in1, Wire* in2) {
    // Without both inputs there is nothing to combine: zeros of the output's size.
    if (!in1 || !in2) return M(GetOutPinRows(0), GetOutPinCols(0));
    const Size size = ResultSize(*in1, *in2);
    // Pins are numbered from 1 and there is a single output, so another number is reported and
    // answered with a fresh matrix instead of a computed one.
    if (outPin != 1) {
        ReportError("Only one output for " + m_kindName + " component");
        return M(in1->Rows, m_operation == Operation::Multiply ? in2->Cols : in1->Cols);
    }
    // The element-by-element operations refresh the pin's size on evaluation too; for a product
    // only PropagateSize sets it.
    if (m_operation != Operation::Multiply) {
        SetOutPinRows(0, size.Rows);
        SetOutPinCols(0, size.Cols);
    }
    // In2 is fetched before In1; keep this order, since fetching goes through the wires.
    M right = in2->Get<M>();
    M left = in1->Get<M>();
    M computed = [&] {
        switch (m_operation) {
        case Operation::Add:
            return left + std::move(right);
        case Operation::Subtract:
            return left - std::move(right);
        case Operation::Multiply:
            return left * std::move(right);
        case Operation::Divide:
            // Division leaves the switch for the return after it, so that every path through the
            // lambda ends in a return.
            break;
        }
        return left / std::move(right);
    }();
    // The result is given the size from ResultSize, whatever size the operator produced.
    M result = SizedCopy(size.Rows, size.Cols, std::move(computed));
    result.SetCheckRange(false);
    return result;
}

ComplexMatrix<std::int32_t> TwoInputArithmetic::EvaluateComplexLong(int outPin, Wire* in1,
                                                                    Wire* in2, Wire*, Wire*, Wire*,
                                                                    int) {
    return Evaluate<ComplexMatrix<std::int32_t>>(outPin, in1, in2);
}
ComplexMatrix<double> TwoInputArithmetic::EvaluateComplexDouble(int outPin, Wire* in1, Wire* in2,
                                                                Wire*, Wire*, Wire*, int) {
    return Evaluate<ComplexMatrix<double>>(outPin, in1, in2);
}
RealMatrix<std::int32_t> TwoInputArithmetic::EvaluateRealLong(int outPin, Wire* in1, Wire* in2,
                                                              Wire*, Wire*, Wire*, int) {
    return Evaluate<RealMatrix<std::int32_t>>(outPin, in1, in2);
}
RealMatrix<double> TwoInputArithmetic::EvaluateRealDouble(int outPin, Wire* in1, Wire* in2, Wire*,
                                                          Wire*, Wire*, int) {
    return Evaluate<RealMatrix<double>>(outPin, in1, in2);
}

// With an input missing the pin keeps its present size, and the call still returns true.
bool TwoInputArithmetic::PropagateSize(int outPin, Wire* in1, Wire* in2, Wire*, Wire*, Wire*) {
    if (!in1 || !in2) return true;
    const Size size = ResultSize(*in1, *in2);
    SetOutPinRows(outPin - 1, size.Rows);
    SetOutPinCols(outPin - 1, size.Cols);
    return true;
}

} // namespace tnw
