#pragma once
// And and Or: V on the left input and A on the right tested against zero element by element,
// complex elements part by part; 1 where the combination of the two tests holds, else 0.

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// One logic kind per combination. The result has A's size and loops over A, in V's element
// type; the sizes are tested first, and a difference is shown before the loop goes on.
template <typename Combination> class LogicComp : public ElementWise<LogicComp<Combination>> {
public:
    LogicComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<LogicComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

struct AndCombination {
    static bool Holds(bool v, bool a) { return v && a; }
};
struct OrCombination {
    static bool Holds(bool v, bool a) { return v || a; }
};

using AndComp = LogicComp<AndCombination>; // "&"
using OrComp = LogicComp<OrCombination>;   // "|"

} // namespace tnw
