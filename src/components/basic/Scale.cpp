/*
 * Computes k x - b for each element of In1, with k and b held as doubles whatever the element
 * type. Compute reads the two factors when it runs, and the setup methods save and load them
 * through one shared field list.
 */
#include "components/basic/Scale.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/SetupFile.h"
#include "components/kit/TypedKindImpl.h"
#include "model/Wire.h"

namespace tnw {

ScaleComp::ScaleComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    ComponentName = "Scale";
    InstanceName = instanceName;
    ModelName = "kA-b";
    LibraryName = "Default";
    Description = std::string("This component allows a scale factor to be applied."
                              " The input matrix is multiplied term-by-term by k."
                              " A factor b may be subtracted term-by-term from the input matrix"
                              " The property dialog defines k and b"
                              " k and b must be scalars. The input can be a"
                              " matrix, vector or scalar.");
    // The component starts out marked as real double.
    IsReal = true;
    IsDouble = true;
    IsLong = false;
}

namespace {

// k times one part; integer parts are truncated toward zero.
template <typename T> T ScalePart(double k, T x) {
    // The product is formed in double before conversion, so a fractional k works on integers: 0.5
    // times -3 is -1.5 and becomes -1.
    return elem::FromDouble<T>(k * static_cast<double>(x));
}

// k x - b: the offset is subtracted from the real part only.
template <typename T> Element<T> ScaleElement(double k, double b, const Element<T>& x) {
    // The scaled part and b are converted separately, before the subtraction. For integers with k
    // = 0.5, b = 1.5 and x = 4 this gives 2 - 1 = 1, not 0.5 cut to 0.
    return {elem::Sub(ScalePart(k, x.Re), elem::FromDouble<T>(b)), ScalePart(k, x.Im)};
}

} // namespace

template <typename M> M ScaleComp::Compute(int, const InWires& in) {
    const int rows = in[0]->Rows;
    const int cols = in[0]->Cols;
    M result(rows, cols);
    ForElements(*in[0], result, [&](auto read, auto write) {
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                write(i, j, ScaleElement(ScaleFactor, Offset, read(i, j)));
    });
    return result;
}

// Pointers to the members let the same list serve for writing and reading, so the labels and their
// order cannot drift apart. The list must not outlive the component.
SetupFields ScaleComp::Fields() {
    return {{"k", &ScaleFactor}, {"b", &Offset}};
}

int ScaleComp::WriteSetup(const std::string& fileName) {
    return WriteSetupFields(fileName, Fields()) ? 1 : 0;
}

int ScaleComp::ReadSetup(const std::string& fileName) {
    return ReadSetupFields(fileName, Fields()) ? 1 : 0;
}

template class TypedKind<ScaleComp>;

} // namespace tnw
