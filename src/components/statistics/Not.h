#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "~": 1 where an element is zero, else 0; complex elements part by part.
class NotComp : public ElementWise<NotComp> {
public:
    NotComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<NotComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
