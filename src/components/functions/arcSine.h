#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "arcSine": the arc sine of each real element; complex values pass through.
class arcSineComp : public ElementWise<arcSineComp> {
public:
    arcSineComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<arcSineComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
