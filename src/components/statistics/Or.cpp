/*
 * Joins two inputs into a matrix of truth values: Compute supplies just the rule for two truths
 * and CombinedTruths applies it.
 */
#include "components/statistics/Or.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/Logic.h"

namespace tnw {

OrComp::OrComp(const std::string& instanceName, int rows, int cols) {
    // The order counts: V is the first input and A the second, whose size Propagate gives the
    // output.
    LayOutStandardPins({"V", "A"}, 1, rows, cols);
    ComponentName = "Or";
    InstanceName = instanceName;
    ModelName = "Or";
    LibraryName = "Math";
    Description = "This component will perform a logical OR of matrix A(left pin) with matrx"
                  " B(right pin). Any number not zero is a logical true. Zero is"
                  " a logical false."
                  " Types allowed:Real, Complex. For complex the real and imaginary"
                  " parts are treated separately.";
}

bool OrComp::Propagate(int outPin, const InWires& in) {
    return PropagateSecondInputSize(*this, outPin, in);
}

template <typename M> M OrComp::Compute(int, const InWires& in) {
    // The rule sees truths, not numbers: V = 0 and A = -2 arrive as false and true and give true.
    return CombinedTruths<M>(in, [](bool v, bool a) { return v || a; });
}

template class TypedKind<OrComp>;

} // namespace tnw
