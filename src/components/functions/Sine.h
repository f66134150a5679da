#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Sine": the sine of each element; complex elements give sin a cosh b + i cos a sinh b.
class SineComp : public ElementWise<SineComp> {
public:
    SineComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<SineComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
