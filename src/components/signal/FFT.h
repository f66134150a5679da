#pragma once

#include "components/signal/DspKind.h"

#include <string>

namespace tnw {

// Type "FFT": the forward transform (positive exponent) of every column of In1, over the largest
// power of two of its rows; real inputs give magnitudes.
class FFTComp : public DspKind<FFTComp> {
public:
    FFTComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<FFTComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
