#pragma once

#include "components/kit/TypedKind.h"

#include <cstdint>
#include <string>

namespace tnw {

// Type "Get": element (Row, Column) of In1 as a 1 x 1 matrix.
class GetComp : public TypedKind<GetComp> {
public:
    GetComp(const std::string& instanceName, int rows, int cols);

    // 0 when the file cannot be opened or written, so a failed save shows as one.
    int WriteSetup(const std::string& fileName) override;
    // 1 on every path: a missing file is not tried again under another name.
    int ReadSetup(const std::string& fileName) override;

    std::int32_t Row = 0;
    std::int32_t Column = 0;

private:
    friend class TypedKind<GetComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = OneByOne;
};

} // namespace tnw
