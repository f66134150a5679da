#include "components/signal/SignalKinds.h"

#include "components/signal/FFT.h"
#include "components/signal/FIR.h"
#include "components/signal/Generator.h"
#include "components/signal/IFFT.h"
#include "components/signal/IIR.h"
#include "components/signal/IntegPoly.h"

namespace tnw {

std::vector<FactoryRow> SignalKinds() {
    return {
        Row<GeneratorComp, 2, 1>("Generator"),
        Row<IntegPolyComp>("IntegPoly"),
        Row<FIRComp>("FIR"),
        Row<IIRComp>("IIR"),
        Row<FFTComp>("FFT"),
        Row<IFFTComp>("IFFT"),
    };
}

} // namespace tnw
