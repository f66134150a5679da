#include "components/control/Case.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"

#include <algorithm>
#include <cmath>

namespace tnw {

CaseComp::CaseComp(const std::string& kindKey, int rows, int cols) {
    const int cases = kindKey == "Case4" ? 4 : kindKey == "Case3" ? 3 : 2;
    std::vector<std::string> inputs = {"Control"};
    for (int i = 0; i < cases; ++i)
        inputs.push_back("Case" + std::to_string(i));
    LayOutStandardPins(inputs, 2, rows, cols);
    if (cases == 4) {
        const int x[] = {4, 18, 34, 52, 66};
        for (int i = 0; i < 5; ++i)
            SetInPinPosition(i, x[i], 2);
    }
    SetOutPinName(0, "ControlOut");
    SetOutPinPosition(0, 4, 36);
    SetOutPinName(1, "DataOut");
    SetOutPinPosition(1, 66, 36);
    ComponentName = kindKey;
    InstanceName = kindKey;
    ModelName = "Case";
    LibraryName = "Math";
    Description = std::string("This component allows selection of 2-4 cases. Input In1") +
                  " is the control select input. If In1 is 0 the" +
                  " output data is taken from In2. If In1 is 1 the" +
                  " output is In3, ect. Output Out1 is a control output" +
                  " that allows chaining of case blocks. Out2 is the selected" +
                  " data output. In1 must be a real scalar. The other inputs" +
                  " are real or complex.";
}

int CaseComp::LastCase() const {
    // A design file may store another component name; the block's own pins bound it.
    const int named = ComponentName == "Case4" ? 3 : ComponentName == "Case3" ? 2 : 1;
    return ComponentName.rfind("Case", 0) == 0 ? std::min(named, Cases() - 1) : Cases() - 1;
}

int CaseComp::SelectedCase(double control) const {
    const double whole = std::trunc(control);
    if (whole >= 0 && whole <= Cases() - 1) return static_cast<int>(whole);
    return LastCase();
}

namespace {

// Element (0, 0) of the control wire, read in its own type (a complex control by its real
// part), as a double: every 32-bit integer is exact in one.
double ControlValue(const Wire& control) {
    return WithType(TypeOf(control.IsReal, control.IsDouble), [&](auto tag) {
        using M = typename decltype(tag)::Type;
        return static_cast<double>(ReadPart<M>(control, 0, 0));
    });
}

} // namespace

bool CaseComp::Propagate(int outPin, const InWires& in) {
    const Wire* from = nullptr;
    if (outPin == 1) {
        from = in[0];
    } else if (outPin == 2) {
        // The sizes are set before the block takes the control's type: a whole case passed on
        // (every type but real double) has the size of the case the control selects.
        const Wire& control = *in[0];
        const bool elementWise = control.IsReal && control.IsDouble;
        from = in[1 + (elementWise ? 0 : SelectedCase(ControlValue(control)))];
    }
    if (from) {
        SetOutPinRows(outPin - 1, from->Rows);
        SetOutPinCols(outPin - 1, from->Cols);
    }
    return true;
}

template <typename M> M CaseComp::ControlOut(Wire& control) const {
    using T = ElementType<M>;
    const T cases = static_cast<T>(Cases());
    const auto chained = [cases](T v) { return v >= cases ? T(v - cases + 1) : T(0); };
    if constexpr (std::is_same_v<M, RealDouble>) {
        // Element by element, as the selection goes: a second block on the last case input
        // then selects each element on.
        const M value = control.Get<M>();
        M result(control.Rows, control.Cols);
        for (std::uint32_t i = 0; i < value.GetRows() && i < result.GetRows(); ++i)
            for (std::uint32_t j = 0; j < value.GetColumns() && j < result.GetColumns(); ++j)
                result.SetElement(i, j, chained(value.GetElement(i, j)));
        return result;
    } else {
        M result(1, 1);
        SetAt(result, 0, 0, Element<T>{chained(ReadPart<M>(control, 0, 0)), T(0)});
        return result;
    }
}

template <typename M> M CaseComp::DataOut(const InWires& in) const {
    if constexpr (std::is_same_v<M, RealDouble>) {
        const M control = in[0]->Get<M>();
        std::vector<M> cases;
        for (int c = 0; c < Cases(); ++c)
            cases.push_back(in[1 + c]->Get<M>());
        M result(in[1]->Rows, in[1]->Cols);
        for (std::uint32_t i = 0; i < cases[0].GetRows(); ++i)
            for (std::uint32_t j = 0; j < cases[0].GetColumns(); ++j) {
                const int c = SelectedCase(control.GetElement(i, j));
                result.SetElement(i, j, cases[c].GetElement(i, j));
            }
        return result;
    } else {
        return in[1 + SelectedCase(static_cast<double>(ReadPart<M>(*in[0], 0, 0)))]->Get<M>();
    }
}

template <typename M> M CaseComp::Compute(int outPin, const InWires& in) {
    if (outPin == 1) return ControlOut<M>(*in[0]);
    if (outPin == 2) return DataOut<M>(in);
    return M(1, 1);
}

template class TypedKind<CaseComp>;

} // namespace tnw
