#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Round": each double part rounded to the nearest whole number, an exact half toward
// zero; long values pass through.
class RoundComp : public ElementWise<RoundComp> {
public:
    RoundComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<RoundComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
