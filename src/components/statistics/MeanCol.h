#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "MeanCol": the mean of a vector, or of each column of a matrix; complex passes through.
class MeanColComp : public ElementWise<MeanColComp> {
public:
    MeanColComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<MeanColComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

} // namespace tnw
