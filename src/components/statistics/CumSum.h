#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "CumSum": the running sums along a row vector, or down each column otherwise.
class CumSumComp : public ElementWise<CumSumComp> {
public:
    CumSumComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<CumSumComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
