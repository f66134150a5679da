#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "UpTriangle": A with every element below the main diagonal set to zero.
class UpTriangleComp : public TypedKind<UpTriangleComp> {
public:
    UpTriangleComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<UpTriangleComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = SizeOfInput(0);
};

} // namespace tnw
