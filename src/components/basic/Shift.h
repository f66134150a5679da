#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "Shift": every column of Data (In2) moved down by n (In1) rows, up when n is negative, with
// zeros coming in.
class ShiftComp : public TypedKind<ShiftComp> {
public:
    ShiftComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<ShiftComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = SizeOfInput(1);
};

} // namespace tnw
