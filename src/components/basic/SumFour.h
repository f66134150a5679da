/*
 * Declares the sum of four inputs of equal size.
 */
#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "A+B+C+D": ((A + B) + C) + D.
class SumFourComp : public TypedKind<SumFourComp> {
public:
    SumFourComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<SumFourComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    // The output takes the size of A, which a term-by-term sum leaves unchanged.
    static constexpr OutputSize kOutputSize = SizeOfInput(0);
};

} // namespace tnw
