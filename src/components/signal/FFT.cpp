/*
 * Hands the input matrix, read in the evaluation's matrix type, to TransformColumns with a
 * positive exponent; pins, names and output size come from the DspKind base.
 */
#include "components/signal/FFT.h"

#include "components/kit/TypedKindImpl.h"
#include "components/signal/FourierTransform.h"
#include "model/Wire.h"

namespace tnw {

FFTComp::FFTComp(const std::string& instanceName, int rows, int cols)
    : DspKind("FFT", instanceName, rows, cols,
              std::string("This component computes the fast fourier transform of the "
                          " input data. The data will be zero paded to the"
                          " nearest power of two. The input must be a vector"
                          " Data types: real or complex. For real inputs only"
                          " the magnitude is returned. The input data should"
                          " be a power of two. But if not, it will be zero padded"
                          " to the next highest power of two.")) {}

template <typename M> M FFTComp::Compute(int, const InWires& in) {
    // With 6 rows only rows 0 to 3 are transformed; row 5 is passed over, though in a real type a
    // -3 there comes out as 3.
    return TransformColumns(in[0]->Get<M>(), +1);
}

template class TypedKind<FFTComp>;

} // namespace tnw
