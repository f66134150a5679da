#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Mean": the mean of all elements, 1 x 1; the complex types pass their input through.
class MeanComp : public ElementWise<MeanComp> {
public:
    MeanComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<MeanComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
