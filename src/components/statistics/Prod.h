#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Prod": the product of a vector, or of each column of a matrix, in order.
class ProdComp : public ElementWise<ProdComp> {
public:
    ProdComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<ProdComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
