#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "arcTangent": the arc tangent of each real element; complex values pass through.
class arcTangentComp : public ElementWise<arcTangentComp> {
public:
    arcTangentComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<arcTangentComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
