#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "arcCosine": the arc cosine of each real element; complex values pass through.
class arcCosineComp : public ElementWise<arcCosineComp> {
public:
    arcCosineComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<arcCosineComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
