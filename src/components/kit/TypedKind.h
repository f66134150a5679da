#pragma once
// The frame of a kind whose computation is written once over the four matrix types: the four
// evaluate operations (and, where the kind has one, its size rule) forward to the kind's
// template. A kind's unit includes TypedKindImpl.h and instantiates the frame for itself.

#include "model/Component.h"
#include "model/MatrixKinds.h"

#include <array>

namespace tnw {

// The wires feeding input pins 1 to 5, null where a pin has no wire.
using InWires = std::array<Wire*, Component::kMaxInputs>;

// Kind provides `template <typename M> M Compute(int outPin, const InWires& in)` and may
// provide `bool Propagate(int outPin, const InWires& in)`; both are only called with a wire on
// every input pin of the kind.
// Base is Component or a family base derived from it.
template <typename Kind, typename Base = Component> class TypedKind : public Base {
public:
    ComplexLong EvaluateComplexLong(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                    Wire* in5, int flag) override;
    ComplexDouble EvaluateComplexDouble(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                        Wire* in5, int flag) override;
    RealLong EvaluateRealLong(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4, Wire* in5,
                              int flag) override;
    RealDouble EvaluateRealDouble(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4, Wire* in5,
                                  int flag) override;
    bool PropagateSize(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4, Wire* in5) override;

private:
    bool AllInputsWired(const InWires& in) const;
    template <typename M> M Forward(int outPin, const InWires& in);
};

} // namespace tnw
