/*
 * Picks one element of In1, at a position held in the component itself, and gives it as a 1 x 1
 * matrix. Row and Column are saved and restored through the setup file, and Compute reads them at
 * each evaluation.
 */
#include "components/basic/Get.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/SetupFile.h"
#include "components/kit/TypedKindImpl.h"
#include "model/Wire.h"

namespace tnw {

GetComp::GetComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    // Get instances carry the component name of Set.
    ComponentName = "Set";
    InstanceName = instanceName;
    ModelName = "Set";
    LibraryName = "Default";
    Description = std::string("This component returns one element of a matrix. The row and"
                              " column to get are defined in the property dialog."
                              " The output is a scalar. The input can be real"
                              " or complex, any size.");
}

template <typename M> M GetComp::Compute(int, const InWires& in) {
    M result(1, 1);
    // Positions count from 0: Row 1 and Column 0 of [1 2; 3 4] give 3.
    SetAt(result, 0, 0, GetAt(in[0]->Get<M>(), Position(Row), Position(Column)));
    return result;
}

int GetComp::WriteSetup(const std::string& fileName) {
    // Labels and order match those in ReadSetup; change both together so that saved files still
    // load.
    return WriteSetupInts(fileName, {{"Row", &Row}, {"Column", &Column}}) ? 1 : 0;
}

int GetComp::ReadSetup(const std::string& fileName) {
    ReadSetupInts(fileName, {{"Row", &Row}, {"Column", &Column}});
    return 1;
}

template class TypedKind<GetComp>;

} // namespace tnw
