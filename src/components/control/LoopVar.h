#pragma once

#include "model/Component.h"
#include "model/MatrixKinds.h"

#include <optional>

namespace tnw {

// Type "LoopVar": the counter of the loop running its sheet, as a 1 x 1 real value. It has no
// inputs and counts as a source, so a body fed only by it still runs.
class LoopVarComp : public Component {
public:
    LoopVarComp(const std::string& instanceName, int rows, int cols);

    // Whatever pin is named, the only output takes the value's size.
    bool SetValueRealDouble(RealDouble value, int rows, int cols, int pin) override;
    bool SetValueRealLong(RealLong value, int rows, int cols, int pin) override;

    // Before any loop, and as a complex value, zeros of the pin's size.
    RealDouble EvaluateRealDouble(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*, int) override;
    RealLong EvaluateRealLong(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*, int) override;
    ComplexDouble EvaluateComplexDouble(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*,
                                        int) override;
    ComplexLong EvaluateComplexLong(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*, int) override;
    bool PropagateSize(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*) override;

    int ValueRows = 0;
    int ValueCols = 0;

private:
    template <typename M> M Zeros() const;

    std::optional<RealDouble> m_double;
    std::optional<RealLong> m_long;
};

} // namespace tnw
