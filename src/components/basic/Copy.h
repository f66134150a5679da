#pragma once

#include "components/kit/TypedKind.h"

#include <cstdint>
#include <string>

namespace tnw {

// Type "Copy": In2 with the block of In1 from (SourceStartRow, SourceStartColumn) to
// (SourceEndRow, SourceEndColumn) written over it, each source element (r, c) landing at
// (TargetStartRow + r, TargetStartColumn + c).
class CopyComp : public TypedKind<CopyComp> {
public:
    CopyComp(const std::string& instanceName, int rows, int cols);

    // 0 when the file cannot be opened or written, so a failed save shows as one.
    int WriteSetup(const std::string& fileName) override;
    // 1 on every path: a missing file is not tried again under another name.
    int ReadSetup(const std::string& fileName) override;

    std::int32_t SourceStartRow = 0;
    std::int32_t SourceStartColumn = 0;
    std::int32_t SourceEndRow = 0;
    std::int32_t SourceEndColumn = 0;
    std::int32_t TargetStartRow = 0;
    std::int32_t TargetStartColumn = 0;
    // Kept, edited and saved; evaluation does not use them.
    std::int32_t TargetEndRow = 0;
    std::int32_t TargetEndColumn = 0;

private:
    friend class TypedKind<CopyComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = SizeOfInput(1);
};

} // namespace tnw
