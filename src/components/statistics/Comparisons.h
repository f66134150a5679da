#pragma once
// The six element comparisons: Y on the left input against X on the right, 1 where the
// relation holds and 0 where it does not; complex elements part by part.

#include "components/kit/ElementWise.h"

#include <string>

namespace tnw {

// One comparison kind per relation; the relation gives the names and the test.
template <typename Relation> class ComparisonComp : public ElementWise<ComparisonComp<Relation>> {
public:
    ComparisonComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<ComparisonComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
};

struct IsEqualRelation {
    template <typename T> static bool Holds(T y, T x) { return y == x; }
};
struct NotEqualRelation {
    template <typename T> static bool Holds(T y, T x) { return y != x; }
};
struct LessThanRelation {
    template <typename T> static bool Holds(T y, T x) { return y < x; }
};
struct LessThanEqualRelation {
    template <typename T> static bool Holds(T y, T x) { return y <= x; }
};
struct GreaterThanRelation {
    template <typename T> static bool Holds(T y, T x) { return y > x; }
};
struct GreaterThanEqualRelation {
    template <typename T> static bool Holds(T y, T x) { return y >= x; }
};

using IsEqualComp = ComparisonComp<IsEqualRelation>;                   // "=="
using NotEqualComp = ComparisonComp<NotEqualRelation>;                 // "!="
using LessThanComp = ComparisonComp<LessThanRelation>;                 // "<"
using LessThanEqualComp = ComparisonComp<LessThanEqualRelation>;       // "<="
using GreaterThanComp = ComparisonComp<GreaterThanRelation>;           // ">"
using GreaterThanEqualComp = ComparisonComp<GreaterThanEqualRelation>; // ">="

} // namespace tnw
