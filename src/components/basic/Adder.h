/*
 * Plugs a sum formula into the shared two-input base, which takes this class as its template
 * argument.
 */
#pragma once

#include "components/basic/TwoInputArithmetic.h"

namespace tnw {

// Type "+": In1 + In2.
class AdderComp : public TwoInputArithmetic<AdderComp> {
public:
    AdderComp(const std::string& instanceName, int rows, int cols);

private:
    // Lets the base reach the private Formula.
    friend class TwoInputArithmetic<AdderComp>;
    template <typename M> static M Formula(M& left, const M& right);
};

} // namespace tnw
