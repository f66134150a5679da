#pragma once

#include "components/signal/DspKind.h"

#include <cstdint>
#include <string>

namespace tnw {

// Type "Delayn": output row r is input row r - Delay; rows without a source row hold
// InitialValue (both parts of a complex element). All four types.
class DelaynComp : public DspKind<DelaynComp> {
public:
    DelaynComp(const std::string& instanceName, int rows, int cols);

    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;

    std::int32_t Delay = 1;
    double InitialValue = 0.0;

private:
    friend class TypedKind<DelaynComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
