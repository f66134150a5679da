#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "hypCosine": the hyperbolic cosine of each real element; complex values pass through.
class hypCosineComp : public ElementWise<hypCosineComp> {
public:
    hypCosineComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<hypCosineComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
