/*
 * Declares a two-input divider that adds only its quotient to the shared base.
 */
#pragma once

#include "components/basic/TwoInputArithmetic.h"

namespace tnw {

// Type "/": In1 / In2.
class DividerComp : public TwoInputArithmetic<DividerComp> {
public:
    DividerComp(const std::string& instanceName, int rows, int cols);

private:
    // Formula is private, so the base needs this to call it.
    friend class TwoInputArithmetic<DividerComp>;
    template <typename M> static M Formula(M& left, const M& right);
};

} // namespace tnw
