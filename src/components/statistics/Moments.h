#pragma once
// What the mean, standard deviation and variance kinds share: the mean and the sample variance
// (divisor N - 1) of each group of in1's elements, in the real types. Long values wrap in 32
// bits and divide truncating toward zero, so a long mean is truncated and the deviations are
// taken from it.

#include "components/statistics/Reductions.h"
#include "core/Int32.h"
#include "matrix/ElementOps.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace tnw {

// The help of StdDiv and StdDivCol, which share their component name "StdDiv".
inline constexpr char kStdDivHelp[] =
    "This component computes the standard deveation of a vector or matrix."
    " Types supported:Real";

// sum / count; 0 where there is nothing to divide by (a sample variance of one element).
template <typename T> T DivideByCount(T sum, std::int64_t count) {
    if (count < 1) return T{};
    if constexpr (elem::IsLong<T>)
        // The count is positive, so the quotient fits in 32 bits.
        return static_cast<T>(std::int64_t{sum} / count);
    else
        return sum / static_cast<double>(count);
}

template <typename T> struct GroupMoments {
    std::vector<Element<T>> Means;
    std::vector<Element<T>> Variances; // only when asked for
};

// The means of the groups and, with variances, their sample variances: the sum of the squares of
// each element's difference from its group's mean (all means complete first) over N - 1.
template <typename M>
GroupMoments<ElementType<M>> MomentsOf(const InWires& in, Grouping grouping, bool variances) {
    using T = ElementType<M>;
    const Wire& in1 = *in[0];
    const std::int64_t count =
        grouping == Grouping::ByColumn ? in1.Rows : static_cast<std::int64_t>(in1.Rows) * in1.Cols;
    GroupMoments<T> m;
    FoldElements<M>(in, grouping, m.Means,
                    [](std::size_t, Element<T>& s, const Element<T>& e, bool) {
                        s.Re = elem::Add(s.Re, e.Re);
                    });
    for (Element<T>& s : m.Means)
        s.Re = DivideByCount(s.Re, count);
    if (!variances) return m;
    const std::vector<Element<T>>& means = m.Means;
    FoldElements<M>(in, grouping, m.Variances,
                    [&](std::size_t g, Element<T>& d, const Element<T>& e, bool) {
                        const T deviation = elem::Sub(e.Re, means[g].Re);
                        d.Re = elem::Add(d.Re, elem::Mul(deviation, deviation));
                    });
    for (Element<T>& d : m.Variances)
        d.Re = DivideByCount(d.Re, count - 1);
    return m;
}

// Square roots; a long root is taken in double and truncated.
template <typename T> std::vector<Element<T>> Roots(std::vector<Element<T>> values) {
    for (Element<T>& v : values)
        v.Re = elem::FromDouble<T>(std::sqrt(static_cast<double>(v.Re)));
    return values;
}

} // namespace tnw
