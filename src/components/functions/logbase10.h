#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "logbase10": the base-10 logarithm of each real element; complex values pass through.
class logbase10Comp : public ElementWise<logbase10Comp> {
public:
    logbase10Comp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<logbase10Comp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
