#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "Invert": the inverse of In1.
class InvertComp : public TypedKind<InvertComp> {
public:
    InvertComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<InvertComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
