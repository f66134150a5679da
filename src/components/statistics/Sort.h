#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Sort": each column in ascending order of its keys (value, or magnitude for complex).
class SortComp : public ElementWise<SortComp> {
public:
    SortComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<SortComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
