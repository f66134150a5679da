#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "ToPolar": the magnitude (output 1) and the angle (output 2) of each complex element,
// in their real parts; a real input is its own magnitude and has angle 0.
class ToPolarComp : public ElementWise<ToPolarComp> {
public:
    ToPolarComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<ToPolarComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
