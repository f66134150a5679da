#pragma once

#include "components/signal/DspKind.h"

#include <string>

namespace tnw {

// Type "IFFT": the inverse transform (negative exponent, not divided by the length) of every column
// of In1, over the largest power of two of its rows; real inputs give magnitudes.
class IFFTComp : public DspKind<IFFTComp> {
public:
    IFFTComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<IFFTComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
