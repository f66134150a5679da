#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "YpowerX": each real element of Y to the power X(0, 0); complex values of Y pass
// through.
class YpowerXComp : public ElementWise<YpowerXComp> {
public:
    YpowerXComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<YpowerXComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
