#pragma once
// The analog kinds: op-amp, comparator, integrator and differentiator on one frame, and the
// output stage that the op-amp and the integrator share.

#include "components/kit/SetupFile.h"
#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Two inputs at (8, 2) and (62, 2), "Out" at (36, 78), library "Analog"; the parameters are
// doubles kept in a setup file in their member order.
class AnalogComponent : public Component {
public:
    // Both always 1, so the ".set" name is never tried for these kinds.
    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;

protected:
    // The frame's pins, names and library; the type name is also the model name.
    void SetUpFrame(const char* name, const char* in1, const char* in2,
                    const std::string& instanceName, int rows, int cols, std::string description);

    // The kind's parameters with their setup labels, in file order.
    virtual SetupFields Parameters() = 0;
    // Whether the setup file ends with a line end after its last value.
    virtual bool FinalLineEnd() const { return true; }

    // False, setting nothing, when the inputs differ in size; else output pin outPin takes
    // In1's size, or one row of In1's columns.
    bool SizeLikeIn1(int outPin, const InWires& in, bool oneRow);
};

// Rails at Vplus and Vminus put out k times the rail, k = Rload / (Rload + Rout); the current
// limit then acts on positive excess only.
struct AnalogStage {
    double Rout, Rload, Imax, Vplus, Vminus;
    double K() const { return Rload / (Rload + Rout); }
    double Apply(double y, double k) const;
};

// The parameters the op-amp and the comparator share, in file order.
struct AmplifierParameters {
    double Gain = 1e4;
    double Offset = 1e-5;
    double OutputResistance = 10;
    double MaxOutputCurrent = 0.01;
    double Bandwidth = 1e7;
    double OutputLoadResistance = 1e4;
    double SupplyPlus = 5;
    double SupplyMinus = -5;

    // The lower rail's label differs between the kinds.
    SetupFields AmplifierFields(const char* supplyMinusLabel);
};

// Type "OpAmp" (component name "OpAMp"): real double only.
class OpAmpComp : public TypedKind<OpAmpComp, AnalogComponent>, public AmplifierParameters {
public:
    OpAmpComp(const std::string& instanceName, int rows, int cols);

    double NegativeGainFactor = 1.0;

protected:
    SetupFields Parameters() override;
    bool FinalLineEnd() const override { return false; }

private:
    friend class TypedKind<OpAmpComp, AnalogComponent>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in) { return SizeLikeIn1(outPin, in, false); }
};

// Type "Comparitor": gain, then the rails, then the divider k; real types.
class ComparitorComp : public TypedKind<ComparitorComp, AnalogComponent>,
                       public AmplifierParameters {
public:
    ComparitorComp(const std::string& instanceName, int rows, int cols);

protected:
    SetupFields Parameters() override { return AmplifierFields("Suupply Minus"); }

private:
    friend class TypedKind<ComparitorComp, AnalogComponent>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in) { return SizeLikeIn1(outPin, in, false); }
};

// The parameters the integrator and the differentiator share, in file order.
struct RcParameters {
    double Offset = 1e-5;
    double OutputResistance = 10;
    double MaxOutputCurrent = 0.01;
    double OutputLoadResistance = 1e4;
    double SupplyPlus = 5;
    double SupplyMinus = -5;
    double Resistor = 1e4;
    double Capacitor = 1e-5;

    SetupFields RcFields();
};

// Type "Integrator": a running RC integration down each column from InitialValue, through
// the output stage at every row; real double only.
class IntegratorComp : public TypedKind<IntegratorComp, AnalogComponent>, public RcParameters {
public:
    IntegratorComp(const std::string& instanceName, int rows, int cols);

    double InitialValue = 0;
    double State = 0;

protected:
    SetupFields Parameters() override;

private:
    friend class TypedKind<IntegratorComp, AnalogComponent>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in) { return SizeLikeIn1(outPin, in, false); }
};

// Type "Differentiator": parameters, a one-row size rule and a setup file; computes nothing.
class DifferentiatorComp : public TypedKind<DifferentiatorComp, AnalogComponent>,
                           public RcParameters {
public:
    DifferentiatorComp(const std::string& instanceName, int rows, int cols);

protected:
    SetupFields Parameters() override { return RcFields(); }

private:
    friend class TypedKind<DifferentiatorComp, AnalogComponent>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in) { return SizeLikeIn1(outPin, in, true); }
};

} // namespace tnw
