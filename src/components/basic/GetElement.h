#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "GetElement": the element of A (In3) at Row (In1), Column (In2) as a 1 x 1 matrix.
class GetElementComp : public TypedKind<GetElementComp> {
public:
    GetElementComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<GetElementComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = OneByOne;
};

} // namespace tnw
