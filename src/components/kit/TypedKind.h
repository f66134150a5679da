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

// The size of a kind's output where it follows a plain rule: that of one input (0 for the
// first pin), or 1 x 1.
struct OutputSize {
    int Input;
};
constexpr OutputSize SizeOfInput(int input) {
    return {input};
}
inline constexpr OutputSize OneByOne{-1};

// Kind provides `template <typename M> M Compute(int outPin, const InWires& in)`, and for its
// size rule either `static constexpr OutputSize kOutputSize` or `bool Propagate(int outPin,
// const InWires& in)` (without either, Component's rule). Compute and Propagate are only called
// with a wire on every input pin of the kind; without one, Evaluate gives `Unwired<M>()` where
// the kind has it, else zeros of the output's size (at least 1 x 1). Base is Component or a
// family base derived from it.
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
