#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "logNatural": the natural logarithm of each real element; complex values pass
// through.
class logNaturalComp : public ElementWise<logNaturalComp> {
public:
    logNaturalComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<logNaturalComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
