#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "FlipRight": the columns of A in reverse order.
class FlipRightComp : public TypedKind<FlipRightComp> {
public:
    FlipRightComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<FlipRightComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = SizeOfInput(0);
};

} // namespace tnw
