#pragma once

#include "components/signal/CoefficientFilter.h"

#include <string>

namespace tnw {

// Type "IIR": each output element the quotient of two delay sums of In1's column, the numerator
// with column 0 of the coefficients, the denominator with column 1; no output is fed back.
class IIRComp : public CoefficientFilter<IIRComp> {
public:
    IIRComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<IIRComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
