#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Ceiling": each part rounded up to a whole number.
class CeilingComp : public ElementWise<CeilingComp> {
public:
    CeilingComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<CeilingComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
