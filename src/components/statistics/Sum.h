#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Sum": the sum of a vector, or of each column of a matrix; complex parts apart.
class SumComp : public ElementWise<SumComp> {
public:
    SumComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<SumComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
