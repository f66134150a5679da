#pragma once

#include "components/kit/TypedKind.h"

#include <cstdint>
#include <string>

namespace tnw {

// Type "SubMatrix": the block of Data (In2) from row I1, column J1 to row I2, column J2, the
// corners given by the 2 x 2 Size input (In1) as [I1 J1; I2 J2].
class SubMatrixComp : public TypedKind<SubMatrixComp> {
public:
    SubMatrixComp(const std::string& instanceName, int rows, int cols);

    // Corners from the last size propagation; the block size from the last one that succeeded.
    std::int32_t I1 = 0;
    std::int32_t I2 = 0;
    std::int32_t J1 = 0;
    std::int32_t J2 = 0;
    std::int32_t OutRows = 1;
    std::int32_t OutCols = 1;

private:
    friend class TypedKind<SubMatrixComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
