#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Tangent": the tangent of each element; complex elements give sin z / cos z, formed in
// double in both complex slots.
class TangentComp : public ElementWise<TangentComp> {
public:
    TangentComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<TangentComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
