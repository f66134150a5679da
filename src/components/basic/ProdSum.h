/*
 * Declares the product of two sums over four inputs.
 */
#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "(A+B)*(C+D)": (A + B) * (C + D).
class ProdSumComp : public TypedKind<ProdSumComp> {
public:
    ProdSumComp(const std::string& instanceName, int rows, int cols);

private:
    // Lets the base, which is specialised on this class, reach the private Compute and
    // kOutputSize.
    friend class TypedKind<ProdSumComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = SizeOfInput(0);
};

} // namespace tnw
