#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "&": 1 where V and A are both non-zero, else 0; sized by A, in V's element type.
class AndComp : public ElementWise<AndComp> {
public:
    AndComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<AndComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
