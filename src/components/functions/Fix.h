#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Fix": each part rounded toward zero.
class FixComp : public ElementWise<FixComp> {
public:
    FixComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<FixComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
