/*
 * Lists the signal-processing kinds as factory rows, each pairing a component class with the text
 * that names it.
 */
#include "components/signal/SignalKinds.h"

#include "components/signal/Analog.h"
#include "components/signal/Delayn.h"
#include "components/signal/Digital.h"
#include "components/signal/FFT.h"
#include "components/signal/FIR.h"
#include "components/signal/Generator.h"
#include "components/signal/IFFT.h"
#include "components/signal/IIR.h"
#include "components/signal/IntegPoly.h"
#include "components/signal/Placeholders.h"

namespace tnw {

// The list is built anew on each call and returned by value, so callers share no state. A row's
// text is written out apart from its class, so renaming a class leaves the text as it was.
std::vector<FactoryRow> SignalKinds() {
    return {
        Row<GeneratorComp, 2, 1>("Generator"),
        Row<IntegPolyComp>("IntegPoly"),
        Row<FIRComp>("FIR"),
        Row<IIRComp>("IIR"),
        Row<FFTComp>("FFT"),
        Row<IFFTComp>("IFFT"),
        Row<MuxComp>("Mux"),
        Row<DemuxComp>("Demux"),
        Row<RegisterComp>("Register"),
        Row<OpAmpComp>("OpAmp"),
        Row<ComparitorComp>("Comparitor"),
        Row<IntegratorComp>("Integrator"),
        Row<DifferentiatorComp>("Differentiator"),
        Row<FourQuadComp>("FourQuad"),
        Row<DelaynComp>("Delayn"),
        Row<PowerSpectrumComp>("PowerSpectrum"),
    };
}

} // namespace tnw
