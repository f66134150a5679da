#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "MaxElements": element by element the one of A and B with the larger key; B on a tie.
class MaxElementsComp : public ElementWise<MaxElementsComp> {
public:
    MaxElementsComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<MaxElementsComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
