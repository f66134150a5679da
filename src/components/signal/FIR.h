#pragma once

#include "components/signal/CoefficientFilter.h"

#include <string>

namespace tnw {

// Type "FIR": a finite-impulse-response filter down the rows of In1, every column on its own;
// row i of the coefficients (column 0) is the multiplier of a delay of i rows.
class FIRComp : public CoefficientFilter<FIRComp> {
public:
    FIRComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<FIRComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
