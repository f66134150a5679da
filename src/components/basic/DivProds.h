#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "A*B/c*d": (A * B) / (c * d), by the first elements of c and d in the real types.
class DivProdsComp : public TypedKind<DivProdsComp> {
public:
    DivProdsComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<DivProdsComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
