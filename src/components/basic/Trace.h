#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "Trace": the sum of A's main diagonal as a 1 x 1 matrix.
class TraceComp : public TypedKind<TraceComp> {
public:
    TraceComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<TraceComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = OneByOne;
};

} // namespace tnw
