/*
 * Returns a copy of In2 in which one element is replaced by the value of In1. The position comes
 * from the Row and Column settings, which are kept in a setup file, not from a wire.
 */
#include "components/basic/Set.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/SetupFile.h"
#include "components/kit/TypedKindImpl.h"
#include "model/Wire.h"

namespace tnw {

SetComp::SetComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1", "In2"}, 1, rows, cols);
    ComponentName = "Set";
    InstanceName = instanceName;
    ModelName = "Set";
    LibraryName = "Default";
    Description = std::string("This component allows one element of a matrix to be set"
                              " to the value from pin In1. The matrix"
                              " to modify is pin In2. In1 must be a scalar."
                              " In2 can be a real or complex of any size."
                              " The row and column are given in the property dialog.");
}

template <typename M> M SetComp::Compute(int, const InWires& in) {
    M result(in[1]->Rows, in[1]->Cols);
    AssignElements(result, in[1]->Get<M>());
    // Only the first element of In1 is used, even if a larger matrix is connected.
    const auto value = GetAt(in[0]->Get<M>(), 0, 0);
    // Positions count from 0. With Row = 1 and Column = 0, [1 2; 3 4] and the value 9 give [1 2; 9
    // 4].
    SetAt(result, Position(Row), Position(Column), value);
    return result;
}

// Gives 1 on success and 0 on failure. The labels must stay the same as those in ReadSetup.
int SetComp::WriteSetup(const std::string& fileName) {
    return WriteSetupInts(fileName, {{"Row", &Row}, {"Column", &Column}}) ? 1 : 0;
}

int SetComp::ReadSetup(const std::string& fileName) {
    ReadSetupInts(fileName, {{"Row", &Row}, {"Column", &Column}});
    return 1;
}

template class TypedKind<SetComp>;

} // namespace tnw
