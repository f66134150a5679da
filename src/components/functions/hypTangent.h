#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "hypTangent": the hyperbolic tangent of each real element; complex values pass through.
class hypTangentComp : public ElementWise<hypTangentComp> {
public:
    hypTangentComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<hypTangentComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
