#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "FlipDown": the rows of A in reverse order.
class FlipDownComp : public TypedKind<FlipDownComp> {
public:
    FlipDownComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<FlipDownComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = SizeOfInput(0);
};

} // namespace tnw
