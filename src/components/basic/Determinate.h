#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "Determinate": the determinant of In1 as a 1 x 1 matrix.
class DeterminateComp : public TypedKind<DeterminateComp> {
public:
    DeterminateComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<DeterminateComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = OneByOne;
};

} // namespace tnw
