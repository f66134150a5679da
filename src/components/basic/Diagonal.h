#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "Diagonal": A (In2) with its main diagonal replaced by the column vector V (In1).
class DiagonalComp : public TypedKind<DiagonalComp> {
public:
    DiagonalComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<DiagonalComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = SizeOfInput(1);
};

} // namespace tnw
