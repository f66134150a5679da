#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "MinElements": element by element the one of A and B with the smaller key; B on a tie.
class MinElementsComp : public ElementWise<MinElementsComp> {
public:
    MinElementsComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<MinElementsComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
