/*
 * Turns the typed evaluate calls and the size call of a component into calls on the concrete kind,
 * resolved at compile time. An evaluation gathers its five wires into one array, and Forward
 * either hands it to the kind's Compute or, with a pin unwired, answers without reading a wire.
 * PropagateSize picks its size rule from what the kind declares, so a kind supplies just the parts
 * that differ.
 */
#pragma once
// Member definitions of TypedKind; included only by the kinds' units, each of which ends with
// `template class TypedKind<ItsClass>;` (or with its family base).

#include "components/kit/TypedKind.h"
#include "model/Wire.h"

#include <algorithm>

namespace tnw {

template <typename Kind, typename Base>
bool TypedKind<Kind, Base>::AllInputsWired(const InWires& in) const {
    // Both limits matter: pins past NumInputs are unused and may stay null, while the array has
    // room for kMaxInputs wires only.
    for (int i = 0; i < this->NumInputs && i < Component::kMaxInputs; ++i)
        if (!in[i]) return false;
    return true;
}

template <typename Kind, typename Base>
template <typename M>
M TypedKind<Kind, Base>::Forward(int outPin, const InWires& in) {
    // The cast is unchecked and holds only because Kind derives from this very instantiation.
    Kind& kind = static_cast<Kind&>(*this);
    // A pin without a wire has nothing to read: zeros of the output's size.
    if (!AllInputsWired(in)) {
        if constexpr (requires { kind.template Unwired<M>(); })
            return kind.template Unwired<M>();
        else
            return M(std::max(1, this->GetOutPinRows(0)), std::max(1, this->GetOutPinCols(0)));
    }
    return kind.template Compute<M>(outPin, in);
}

template <typename Kind, typename Base>
ComplexLong TypedKind<Kind, Base>::EvaluateComplexLong(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                 Wire* in4, Wire* in5, int) {
    return Forward<ComplexLong>(outPin, {in1, in2, in3, in4, in5});
}

template <typename Kind, typename Base>
ComplexDouble TypedKind<Kind, Base>::EvaluateComplexDouble(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                     Wire* in4, Wire* in5, int) {
    return Forward<ComplexDouble>(outPin, {in1, in2, in3, in4, in5});
}

template <typename Kind, typename Base>
RealLong TypedKind<Kind, Base>::EvaluateRealLong(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                           Wire* in5, int) {
    return Forward<RealLong>(outPin, {in1, in2, in3, in4, in5});
}

template <typename Kind, typename Base>
RealDouble TypedKind<Kind, Base>::EvaluateRealDouble(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                               Wire* in4, Wire* in5, int) {
    return Forward<RealDouble>(outPin, {in1, in2, in3, in4, in5});
}

template <typename Kind, typename Base>
bool TypedKind<Kind, Base>::PropagateSize(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                    Wire* in5) {
    const InWires in{in1, in2, in3, in4, in5};
    // A kind with a private Propagate must befriend this frame: an inaccessible member makes the
    // test false, and the size rule silently falls through to the next branch.
    if constexpr (requires(Kind & k) { k.Propagate(outPin, in); }) {
        if (!AllInputsWired(in)) return true;
        return static_cast<Kind&>(*this).Propagate(outPin, in);
    } else if constexpr (requires { Kind::kOutputSize; }) {
        if (!AllInputsWired(in)) return true;
        // OneByOne carries -1, so from stays null and the pin becomes 1 x 1.
        const Wire* from = Kind::kOutputSize.Input >= 0 ? in[Kind::kOutputSize.Input] : nullptr;
        // outPin counts from 1, the setters from 0.
        this->SetOutPinRows(outPin - 1, from ? from->Rows : 1);
        this->SetOutPinCols(outPin - 1, from ? from->Cols : 1);
        return true;
    } else {
        return Base::PropagateSize(outPin, in1, in2, in3, in4, in5);
    }
}

} // namespace tnw
