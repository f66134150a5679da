#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Real": the real part of each complex element; real values pass through.
class RealComp : public ElementWise<RealComp> {
public:
    RealComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<RealComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
