#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Square": the square of each element; 32-bit parts wrap.
class SquareComp : public ElementWise<SquareComp> {
public:
    SquareComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<SquareComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
