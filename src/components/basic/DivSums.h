#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "A+B/c+d": (A + B) / (c + d), by the first elements of c and d in the real types.
class DivSumsComp : public TypedKind<DivSumsComp> {
public:
    DivSumsComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<DivSumsComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = SizeOfInput(0);
};

} // namespace tnw
