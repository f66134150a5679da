/*
 * Builds a matrix by choosing each element from one of two inputs according to a comparison of the
 * other two. Compute brings A and B to comparable quantities through Compared, asks IfTakesFalse
 * for the verdict under Condition, and copies the chosen element. Condition is the one setting
 * kept in the setup file.
 */
#include "components/control/If.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/Magnitude.h"
#include "components/kit/SetupFile.h"
#include "components/kit/TypedKindImpl.h"

namespace tnw {

IfComp::IfComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A", "B", "True", "False"}, 1, rows, cols);
    InstanceName = instanceName;
    ComponentName = "If";
    ModelName = "If";
    LibraryName = "Default";
    Description = std::string("This component is used to perform an If selection.") +
                  " The input A(In1) is compared to " +
                  " input B(In2). The condition is set in the property dialog." +
                  " If the condition is true the output is the True(In3) Input. If false the" +
                  " output is the False(In4) input. A and B should be scalars. If A or B are" +
                  " a matrix or vector the comparison is element by element. For complex A and B" +
                  " the magnitude is compared.";
}

namespace {

// What A and B are compared as: real elements as they are, complex ones by magnitude (the
// integer magnitude truncated, compared in 64 bits).
template <typename M> auto Compared(const Element<ElementType<M>>& e) {
    // Complex numbers have no order of their own, so 3 + 4i enters the comparison as 5.
    if constexpr (IsComplexMatrix<M>)
        return Magnitude(e.Re, e.Im);
    else
        return e.Re;
}

} // namespace

template <typename M> M IfComp::Compute(int, const InWires& in) {
    const M a = in[0]->Get<M>();
    const M b = in[1]->Get<M>();
    const M onTrue = in[2]->Get<M>();
    const M onFalse = in[3]->Get<M>();
    M result(in[2]->Rows, in[2]->Cols);
    // A's size drives the loop; reads and writes outside the other matrices are reported.
    for (std::uint32_t i = 0; i < a.GetRows(); ++i) {
        for (std::uint32_t j = 0; j < a.GetColumns(); ++j) {
            // With Condition 0 (A<B), a = 2 and b = 3 test 2 >= 3, which fails, so True is taken;
            // a = 3 and b = 3 test 3 >= 3, which holds, so False is taken.
            const bool takeFalse =
                IfTakesFalse(Condition, Compared<M>(GetAt(a, i, j)), Compared<M>(GetAt(b, i, j)));
            SetAt(result, i, j, takeFalse ? GetAt(onFalse, i, j) : GetAt(onTrue, i, j));
        }
    }
    return result;
}

namespace {
SetupFields Fields(std::int32_t& condition) {
    return {{"Condition Selection state", &condition}};
}
} // namespace

int IfComp::WriteSetup(const std::string& fileName) {
    return WriteSetupFields(fileName, Fields(Condition)) ? 1 : 0;
}

int IfComp::ReadSetup(const std::string& fileName) {
    return ReadSetupFields(fileName, Fields(Condition)) ? 1 : 0;
}

// Compute is a template defined in this source file, so TypedKind is instantiated here, where its
// body is visible.
template class TypedKind<IfComp>;

} // namespace tnw
