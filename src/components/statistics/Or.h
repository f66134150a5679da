#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "|": 1 where V or A (or both) is non-zero, else 0; sized by A, in V's element type.
class OrComp : public ElementWise<OrComp> {
public:
    OrComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<OrComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
