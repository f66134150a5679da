#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "arcTangent2": atan2(Y, X) element by element; complex slots pair the real part of Y
// with the imaginary part of X.
class arcTangent2Comp : public ElementWise<arcTangent2Comp> {
public:
    arcTangent2Comp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<arcTangent2Comp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
