#include "components/basic/Input.h"

#include "components/kit/SetupFile.h"
#include "model/NetList.h"
#include "model/Simulator.h"
#include "model/Wire.h"

namespace tnw {

InputComp::InputComp(const std::string& instanceName, int, int) {
    LayOutStandardPins({}, 1, 2, 2);
    ComponentName = "Input";
    InstanceName = instanceName;
    ModelName = "Input";
    LibraryName = "default";
    Description = std::string("This component provides an input from other data files."
                              " It is used in a sub design.");
    IsInput = true;
}

void InputComp::PrepareRun(Simulator& sim) {
    const NetList* nets = sim.GetNetList().get();
    if (!IsInput || !nets || !nets->Parent) return;
    // The Input a ForEach runner recorded holds the element it was handed.
    Wire* outer = nets->GetElementInput() == this ? nullptr : GetExternalInput(0);
    sim.SetInput(0, outer);
    PropagateSize(1, outer, nullptr, nullptr, nullptr, nullptr);
}

// The output pin number plays no part. Without a wire the output is zeros of the pin's size.
template <typename M> M InputComp::Evaluate(Wire* in1) {
    if (!in1 && m_held && std::holds_alternative<M>(*m_held)) return std::get<M>(*m_held);
    if (!in1) return M(GetOutPinRows(0), GetOutPinCols(0));
    // The outer value is handed on, not copied: the body reads it, nothing writes it.
    return in1->GetShared<M>();
}

ComplexMatrix<std::int32_t> InputComp::EvaluateComplexLong(int, Wire* in1, Wire*, Wire*, Wire*,
                                                           Wire*, int) {
    return Evaluate<ComplexMatrix<std::int32_t>>(in1);
}
ComplexMatrix<double> InputComp::EvaluateComplexDouble(int, Wire* in1, Wire*, Wire*, Wire*, Wire*,
                                                       int) {
    return Evaluate<ComplexMatrix<double>>(in1);
}
RealMatrix<std::int32_t> InputComp::EvaluateRealLong(int, Wire* in1, Wire*, Wire*, Wire*, Wire*,
                                                     int) {
    return Evaluate<RealMatrix<std::int32_t>>(in1);
}
RealMatrix<double> InputComp::EvaluateRealDouble(int, Wire* in1, Wire*, Wire*, Wire*, Wire*, int) {
    return Evaluate<RealMatrix<double>>(in1);
}

namespace {

// A failed write is left to the writer's own message.
const SetupMessages kMessages{.OpenForWrite = "Cannot open Input setup file for write",
                              .Write = nullptr,
                              .OpenForRead = "Cannot open Input setup file for read"};

SetupFields PinFields(int& pinNumber) {
    return {{"Pin Number Connected", &pinNumber}};
}

} // namespace

template <typename M> bool InputComp::Hold(M value, int rows, int cols) {
    m_held.emplace<M>(std::move(value));
    // With no wire to take the type from, it gives the type of the value.
    IsReal = MatrixTraits<M>::Real;
    IsDouble = MatrixTraits<M>::Double;
    IsLong = !IsDouble;
    SetOutPinRows(0, rows);
    SetOutPinCols(0, cols);
    for (Wire* w : OutPins[0].Wires) {
        if (w) {
            w->Rows = rows;
            w->Cols = cols;
        }
    }
    return true;
}

bool InputComp::SetValueRealDouble(RealDouble value, int rows, int cols, int) {
    return Hold(std::move(value), rows, cols);
}
bool InputComp::SetValueRealLong(RealLong value, int rows, int cols, int) {
    return Hold(std::move(value), rows, cols);
}
bool InputComp::SetValueComplexDouble(ComplexDouble value, int rows, int cols, int) {
    return Hold(std::move(value), rows, cols);
}
bool InputComp::SetValueComplexLong(ComplexLong value, int rows, int cols, int) {
    return Hold(std::move(value), rows, cols);
}

int InputComp::WriteSetup(const std::string& fileName) {
    return WriteSetupFields(fileName, PinFields(PinNumber), true, kMessages) ? 1 : 0;
}

int InputComp::ReadSetup(const std::string& fileName) {
    return ReadSetupFields(fileName, PinFields(PinNumber), kMessages) ? 1 : 0;
}

} // namespace tnw
