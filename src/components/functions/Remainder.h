#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Remainder": X - Y fix(X / Y) part by part; 32-bit parts divide in integers, and a zero
// divisor part leaves the part of X.
class RemainderComp : public ElementWise<RemainderComp> {
public:
    RemainderComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<RemainderComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
