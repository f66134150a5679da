#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Variance": the sample variance of all elements, 1 x 1; complex passes through.
class VarianceComp : public ElementWise<VarianceComp> {
public:
    VarianceComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<VarianceComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
