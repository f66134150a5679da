#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "ToRect": magnitude and angle, each in the real part of its input, to a complex
// element; real magnitudes pass through.
class ToRectComp : public ElementWise<ToRectComp> {
public:
    ToRectComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<ToRectComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
