#include "components/control/LastValue.h"

#include "components/kit/SetupFile.h"
#include "model/Wire.h"

#include <type_traits>

namespace tnw {

LastValueComp::LastValueComp(const std::string& instanceName, int rows, int cols)
    : ValueRows(rows), ValueCols(cols), m_realDouble(rows, cols), m_realLong(rows, cols),
      m_complexDouble(rows, cols), m_complexLong(rows, cols) {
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
    m_realDouble.Fill(1.0);
    m_realLong.Fill(1);
    m_complexDouble.Fill(1.0, 1.0);
    m_complexLong.Fill(1, 1);
}

template <typename M> M& LastValueComp::Held() {
    if constexpr (std::is_same_v<M, RealDouble>)
        return m_realDouble;
    else if constexpr (std::is_same_v<M, RealLong>)
        return m_realLong;
    else if constexpr (std::is_same_v<M, ComplexDouble>)
        return m_complexDouble;
    else
        return m_complexLong;
}

template <typename M> M LastValueComp::Evaluate(Wire* in1) {
    if (m_firstPass && in1) {
        M value = in1->Get<M>();
        // A matrix assigned another of a different size refuses it: swap it in.
        Held<M>().Swap(value);
        return Held<M>();
    }
    return Held<M>();
}

template <typename M> bool LastValueComp::Hold(M value, int rows, int cols) {
    Held<M>().Swap(value);
    ValueRows = rows;
    ValueCols = cols;
    SetOutPinRows(0, rows);
    SetOutPinCols(0, cols);
    return true;
}

ComplexLong LastValueComp::EvaluateComplexLong(int, Wire* in1, Wire*, Wire*, Wire*, Wire*, int) {
    return Evaluate<ComplexLong>(in1);
}
ComplexDouble LastValueComp::EvaluateComplexDouble(int, Wire* in1, Wire*, Wire*, Wire*, Wire*,
                                                   int) {
    return Evaluate<ComplexDouble>(in1);
}
RealLong LastValueComp::EvaluateRealLong(int, Wire* in1, Wire*, Wire*, Wire*, Wire*, int) {
    return Evaluate<RealLong>(in1);
}
RealDouble LastValueComp::EvaluateRealDouble(int, Wire* in1, Wire*, Wire*, Wire*, Wire*, int) {
    return Evaluate<RealDouble>(in1);
}

bool LastValueComp::PropagateSize(int, Wire* in1, Wire*, Wire*, Wire*, Wire*) {
    if (!in1) return true;
    ValueRows = in1->Rows;
    ValueCols = in1->Cols;
    SetOutPinRows(0, in1->Rows);
    SetOutPinCols(0, in1->Cols);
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

} // namespace tnw
