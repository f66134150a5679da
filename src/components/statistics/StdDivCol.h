#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "StdDivCol": the sample standard deviation of a vector, or of each column of a matrix;
// complex passes through.
class StdDivColComp : public ElementWise<StdDivColComp> {
public:
    StdDivColComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<StdDivColComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
