#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Types "Case2", "Case3" and "Case4": the control input selects one of two to four case inputs
// (DataOut), and ControlOut passes the control on, less the cases this block holds, so that a
// second block on the last case input continues the selection.
class CaseComp : public TypedKind<CaseComp> {
public:
    // The kind is given by its type name, passed in place of an instance name.
    CaseComp(const std::string& kindKey, int rows, int cols);

    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);

    // The number of case inputs.
    int Cases() const { return NumInputs - 1; }
    // The case index a control value selects: its integer part when that names a case, else
    // the last case input.
    int SelectedCase(double control) const;
    // The last case input, as the component name gives it.
    int LastCase() const;

private:
    template <typename M> M ControlOut(Wire& control) const;
    template <typename M> M DataOut(const InWires& in) const;
};

} // namespace tnw
