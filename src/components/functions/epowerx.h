#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "epowerx": e to the power of each element; complex elements give e^a cos b + i e^a sin b.
class epowerxComp : public ElementWise<epowerxComp> {
public:
    epowerxComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<epowerxComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
