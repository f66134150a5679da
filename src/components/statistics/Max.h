#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Max": the first element of the largest key (value, or magnitude for complex), 1 x 1.
class MaxComp : public ElementWise<MaxComp> {
public:
    MaxComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<MaxComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
