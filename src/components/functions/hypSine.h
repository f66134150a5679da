#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "hypSine": the hyperbolic sine of each real element; complex values pass through.
class hypSineComp : public ElementWise<hypSineComp> {
public:
    hypSineComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<hypSineComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
