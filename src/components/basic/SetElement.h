#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "SetElement": A (In4) with the element at Row (In1), Column (In2) replaced by Value (In3).
class SetElementComp : public TypedKind<SetElementComp> {
public:
    SetElementComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<SetElementComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = SizeOfInput(3);
};

} // namespace tnw
