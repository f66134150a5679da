#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Absolute": the absolute value of each real element, the magnitude of each complex one.
class AbsoluteComp : public ElementWise<AbsoluteComp> {
public:
    AbsoluteComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<AbsoluteComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
