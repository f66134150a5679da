#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Conjugate": the complex conjugate of each element; real values pass through.
class ConjugateComp : public ElementWise<ConjugateComp> {
public:
    ConjugateComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<ConjugateComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
