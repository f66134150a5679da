/*
 * Holds one matrix per element type and hands it out as the output, so that a loop body can see a
 * value from its previous run. During the first pass Compute refills the held matrix from the
 * input; once SetFirstPass(false) has been called it gives what the SetValue methods stored
 * through Hold. The setup functions near the end take the list index and the wire name by
 * reference, so other kinds can share them.
 */
#include "components/control/LastValue.h"

#include "components/kit/SetupFile.h"
#include "components/kit/TypedKindImpl.h"
#include "model/Wire.h"

namespace tnw {

LastValueComp::LastValueComp(const std::string& instanceName, int rows, int cols)
    : ValueRows(rows),
      ValueCols(cols), m_held{{RealDouble(rows, cols), RealLong(rows, cols),
                               ComplexDouble(rows, cols), ComplexLong(rows, cols)}} {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    InstanceName = instanceName;
    ComponentName = "LastValue";
    ModelName = "LastValue";
    LibraryName = "Math";
    Description = std::string("This component stores the last value of the wire") +
                  " selected in the property dialog. The last" +
                  " value is updated at the end of a simulation" +
                  " The input provides the initial value of the wire" +
                  " This component is intended to be used in a loop" +
                  " The initial value is used when the loop begins";
    // Every type starts as ones, 1 + 1i when complex, which is what Unwired returns until Compute
    // or a setter replaces the matrix.
    Held<RealDouble>().Fill(1.0);
    Held<RealLong>().Fill(1);
    Held<ComplexDouble>().Fill(1.0, 1.0);
    Held<ComplexLong>().Fill(1, 1);
}

template <typename M> M LastValueComp::Compute(int, const InWires& in) {
    // Compute does not clear the flag: until SetFirstPass(false) is called, each call takes the
    // input afresh.
    if (m_firstPass) {
        M value = in[0]->GetShared<M>();
        // A matrix assigned another of a different size refuses it: swap it in.
        Held<M>().Swap(value);
    }
    // Shared with the output wire: the held value is only ever replaced whole.
    return Held<M>().Share();
}

// Only the matrix of type M is replaced; the other three stay as they are. The stored size and the
// pin's size come from rows and cols, not from the matrix, so the two must agree.
template <typename M> bool LastValueComp::Hold(M value, int rows, int cols) {
    Held<M>().Swap(value);
    ValueRows = rows;
    ValueCols = cols;
    SetOutPinRows(0, rows);
    SetOutPinCols(0, cols);
    return true;
}

// Only the sizes change here; the held matrices keep theirs until Compute or Hold swaps in
// another.
bool LastValueComp::Propagate(int, const InWires& in) {
    ValueRows = in[0]->Rows;
    ValueCols = in[0]->Cols;
    SetOutPinRows(0, in[0]->Rows);
    SetOutPinCols(0, in[0]->Cols);
    return true;
}

bool LastValueComp::SetValueRealDouble(RealDouble value, int rows, int cols, int) {
    return Hold(std::move(value), rows, cols);
}
bool LastValueComp::SetValueRealLong(RealLong value, int rows, int cols, int) {
    return Hold(std::move(value), rows, cols);
}
bool LastValueComp::SetValueComplexDouble(ComplexDouble value, int rows, int cols, int) {
    return Hold(std::move(value), rows, cols);
}
bool LastValueComp::SetValueComplexLong(ComplexLong value, int rows, int cols, int) {
    return Hold(std::move(value), rows, cols);
}

SetupFields NamedWireFields(std::int32_t& index, std::string& name) {
    return {{"Selected list box index", &index}, {"Selcted net name", &name}};
}

int WriteNamedWireSetup(const std::string& fileName, std::int32_t& index, std::string& name,
                        const char* writeMessage) {
    return WriteSetupFields(fileName, NamedWireFields(index, name), true,
                            SetupMessages{.OpenForWrite = writeMessage, .Write = writeMessage})
               ? 1
               : 0;
}

int ReadNamedWireSetup(const std::string& fileName, std::int32_t& index, std::string& name) {
    return ReadSetupFields(
               fileName, NamedWireFields(index, name),
               SetupMessages{.OpenForRead = "Cannot open LastValue setup file for read"})
               ? 1
               : 0;
}

int LastValueComp::WriteSetup(const std::string& fileName) {
    return WriteNamedWireSetup(fileName, ListIndex, NetName,
                               "Cannot open LastValue setup file for write");
}

int LastValueComp::ReadSetup(const std::string& fileName) {
    return ReadNamedWireSetup(fileName, ListIndex, NetName);
}

template class TypedKind<LastValueComp>;

} // namespace tnw
