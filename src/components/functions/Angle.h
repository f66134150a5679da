#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Angle": the angle of each complex element in its real part; real values give 0.
class AngleComp : public ElementWise<AngleComp> {
public:
    AngleComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<AngleComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
