/*
 * Computes an op-amp, a comparator and an integrator sample by sample over two equally sized
 * inputs; the differentiator yields zeros. The op-amp and the integrator pass a formula to Samples
 * and limit its result with AnalogStage, while the comparator has its own loop and clipping. Only
 * the integrator carries a value from one row to the next, so it relies on rows being visited in
 * order. Settings go to and from file through the field list of Parameters().
 */
#include "components/signal/Analog.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"
#include "model/Wire.h"

namespace tnw {

// ---- The frame

void AnalogComponent::SetUpFrame(const char* name, const char* in1, const char* in2,
                                 const std::string& instanceName, int rows, int cols,
                                 std::string description) {
    LayOutStandardPins({in1, in2}, 1, rows, cols);
    SetInPinPosition(0, 8, 2);
    SetInPinPosition(1, 62, 2);
    SetOutPinPosition(0, 36, 78);
    ComponentName = name;
    InstanceName = instanceName;
    ModelName = name;
    LibraryName = "Analog";
    Description = std::move(description);
}

int AnalogComponent::WriteSetup(const std::string& fileName) {
    WriteSetupFields(fileName, Parameters(), FinalLineEnd());
    return 1;
}

int AnalogComponent::ReadSetup(const std::string& fileName) {
    ReadSetupFields(fileName, Parameters());
    return 1;
}

// Both wires are dereferenced without a test, so it may be called only from Propagate, which the
// frame skips while a pin is unwired. For a 100 x 3 pair, oneRow false gives 100 x 3 and true
// gives 1 x 3.
bool AnalogComponent::SizeLikeIn1(int outPin, const InWires& in, bool oneRow) {
    if (in[0]->Rows != in[1]->Rows || in[0]->Cols != in[1]->Cols) return false;
    SetOutPinRows(outPin - 1, oneRow ? 1 : in[0]->Rows);
    SetOutPinCols(outPin - 1, in[0]->Cols);
    return true;
}

// Expects y already multiplied by k, as both callers do. With Rout 10, Rload 100, Imax 0.01 and
// Vplus 5, k is 0.909: y = 6 becomes 4.545, whose current 4.545 / 110 = 0.041 exceeds Imax, so the
// result is 100 x 0.01 = 1. The current test has to follow the rails, since it works on the
// clipped value.
double AnalogStage::Apply(double y, double k) const {
    if (y >= Vplus) y = k * Vplus;
    if (y <= Vminus) y = k * Vminus;
    if (y / (Rout + Rload) > Imax) y = Rload * Imax;
    return y;
}

namespace {

// What an evaluation the kind does not compute gives: zeros of the output's size.
template <typename M> M NoValue(const Component& c) {
    return M(c.GetOutPinRows(0), c.GetOutPinCols(0));
}

// Element (r, c) of m as a double; positions outside m are reported and read 0.
template <typename M> double At(const M& m, std::uint32_t r, std::uint32_t c) {
    return static_cast<double>(GetAt(m, r, c).Re);
}

// The output stage of a kind's parameters.
template <typename Parameters> AnalogStage StageOf(const Parameters& p) {
    // The values fill AnalogStage by position, so their order must match its member order: all
    // five are doubles and a swap would still compile.
    return {p.OutputResistance, p.OutputLoadResistance, p.MaxOutputCurrent, p.SupplyPlus,
            p.SupplyMinus};
}

// Both inputs read as real double and walked over In1's size, columns outer; each output
// sample is sample(row, In1's, In2's). The result has In1's rows, and In1's or In2's columns.
template <typename Sample> RealDouble Samples(const InWires& in, bool in1Cols, Sample sample) {
    const RealDouble in1 = in[0]->Get<RealDouble>();
    const RealDouble in2 = in[1]->Get<RealDouble>();
    RealDouble out(static_cast<int>(in1.GetRows()),
                   static_cast<int>(in1Cols ? in1.GetColumns() : in2.GetColumns()));
    // Rows run innermost so that a sample function with memory sees one column from top to bottom
    // before the next begins; the integrator depends on it.
    for (std::uint32_t c = 0; c < in1.GetColumns(); ++c)
        for (std::uint32_t r = 0; r < in1.GetRows(); ++r)
            out.SetElement(r, c, sample(r, At(in1, r, c), At(in2, r, c)));
    return out;
}

} // namespace

// ---- OpAmpComp

OpAmpComp::OpAmpComp(const std::string& instanceName, int rows, int cols) {
    SetUpFrame("OpAMp", "InM", "InP", instanceName, rows, cols,
               "This component emulates a simple operational amplifier."
               " The property dialog allows entry of many"
               " properties. Use real double for transient"
               " and real complex for AC. Other types are not supported."
               " In1 is the input to the negative feedback impedance. "
               " In2 is the positive input. In1 and In2 must be the same size.");
}

SetupFields AmplifierParameters::AmplifierFields(const char* supplyMinusLabel) {
    return {{"Gain", &Gain},
            {"Offset", &Offset},
            {"Output Resistance", &OutputResistance},
            {"Max Output Current", &MaxOutputCurrent},
            {"Bandwidth", &Bandwidth},
            {"Output Load Resistance", &OutputLoadResistance},
            {"Supply Plus", &SupplyPlus},
            {supplyMinusLabel, &SupplyMinus}};
}

SetupFields OpAmpComp::Parameters() {
    SetupFields fields = AmplifierFields("Supply Minus");
    fields.push_back({"Negative Gain Factor", &NegativeGainFactor});
    return fields;
}

template <typename M> M OpAmpComp::Compute(int, const InWires& in) {
    if constexpr (!std::is_same_v<M, RealDouble>) {
        return NoValue<M>(*this);
    } else {
        const AnalogStage stage = StageOf(*this);
        const double k = stage.K();
        const double f = NegativeGainFactor;
        return Samples(in, false, [&](std::uint32_t, double vm, double vp) {
            vp += Offset;
            double y = ((1 + f) * vp + f * vm) * Gain * k;
            // Closed loop scaling: with f = 1 and Gain = 1e4 the total factor Gain / (1 + f +
            // Gain) is 10000 / 10002, about 0.9998, and it nears 1 as Gain grows.
            y = y * (1 / (1 + f + Gain));
            return stage.Apply(y, k);
        });
    }
}

// ---- ComparitorComp

ComparitorComp::ComparitorComp(const std::string& instanceName, int rows, int cols) {
    SetUpFrame("Comparitor", "InP", "InM", instanceName, rows, cols,
               "This component emulates a simple analog comparitor."
               " The property dialog allows entry of many"
               " properties. Use real double for transient"
               " and real complex for AC. Other types are not supported."
               " In1 is the positive input and In2 is the negative input. "
               " In1 and In2 must be the same size.");
}

template <typename M> M ComparitorComp::Compute(int, const InWires& in) {
    if constexpr (IsComplexMatrix<M>) {
        return NoValue<M>(*this);
    } else {
        const M inP = in[0]->Get<M>();
        const M inM = in[1]->Get<M>();
        M out(static_cast<int>(inP.GetRows()), static_cast<int>(inM.GetColumns()));
        const double k = OutputLoadResistance / (OutputLoadResistance + OutputResistance);
        for (std::uint32_t c = 0; c < inP.GetColumns(); ++c)
            for (std::uint32_t r = 0; r < inP.GetRows(); ++r) {
                // With the default parameters, inputs of 1 and 0.5 give (0.5 - 0.00001) x 10000 =
                // 4999.9, which clips to 5 and leaves as 5 x 0.999 = 4.995.
                double y = (At(inP, r, c) - At(inM, r, c) - Offset) * Gain;
                // NaN fails both comparisons, so the negated second test sends it to the lower
                // rail instead of letting it through.
                if (y >= SupplyPlus)
                    y = SupplyPlus;
                else if (!(y > SupplyMinus))
                    y = SupplyMinus;
                out.SetElement(r, c, elem::FromDouble<ElementType<M>>(y * k));
            }
        return out;
    }
}

// ---- IntegratorComp and DifferentiatorComp

SetupFields RcParameters::RcFields() {
    return {{"Offset", &Offset},
            {"Output Resistance", &OutputResistance},
            {"Max Output Current", &MaxOutputCurrent},
            {"Output Load Resistance", &OutputLoadResistance},
            {"Supply Plus", &SupplyPlus},
            {"Supply Minus", &SupplyMinus},
            {"Resistor", &Resistor},
            {"Capacitor", &Capacitor}};
}

IntegratorComp::IntegratorComp(const std::string& instanceName, int rows, int cols) {
    SetUpFrame("Integrator", "InM", "InP", instanceName, rows, cols,
               "This component emulates a simple integrator using a OpAmp."
               " The property dialog allows entry of many"
               " properties. "
               " In1 is the resitor input to the negative feedback impedance. "
               " In2 is the positive input. In1 and In2 must be the same size.");
}

SetupFields IntegratorComp::Parameters() {
    SetupFields fields = RcFields();
    fields.push_back({"Initial Value", &InitialValue});
    return fields;
}

template <typename M> M IntegratorComp::Compute(int, const InWires& in) {
    if constexpr (!std::is_same_v<M, RealDouble>) {
        return NoValue<M>(*this);
    } else {
        const AnalogStage stage = StageOf(*this);
        const double k = stage.K();
        return Samples(in, true, [&](std::uint32_t r, double vm, double vp) {
            // Restarts at the top of each column, so nothing is left over from the column before
            // or from an earlier evaluation.
            if (r == 0) State = InitialValue;
            // There is no time step in the formula: a row counts as one unit of time. The default
            // Resistor x Capacitor is 0.1, so vp - vm = 0.1 adds about 1 per row before the factor
            // k.
            const double d = (vp + Offset - vm) / (Resistor * Capacitor);
            // The limited value is what gets stored, so a saturated output does not keep
            // accumulating beyond the rail and can turn back at once when the input changes sign.
            State = stage.Apply((d + State) * k, k);
            return State;
        });
    }
}

DifferentiatorComp::DifferentiatorComp(const std::string& instanceName, int rows, int cols) {
    SetUpFrame("Differentiator", "InM", "InP", instanceName, rows, cols,
               "This component emulates a simple Differentiator using a OpAmp."
               " The property dialog allows entry of many"
               " properties. "
               " In1 is the resitor input to the negative feedback impedance. "
               " In2 is the positive input. In1 and In2 must be the same size.");
}

template <typename M> M DifferentiatorComp::Compute(int, const InWires&) {
    return NoValue<M>(*this);
}

// Emits the frame's virtual functions for the four kinds in the one unit that has their Compute
// bodies.
template class TypedKind<OpAmpComp, AnalogComponent>;
template class TypedKind<ComparitorComp, AnalogComponent>;
template class TypedKind<IntegratorComp, AnalogComponent>;
template class TypedKind<DifferentiatorComp, AnalogComponent>;

} // namespace tnw
