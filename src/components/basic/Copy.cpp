#include "components/basic/Copy.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/SetupFile.h"
#include "components/kit/TypedKindImpl.h"
#include "core/Report.h"
#include "model/Wire.h"

namespace tnw {

CopyComp::CopyComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1", "In2"}, 1, rows, cols);
    ComponentName = "Copy";
    InstanceName = instanceName;
    ModelName = "Copy";
    LibraryName = "Default";
    Description = std::string("This component copys part(or all) of the source matrix(pin In1)"
                              " into the taget matrix(pin In2)"
                              " The property dialog defines the from and to rows"
                              " and columns. Real or complex data types.");
}

template <typename M> M CopyComp::Compute(int, const InWires& in) {
    M result(in[1]->Rows, in[1]->Cols);
    AssignElements(result, in[1]->Get<M>());
    const M source = in[0]->Get<M>();
    // An empty range in either direction copies nothing, however far the other one reaches.
    if (SourceStartRow > SourceEndRow || SourceStartColumn > SourceEndColumn) return result;
    // Counters and target positions in 64 bits, so an end of 2147483647 ends the loop; an
    // aborted run ends both loops at once.
    for (std::int64_t r = SourceStartRow; r <= SourceEndRow && !RunState::Aborted(); ++r)
        for (std::int64_t c = SourceStartColumn; c <= SourceEndColumn && !RunState::Aborted(); ++c)
            SetAt(result, Position(TargetStartRow + r), Position(TargetStartColumn + c),
                  GetAt(source, Position(r), Position(c)));
    return result;
}

namespace {

// The members in file order, with their labels.
SetupIntFields CopyFields(CopyComp& c) {
    return {{"Source start row", &c.SourceStartRow}, {"Source start column", &c.SourceStartColumn},
            {"Source end row", &c.SourceEndRow},     {"Source end column", &c.SourceEndColumn},
            {"Target start row", &c.TargetStartRow}, {"Target start column", &c.TargetStartColumn},
            {"Target end row", &c.TargetEndRow},     {"Target end column", &c.TargetEndColumn}};
}

} // namespace

int CopyComp::WriteSetup(const std::string& fileName) {
    return WriteSetupInts(fileName, CopyFields(*this)) ? 1 : 0;
}

int CopyComp::ReadSetup(const std::string& fileName) {
    ReadSetupInts(fileName, CopyFields(*this));
    return 1;
}

template class TypedKind<CopyComp>;

} // namespace tnw
