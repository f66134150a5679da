/*
 * Passes its one input through as a matrix of the requested element type. The four typed overrides
 * differ only in the matrix type they name, and all lead to the Evaluate template, which handles
 * an unconnected input, a wrong output number and the copy.
 */
#include "components/basic/Output.h"

#include "core/Report.h"
#include "model/MatrixKinds.h"
#include "model/Wire.h"

namespace tnw {

OutputComp::OutputComp(const std::string& instanceName, int rows, int cols) {
    // The output count is 0 here, yet Evaluate answers for output number 1.
    LayOutStandardPins({"In"}, 0, rows, cols);
    ComponentName = "Output";
    InstanceName = instanceName;
    ModelName = "Generic";
    LibraryName = "default";
    Description = std::string("This component terminates data flow. It also provides"
                              "a interface to the hierarchy.");
}

template <typename M> M OutputComp::Evaluate(int outPin, Wire* in1) {
    // This test comes first because the later returns read the size from in1. A null input
    // therefore gives a 1 x 1 matrix without a report, whatever outPin is.
    if (!in1) return M(1, 1);
    if (outPin != 1) {
        ReportError("Only one output for Output component");
        return M(in1->Rows, in1->Cols);
    }
    M result = SizedCopy(in1->Rows, in1->Cols, in1->Get<M>());
    result.SetCheckRange(false);
    return result;
}

ComplexMatrix<std::int32_t> OutputComp::EvaluateComplexLong(int outPin, Wire* in1, Wire*, Wire*,
                                                            Wire*, Wire*, int) {
    return Evaluate<ComplexMatrix<std::int32_t>>(outPin, in1);
}
ComplexMatrix<double> OutputComp::EvaluateComplexDouble(int outPin, Wire* in1, Wire*, Wire*, Wire*,
                                                        Wire*, int) {
    return Evaluate<ComplexMatrix<double>>(outPin, in1);
}
RealMatrix<std::int32_t> OutputComp::EvaluateRealLong(int outPin, Wire* in1, Wire*, Wire*, Wire*,
                                                      Wire*, int) {
    return Evaluate<RealMatrix<std::int32_t>>(outPin, in1);
}
RealMatrix<double> OutputComp::EvaluateRealDouble(int outPin, Wire* in1, Wire*, Wire*, Wire*, Wire*,
                                                  int) {
    return Evaluate<RealMatrix<double>>(outPin, in1);
}

} // namespace tnw
