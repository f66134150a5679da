#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Imaginary": the imaginary part of each complex element; real values give 0.
class ImaginaryComp : public ElementWise<ImaginaryComp> {
public:
    ImaginaryComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<ImaginaryComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
