#pragma once

#include "components/kit/TypedKind.h"
#include "model/MatrixKinds.h"
#include "model/RunStep.h"
#include "model/WireBinding.h"

#include <cstdint>
#include <string>

namespace tnw {

// Type "ConnectTo": outputs the value of a wire of its sheet bound by name, unchanged, as if a
// wire were drawn from that point. It has no input; its value type, size, bit width and
// signedness all come from the bound wire, which it waits for in a run.
class ConnectToComp : public TypedKind<ConnectToComp>, public WireBindingKind, public RunStepKind {
public:
    ConnectToComp(const std::string& instanceName, int rows, int cols);

    // Pre-simulation: binds the first wire of its name; none keeps the binding.
    void PrepareRun(Simulator& sim) override;
    bool AwaitsWire() const override { return true; }
    const Wire* AwaitedWire() const override { return BoundWire; }

    // The bound wire's value; never ready without one, so only a caller outside a run gets
    // the zeros of its output's size.
    template <typename M> M Compute(int outPin, const InWires& in);
    // The value type of the bound wire becomes the instance's (the solve that follows keeps
    // it, having no input to take one from); the output pin and its wires take the bound
    // wire's size, bit width and signedness.
    bool PropagateSize(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*) override;

    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;

    const std::string& GetNetName() const { return NetName; }
    // Kept when no wire bears the name; the sheet clears it when the wire goes.
    Wire* GetBoundWire() const override { return BoundWire; }
    void SetBoundWire(Wire* wire) override { BoundWire = wire; }

    std::int32_t ListIndex = 0;
    std::string NetName;

private:
    Wire* BoundWire = nullptr;
};

} // namespace tnw
