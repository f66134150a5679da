#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Min": the first element of the smallest key (value, or magnitude for complex), 1 x 1.
class MinComp : public ElementWise<MinComp> {
public:
    MinComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<MinComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
