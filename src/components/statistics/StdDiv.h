#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "StdDiv": the sample standard deviation of all elements, 1 x 1; complex passes through.
class StdDivComp : public ElementWise<StdDivComp> {
public:
    StdDivComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<StdDivComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
