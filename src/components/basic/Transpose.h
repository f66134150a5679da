#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "Transpose": rows and columns of In1 exchanged (complex elements not conjugated).
class TransposeComp : public TypedKind<TransposeComp> {
public:
    TransposeComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<TransposeComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
