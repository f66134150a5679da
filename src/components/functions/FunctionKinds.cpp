#include "components/functions/FunctionKinds.h"

#include "components/functions/Sine.h"

namespace tnw {

std::vector<FactoryRow> FunctionKinds() {
    return {
        Row<SineComp, 1, 1>("Sine"),
    };
}

} // namespace tnw
