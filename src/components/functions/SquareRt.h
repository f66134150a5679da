#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "SquareRt": the root of the magnitude of each real element, with one warning per
// evaluation that met a negative element; complex values pass through.
class SquareRtComp : public ElementWise<SquareRtComp> {
public:
    SquareRtComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<SquareRtComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
