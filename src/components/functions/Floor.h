#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Floor": each part rounded down to a whole number.
class FloorComp : public ElementWise<FloorComp> {
public:
    FloorComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<FloorComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
