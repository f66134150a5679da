#pragma once
// Member definitions of TypedKind; included only by the kinds' units, each of which ends with
// `template class TypedKind<ItsClass>;`.

#include "components/kit/TypedKind.h"
#include "model/Wire.h"

#include <algorithm>

namespace tnw {

template <typename Kind> bool TypedKind<Kind>::AllInputsWired(const InWires& in) const {
    for (int i = 0; i < NumInputs && i < kMaxInputs; ++i)
        if (!in[i]) return false;
    return true;
}

template <typename Kind>
template <typename M>
M TypedKind<Kind>::Forward(int outPin, const InWires& in) {
    Kind& kind = static_cast<Kind&>(*this);
    // A pin without a wire has nothing to read: zeros of the output's size.
    if (!AllInputsWired(in)) {
        if constexpr (requires { kind.template Unwired<M>(); })
            return kind.template Unwired<M>();
        else
            return M(std::max(1, GetOutPinRows(0)), std::max(1, GetOutPinCols(0)));
    }
    return kind.template Compute<M>(outPin, in);
}

template <typename Kind>
ComplexLong TypedKind<Kind>::EvaluateComplexLong(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                 Wire* in4, Wire* in5, int) {
    return Forward<ComplexLong>(outPin, {in1, in2, in3, in4, in5});
}

template <typename Kind>
ComplexDouble TypedKind<Kind>::EvaluateComplexDouble(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                     Wire* in4, Wire* in5, int) {
    return Forward<ComplexDouble>(outPin, {in1, in2, in3, in4, in5});
}

template <typename Kind>
RealLong TypedKind<Kind>::EvaluateRealLong(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                           Wire* in5, int) {
    return Forward<RealLong>(outPin, {in1, in2, in3, in4, in5});
}

template <typename Kind>
RealDouble TypedKind<Kind>::EvaluateRealDouble(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                               Wire* in4, Wire* in5, int) {
    return Forward<RealDouble>(outPin, {in1, in2, in3, in4, in5});
}

template <typename Kind>
bool TypedKind<Kind>::PropagateSize(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                    Wire* in5) {
    const InWires in{in1, in2, in3, in4, in5};
    if constexpr (requires(Kind & k) { k.Propagate(outPin, in); }) {
        if (!AllInputsWired(in)) return true;
        return static_cast<Kind&>(*this).Propagate(outPin, in);
    } else if constexpr (requires { Kind::kOutputSize; }) {
        if (!AllInputsWired(in)) return true;
        const Wire* from = Kind::kOutputSize.Input >= 0 ? in[Kind::kOutputSize.Input] : nullptr;
        SetOutPinRows(outPin - 1, from ? from->Rows : 1);
        SetOutPinCols(outPin - 1, from ? from->Cols : 1);
        return true;
    } else {
        return Component::PropagateSize(outPin, in1, in2, in3, in4, in5);
    }
}

} // namespace tnw
