#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "LowTriangle": A with every element above the main diagonal set to zero.
class LowTriangleComp : public TypedKind<LowTriangleComp> {
public:
    LowTriangleComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<LowTriangleComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = SizeOfInput(0);
};

} // namespace tnw
