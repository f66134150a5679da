/*
 * Declares a three-input sum that supplies its formula and its size rule to the TypedKind base.
 */
#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "A+B+C": (A + B) + C.
class SumThreeComp : public TypedKind<SumThreeComp> {
public:
    SumThreeComp(const std::string& instanceName, int rows, int cols);

private:
    // The base needs this to reach the private members below.
    friend class TypedKind<SumThreeComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = SizeOfInput(0);
};

} // namespace tnw
