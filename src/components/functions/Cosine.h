#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Cosine": the cosine of each element; complex elements give cos a cosh b - i sin a sinh b.
class CosineComp : public ElementWise<CosineComp> {
public:
    CosineComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<CosineComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
