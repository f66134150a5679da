#pragma once
// What the reducing kinds share: the shape of their input, the size of their result and the
// fold of the input's elements into one value, or into one value per column.

#include "components/kit/ElementWise.h"

#include <algorithm>
#include <vector>

namespace tnw {

// Decided in this order: one row (a 1 x 1 input too), else one column, else a matrix.
enum class Shape { Row, Column, Matrix };

inline Shape ShapeOf(const Wire& in1) {
    if (in1.Rows == 1) return Shape::Row;
    return in1.Cols == 1 ? Shape::Column : Shape::Matrix;
}

// Which elements a reduction takes together: all of them, or each column on its own.
enum class Grouping { Whole, ByColumn };

// A vector is taken whole, a matrix column by column.
inline Grouping ColumnGrouping(const Wire& in1) {
    return ShapeOf(in1) == Shape::Matrix ? Grouping::ByColumn : Grouping::Whole;
}

inline int GroupCount(const Wire& in1, Grouping grouping) {
    return grouping == Grouping::ByColumn ? in1.Cols : 1;
}

inline bool SetOutputSize(Component& c, int outPin, int rows, int cols) {
    c.SetOutPinRows(outPin - 1, rows);
    c.SetOutPinCols(outPin - 1, cols);
    return true;
}

// One value per group of in1, as a row.
inline bool PropagateGroups(Component& c, int outPin, const Wire& in1, Grouping grouping) {
    return SetOutputSize(c, outPin, 1, GroupCount(in1, grouping));
}

// For each element of in1, row by row: step(g, acc[g], element, first) with g its group and
// first true at the group's first element (row 0 of a column, or element (0, 0)). Per column the
// elements reach their accumulator in the order of the column, from row 0 down.
template <typename M, typename Step>
void FoldElements(const InWires& in, Grouping grouping, std::vector<Element<ElementType<M>>>& acc,
                  Step step) {
    using T = ElementType<M>;
    acc.resize(static_cast<std::size_t>(std::max(GroupCount(*in[0], grouping), 0)));
    if (acc.empty()) return;
    if (grouping == Grouping::ByColumn) {
        VisitElements<M>(in, [&](int i, int j, const Element<T>& e) {
            const auto g = static_cast<std::size_t>(j);
            step(g, acc[g], e, i == 0);
        });
    } else {
        // One accumulator of its own, so the compiler can keep it in a register.
        Element<T> whole = acc[0];
        VisitElements<M>(in, [&](int i, int j, const Element<T>& e) {
            step(std::size_t{0}, whole, e, i == 0 && j == 0);
        });
        acc[0] = whole;
    }
}

// A 1 x n result holding the values in order.
template <typename M> M RowOf(const std::vector<Element<ElementType<M>>>& values) {
    M result(1, static_cast<std::int64_t>(values.size()));
    for (std::size_t k = 0; k < values.size(); ++k)
        SetAt(result, 0, static_cast<std::uint32_t>(k), values[k]);
    return result;
}

} // namespace tnw
