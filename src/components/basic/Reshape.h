#pragma once

#include "components/kit/TypedKind.h"

#include <cstdint>
#include <string>

namespace tnw {

// Type "Reshape": the elements of A (In2) in column-major order, laid out again as the shape
// [NewRows NewColumns] given by the row vector V (In1).
class ReshapeComp : public TypedKind<ReshapeComp> {
public:
    ReshapeComp(const std::string& instanceName, int rows, int cols);

    // The shape asked for at the last size propagation, and the one in force.
    std::int32_t NewRows = 1;
    std::int32_t NewColumns = 1;
    std::int32_t OutRows = 1;
    std::int32_t OutCols = 1;

private:
    friend class TypedKind<ReshapeComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
