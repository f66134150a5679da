#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Modulo": the floating remainder of each part of Y by N(0, 0) (its real part); N = 0
// gives 0.
class ModuloComp : public ElementWise<ModuloComp> {
public:
    ModuloComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<ModuloComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
