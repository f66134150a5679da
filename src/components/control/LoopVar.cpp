/*
 * Outputs the loop variable last handed in through a setter, as a source without inputs. The real
 * double and real long values are held separately, and each Evaluate method for a real type looks
 * only at its own. Where no value is held, the result is a new matrix of the output pin's size.
 */
#include "components/control/LoopVar.h"

namespace tnw {

LoopVarComp::LoopVarComp(const std::string& instanceName, int, int) {
    // The size passed to the constructor is ignored: the pin is laid out as 2 x 2, and
    // PropagateSize makes it 1 x 1.
    LayOutStandardPins({}, 1, 2, 2);
    OutPins[0].Name = "Loop variable";
    InstanceName = instanceName;
    ComponentName = "LoopVar";
    ModelName = "LoopVar";
    LibraryName = "Math";
    Description = std::string("This component returns the current loop variable inside a.") +
                  " For Loop sheet. The returned value is a scalar integer";
    IsSource = true;
}

bool LoopVarComp::SetValueRealDouble(RealDouble value, int rows, int cols, int) {
    // A new matrix is built in place of the old one, so the value may differ in size from the
    // last. The long value is left as it was.
    m_double.emplace(std::move(value));
    ValueRows = rows;
    ValueCols = cols;
    SetOutPinRows(0, rows);
    SetOutPinCols(0, cols);
    return true;
}

bool LoopVarComp::SetValueRealLong(RealLong value, int rows, int cols, int) {
    m_long.emplace(std::move(value));
    ValueRows = rows;
    ValueCols = cols;
    SetOutPinRows(0, rows);
    SetOutPinCols(0, cols);
    return true;
}

template <typename M> M LoopVarComp::Zeros() const {
    return M(Component::GetOutPinRows(0), Component::GetOutPinCols(0));
}

RealDouble LoopVarComp::EvaluateRealDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return m_double ? m_double->Share() : Zeros<RealDouble>();
}
RealLong LoopVarComp::EvaluateRealLong(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return m_long ? m_long->Share() : Zeros<RealLong>();
}
ComplexDouble LoopVarComp::EvaluateComplexDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    // No complex value is held, so the result depends on the pin's size alone.
    return Zeros<ComplexDouble>();
}
ComplexLong LoopVarComp::EvaluateComplexLong(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Zeros<ComplexLong>();
}

bool LoopVarComp::PropagateSize(int, Wire*, Wire*, Wire*, Wire*, Wire*) {
    SetOutPinRows(0, 1);
    SetOutPinCols(0, 1);
    return true;
}

} // namespace tnw
