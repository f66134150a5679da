#pragma once

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// Type "Sign": 1, 0 or -1 for each real element; each complex element divided by its
// magnitude (in integers in the long slot), 0 + 0i giving 0 + 0i.
class SignComp : public ElementWise<SignComp> {
public:
    SignComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<SignComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

} // namespace tnw
