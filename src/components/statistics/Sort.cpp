#include "components/statistics/Sort.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/OrderKey.h"

#include <utility>
#include <vector>

namespace tnw {

namespace {

// Each column by exchanges: position j takes, in turn, every later element whose key is strictly
// smaller than the key it holds. Equal keys never exchange with each other, but an element can
// pass one of equal key on its way, so the order of equal keys is not kept.
template <typename M> void ExchangeSortColumns(M& m) {
    using T = ElementType<M>;
    using Key = decltype(OrderKey<M>(Element<T>{}));
    struct Entry {
        Key key;
        Element<T> element;
    };
    const std::uint32_t rows = m.GetRows();
    std::vector<Entry> column(rows);
    for (std::uint32_t c = 0; c < m.GetColumns(); ++c) {
        for (std::uint32_t r = 0; r < rows; ++r) {
            Element<T> e;
            if constexpr (IsComplexMatrix<M>)
                e = {m.Re(r, c), m.Im(r, c)};
            else
                e.Re = m.At(r, c);
            column[r] = {OrderKey<M>(e), e};
        }
        for (std::uint32_t j = 0; j + 1 < rows; ++j)
            for (std::uint32_t k = j + 1; k < rows; ++k)
                if (column[j].key > column[k].key) std::swap(column[j], column[k]);
        for (std::uint32_t r = 0; r < rows; ++r) {
            if constexpr (IsComplexMatrix<M>) {
                m.Re(r, c) = column[r].element.Re;
                m.Im(r, c) = column[r].element.Im;
            } else {
                m.At(r, c) = column[r].element.Re;
            }
        }
    }
}

} // namespace

SortComp::SortComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    ComponentName = "Sort";
    InstanceName = instanceName;
    ModelName = "Sort";
    LibraryName = "Default";
    Description = "This component sorts the elements of the input matrix.";
}

template <typename M> M SortComp::Compute(int, const InWires& in) {
    // A copy of the input at in1's size (the assignment's size rule applies); the input's value
    // is never changed.
    M result(in[0]->Rows, in[0]->Cols);
    result = in[0]->Get<M>();
    // After a Cancel nothing more is stored, and a result without elements has none to sort.
    if (!RunState::Aborted() && result.HasStorage()) ExchangeSortColumns(result);
    return result;
}

template class TypedKind<SortComp>;

} // namespace tnw
